#pragma once

// What a careful user should know about a link before opening it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

struct UrlWarning {
    enum class Kind : std::uint8_t {
        PlainHttp,
        NumericHost,
        LookAlikeLetters,
        ShortLink,
        DynamicService,
        HiddenUserinfo,
        BrandLookAlike,
        Download,
        NotWebLink
    };
    Kind kind;
    std::string brand{};  // BrandLookAlike: the brand keyword
    friend bool operator==(const UrlWarning&, const UrlWarning&) = default;
};

struct SplitUrl {
    std::string scheme;  // ASCII lower-cased
    std::string host;    // ASCII lower-cased, without user part, port or brackets
    std::string rest;    // path, query and fragment as they stand
    bool has_userinfo = false;
    friend bool operator==(const SplitUrl&, const SplitUrl&) = default;
};

// None when the text holds no "://".
std::optional<SplitUrl> split_url(std::string_view text);
std::vector<UrlWarning> url_warnings(std::string_view text);

// A brand keyword (lower-case ASCII) and the brand's official domains.
struct BrandRule {
    std::string_view keyword;
    std::span<const std::string_view> domains;
};

// The built-in host lists.
extern const std::array<std::string_view, 20> SHORTENER_HOSTS;
extern const std::array<std::string_view, 16> DYNAMIC_QR_HOSTS;
extern const std::array<BrandRule, 17> BRAND_RULES;

// True when the host equals the name or is a subdomain of it.
bool host_matches(std::string_view host, std::string_view name);

}  // namespace zemlitra
