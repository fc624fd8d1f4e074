/*
 * Checks how a link is split into parts, which warnings it earns and in what order, and whether
 * the host lists behind those warnings are well formed. Most tests are tables run through
 * url_warnings, with small builders for the expected lists. The last two walk the lists
 * themselves, so a new entry there is tested without a new case.
 */
#include "zemlitra/link_warnings.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zemlitra {
namespace {

using K = UrlWarning::Kind;

// The lists are compared as vectors, so the order given here must match the order in which the
// warnings are pushed. The keyword stays empty; brand() below fills it.
std::vector<UrlWarning> kinds(std::initializer_list<K> list) {
    std::vector<UrlWarning> out;
    for (K kind : list)
        out.push_back({kind, {}});
    return out;
}

UrlWarning brand(std::string keyword) {
    return {K::BrandLookAlike, std::move(keyword)};
}

struct Case {
    const char* text;
    std::vector<UrlWarning> expected;
};

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(url_warnings(c.text), c.expected) << c.text;
}

TEST(SplitUrl, Pieces) {
    EXPECT_EQ(split_url("no scheme here"), std::nullopt);
    EXPECT_EQ(split_url("HTTPS://User:Pw@Ex.COM:8080/Path?q=A#F"),
              (SplitUrl{"https", "ex.com", "/Path?q=A#F", true}));
    EXPECT_EQ(split_url("http://a@b@host.org?x"), (SplitUrl{"http", "host.org", "?x", true}));
    EXPECT_EQ(split_url("http://[::1]:80/x"), (SplitUrl{"http", "::1", "/x", false}));
    EXPECT_EQ(split_url("http://host#frag/x"), (SplitUrl{"http", "host", "#frag/x", false}));
    EXPECT_EQ(split_url("x://"), (SplitUrl{"x", "", "", false}));
}

// Having no web scheme is not enough for a warning: bare names and ftp give none, while mailto,
// javascript and file do.
TEST(UrlWarnings, GateForTextsThatAreNotWebLinks) {
    expect_cases({
        {"", {}},
        {"   ", {}},
        {"example.com/menu", {}},
        {"ftp://files.example.com/a.exe", {}},
        {"mailto:a@b.example", kinds({K::NotWebLink})},
        {"javascript:alert(1)", kinds({K::NotWebLink})},
        {"FILE:///etc/passwd", kinds({K::NotWebLink})},
        {"  https://example.com/  ", {}},
    });
}

TEST(UrlWarnings, SchemeAndUserPartComeFirst) {
    expect_cases({
        {"http://example.com", kinds({K::PlainHttp})},
        {"HTTP://example.com", kinds({K::PlainHttp})},
        {"http://paypal.com@evil.example/x.exe",
         kinds({K::PlainHttp, K::HiddenUserinfo, K::Download})},
        {"https://user@192.168.0.1/", kinds({K::HiddenUserinfo, K::NumericHost})},
    });
}

TEST(UrlWarnings, NumericHosts) {
    expect_cases({
        {"https://192.168.1.10/login", kinds({K::NumericHost})},
        {"https://010.0.0.1", kinds({K::NumericHost})},
        {"https://+1.2.3.4", kinds({K::NumericHost})},
        {"https://[2001:db8::1]/x", kinds({K::NumericHost})},
        {"https://1.2.3.4.5", {}},
        {"https://1.2.3.256", {}},
        {"https://1.2.3", {}},
        {"https://1..2.3", {}},
        // A numeric host never gets a brand warning.
        {"https://[::ffff:1.2.3.4]/paypal", kinds({K::NumericHost})},
    });
}

// The xn-- prefix counts at the start of any label, not in the middle of one as in axn--b.
TEST(UrlWarnings, LookAlikeLetters) {
    expect_cases({
        {"https://xn--pypal-4ve.com", kinds({K::LookAlikeLetters})},
        {"https://shop.xn--80ak6aa92e.com", kinds({K::LookAlikeLetters})},
        {"https://caf\xC3\xA9.example", kinds({K::LookAlikeLetters})},
        {"https://axn--b.example", {}},
    });
}

