#pragma once

// What a careful user should know about a link before opening it.

#include <cstdint>
#include <optional>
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
    std::string brand;  // BrandLookAlike: the brand keyword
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

}  // namespace zemlitra
