/*
 * Judges the scheme, host and path of a link and lists the warnings that apply. url_warnings()
 * first deals with blank and non-web text, then splits the URL once and runs its checks in a fixed
 * order, which is also the order of the result. Each check adds at most one warning. The host
 * checks compare bytes exactly and rely on split_url() having lowered the host.
 */
#include "zemlitra/link_warnings.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr std::array<std::string_view, 16> kDownloadExtensions = {
    ".exe", ".msi", ".apk", ".bat", ".cmd", ".scr", ".ps1", ".vbs",
    ".js",  ".jar", ".dmg", ".pkg", ".zip", ".rar", ".7z",  ".iso",
};

template <class Predicate>
bool any_piece(std::string_view text, std::string_view separators, Predicate&& predicate) {
    const std::vector<std::string_view> pieces = split_pieces(text, separators);
    return std::any_of(pieces.begin(), pieces.end(), predicate);
}

// Accepts 0 to 255 in decimal with one optional leading plus. from_chars reports a number too
// large for `value` as an error, so a long run of digits is refused and does not wrap round.
bool is_byte_number(std::string_view label) {
    if (label.starts_with('+'))
        label.remove_prefix(1);
    if (label.empty() || !std::all_of(label.begin(), label.end(), is_ascii_digit))
        return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
    return error == std::errc() && end == label.data() + label.size() && value <= 255;
}

bool is_ipv6_address(const std::string& host) {
    unsigned char address[16];
    // c_str() ends at the first zero byte, so a host with one inside would be judged by its
    // beginning alone; such a host is refused first.
    return host.find('\0') == std::string::npos && inet_pton(AF_INET6, host.c_str(), address) == 1;
}

bool is_numeric_host(const std::string& host) {
    if (is_ipv6_address(host))
        return true;
    const std::vector<std::string_view> labels = split_pieces(host, ".");
    return labels.size() == 4 && std::all_of(labels.begin(), labels.end(), is_byte_number);
}

// A label that starts with "xn--" is the ASCII form of an internationalised name, so it counts
// like a raw non-ASCII byte.
bool has_look_alike_letters(std::string_view host) {
    // The cast matters where char is signed: bytes from 128 up are negative there and would not
    // pass the comparison.
    const bool non_ascii = std::any_of(host.begin(), host.end(),
                                       [](char c) { return static_cast<unsigned char>(c) >= 128; });
    return non_ascii ||
           any_piece(host, ".", [](std::string_view label) { return label.starts_with("xn--"); });
}

bool matches_any(std::string_view host, std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return host_matches(host, name); });
}

// Dropping hyphens joins a name that was split: "pay-pal.example" becomes "paypal.example". Dots
// stay, so a keyword is not found across two labels.
std::string brand_search_text(std::string_view host) {
    std::string kept;
    for (char c : host) {
        if ((c >= 'a' && c <= 'z') || is_ascii_digit(c) || c == '.')
            kept += c;
    }
    return kept;
}

// `search` is the host without the characters brand_search_text drops.
bool mentions_brand(std::string_view host, std::string_view search, std::string_view keyword) {
    // With the five-letter keyword "venmo", "venmo-pay.example" matches but "myvenmo.example" does
    // not, because no piece of it equals the keyword. From six letters on, a keyword may stand
    // inside a longer label. The second test needs `host`, since `search` has lost the hyphens
    // that separate the pieces.
    if (!any_piece(search, ".",
                   [&](std::string_view label) { return label.find(keyword) != label.npos; })) {
        return false;
    }
    // Short keywords hide inside ordinary words, so they must stand alone.
    return keyword.size() > 5 ||
           any_piece(host, "-.", [&](std::string_view piece) { return piece == keyword; });
}

std::optional<std::string_view> brand_look_alike(std::string_view host) {
    const std::string search = brand_search_text(host);
    for (const BrandRule& rule : BRAND_RULES) {
        // A brand's own domains and their subdomains are exempt. The first rule that fits ends the
        // search, so the order of the table decides between several.
        if (!matches_any(host, rule.domains) && mentions_brand(host, search, rule.keyword))
            return rule.keyword;
    }
    return std::nullopt;
}

bool is_download(std::string_view rest) {
    // The query is cut off first, so "/setup.exe?v=2" still ends with ".exe".
    const std::string path = ascii_lower(rest.substr(0, rest.find_first_of("?#")));
    return std::any_of(kDownloadExtensions.begin(), kDownloadExtensions.end(),
                       [&](std::string_view ending) { return path.ends_with(ending); });
}

// The one warning of a text that is not an http or https link, if any.
std::vector<UrlWarning> non_web_warnings(std::string_view lowered) {
    const bool other_scheme = lowered.find(':') != std::string_view::npos &&
                              lowered.find("://") == std::string_view::npos;
    if (other_scheme || lowered.starts_with("file://"))
        return {{UrlWarning::Kind::NotWebLink}};
    return {};
}

}  // namespace

bool host_matches(std::string_view host, std::string_view name) {
    // The dot test keeps "myshop.example" from matching "shop.example", while "pay.shop.example"
    // does match. The length test before it keeps the index from wrapping below zero.
    return host == name || (host.size() > name.size() && host.ends_with(name) &&
                            host[host.size() - name.size() - 1] == '.');
}

std::vector<UrlWarning> url_warnings(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty())
        return {};
    const std::string lowered = ascii_lower(t);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://"))
        return non_web_warnings(lowered);

    // The prefix test above guarantees a "://", so the split has a value.
    const SplitUrl url = *split_url(t);
    std::vector<UrlWarning> warnings;
    const auto push = [&](UrlWarning::Kind kind) { warnings.push_back({kind}); };
    if (url.scheme == "http")
        push(UrlWarning::Kind::PlainHttp);
    if (url.has_userinfo)
        push(UrlWarning::Kind::HiddenUserinfo);
    const bool numeric = is_numeric_host(url.host);
    if (numeric)
        push(UrlWarning::Kind::NumericHost);
    if (has_look_alike_letters(url.host))
        push(UrlWarning::Kind::LookAlikeLetters);
    if (matches_any(url.host, SHORTENER_HOSTS))
        push(UrlWarning::Kind::ShortLink);
    if (matches_any(url.host, DYNAMIC_QR_HOSTS))
        push(UrlWarning::Kind::DynamicService);
    // A numeric address has no name that could imitate a brand.
    if (!numeric) {
        if (const auto brand = brand_look_alike(url.host))
            warnings.push_back({UrlWarning::Kind::BrandLookAlike, std::string(*brand)});
    }
    if (is_download(url.rest))
        push(UrlWarning::Kind::Download);
    return warnings;
}

}  // namespace zemlitra