TEST(UrlWarnings, ShortenersAndDynamicServices) {
    expect_cases({
        {"https://bit.ly/abc", kinds({K::ShortLink})},
        {"https://www.bit.ly/abc", kinds({K::ShortLink})},
        {"https://notbit.ly/abc", {}},
        {"https://qrco.de/bXyz", kinds({K::DynamicService})},
        {"https://l.ead.me/x", kinds({K::DynamicService})},
    });
}

// Hyphens do not hide a brand, as pay-pal shows, but a brand inside a longer word such as
// pineapple or chaser is ignored. Official domains and their subdomains are exempt.
TEST(UrlWarnings, BrandLookAlikes) {
    expect_cases({
        {"https://www.paypal.com/signin", {}},
        {"https://pages.paypal.me/x", {}},
        {"https://pay-pal-login.example.com", {brand("paypal")}},
        {"https://PayPal-Secure.example", {brand("paypal")}},
        {"https://paypal.example.com", {brand("paypal")}},
        {"https://pineapple.example", {}},
        {"https://my-apple-id.example", {brand("apple")}},
        {"https://apple.example", {brand("apple")}},
        {"https://support.apple.com", {}},
        {"https://chaser.example", {}},
        {"https://irs-refund.example", {brand("irs")}},
        // Only the first brand found is named.
        {"https://paypal-apple.example", {brand("paypal")}},
        {"https://login.microsoftonline.com", {}},
        {"https://g00gle.example", {}},
    });
}

// Only the path is looked at, so setup.zip in a query gives nothing.
TEST(UrlWarnings, Downloads) {
    expect_cases({
        {"https://example.com/setup.ZIP", kinds({K::Download})},
        {"https://example.com/app.apk#top", kinds({K::Download})},
        {"https://example.com/page?file=setup.zip", {}},
        {"https://example.com/archive.7z", kinds({K::Download})},
        {"https://example.com/notes.txt", {}},
    });
}

// The first host label starts with xn-- and its parent is bit.ly, so one host earns two warnings.
TEST(UrlWarnings, EveryWarningAtOnceInPushOrder) {
    EXPECT_EQ(
        url_warnings("http://me@xn--bit-ly.bit.ly/x.exe"),
        kinds({K::PlainHttp, K::HiddenUserinfo, K::LookAlikeLetters, K::ShortLink, K::Download}));
}

TEST(HostLists, NamesAreLowerCaseHostsWithoutRepeats) {
    // One set serves all the lists, so a host may not stand in two of them either.
    std::set<std::string_view> seen;
    const auto check = [&](std::string_view name) {
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_NE(name.find('.'), std::string_view::npos) << name;
        for (char c : name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-')
                << name;
    };
    for (std::string_view name : SHORTENER_HOSTS)
        check(name);
    for (std::string_view name : DYNAMIC_QR_HOSTS)
        check(name);
    std::size_t domains = 0;
    for (const BrandRule& rule : BRAND_RULES) {
        for (std::string_view name : rule.domains)
            check(name);
        domains += rule.domains.size();
    }
    // Adding or removing a brand domain means changing this total.
    EXPECT_EQ(domains, 30u);
}

// The https scheme rules out the plain-HTTP warning, so a failure points to the host, for example
// one that contains another brand's keyword.
TEST(HostLists, EveryOfficialDomainIsFreeOfItsOwnWarning) {
    for (const BrandRule& rule : BRAND_RULES) {
        for (std::string_view domain : rule.domains)
            EXPECT_EQ(url_warnings("https://" + std::string(domain) + "/"),
                      std::vector<UrlWarning>{})
                << domain;
    }
}

}  // namespace
}  // namespace zemlitra
