/*
 * Cuts a URL into a lowered scheme, a lowered host without its port, and the rest, and notes
 * whether userinfo stood before the host; text without "://" gives none.
 */
#include "zemlitra/link_warnings.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

std::optional<SplitUrl> split_url(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos)
        return std::nullopt;
    SplitUrl split;
    split.scheme = ascii_lower(text.substr(0, separator));

    std::string_view authority = text.substr(separator + 3);
    const std::size_t authority_end = authority.find_first_of("/?#");
    if (authority_end != std::string_view::npos) {
        split.rest = std::string(authority.substr(authority_end));
        authority = authority.substr(0, authority_end);
    }
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        split.has_userinfo = true;
        authority.remove_prefix(at + 1);
    }
    // An IPv6 host holds colons of its own, so the bracket ends it and not the first colon.
    if (authority.starts_with('[')) {
        authority.remove_prefix(1);
        split.host = ascii_lower(authority.substr(0, authority.find(']')));
    } else {
        split.host = ascii_lower(authority.substr(0, authority.find(':')));
    }
    return split;
}

}  // namespace zemlitra
