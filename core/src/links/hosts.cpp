// The host names the link warnings know. All lower case, without scheme.

#include "zemlitra/link_warnings.hpp"
#include "zemlitra/services.hpp"

namespace zemlitra {

// Public link-shortening services, whose short links hide where they lead.
const std::array<std::string_view, 20> SHORTENER_HOSTS = {
    "bit.ly",     "tinyurl.com", "t.co",        "ow.ly",    "is.gd",   "v.gd",   "buff.ly",
    "rebrand.ly", "cutt.ly",     "shorturl.at", "t.ly",     "tiny.cc", "bl.ink", "rb.gy",
    "lnkd.in",    "s.id",        "dlvr.it",     "short.gy", "clck.ru", "gg.gg",
};

// Dynamic-QR services, whose codes send every scan through a redirect of theirs.
const std::array<std::string_view, 16> DYNAMIC_QR_HOSTS = {
    "qrco.de",    "qr1.be",
    "qrd.by",     "l.ead.me",
    "scnv.io",    "me-qr.com",
    "qrs.ly",     "qr.net",
    "qr.io",      "flowcode.com",
    "hov.to",     "uqr.me",
    "delivr.com", "qrcodedynamic.com",
    "qrfy.io",    "qrcode.kaywa.com",
};

namespace {

// The hosts come from shared constants instead of literals, so changing a constant changes this
// list with it. These arrays must stand above BRAND_RULES, which uses them as initializers.
constexpr std::array<std::string_view, 2> kPaypal = {PAYPAL_SITE_HOST, PAYPAL_LINK_HOST};
// An official domain need not contain the brand's name, as the second entry shows, so the list
// can't be derived from the name.
constexpr std::array<std::string_view, 2> kApple = {"apple.com", "icloud.com"};
// The size must equal the number of entries: one entry too many doesn't compile, while one too few
// leaves an empty host at the end without an error.
constexpr std::array<std::string_view, 4> kGoogle = {"google.com", "googleapis.com",
                                                     "googleusercontent.com", "withgoogle.com"};
constexpr std::array<std::string_view, 3> kMicrosoft = {"microsoft.com", "microsoftonline.com",
                                                        "microsoft365.com"};
// Each domain is written out in full, country endings included; an entry for one ending says
// nothing about another.
constexpr std::array<std::string_view, 4> kAmazon = {"amazon.com", "amazon.co.uk", "amazon.de",
                                                     "amazonaws.com"};
constexpr std::array<std::string_view, 3> kFacebook = {"facebook.com", "facebook.net", "fb.com"};
// A single domain is still kept as an array, so that its row in BRAND_RULES has the same form as
// the rows with several.
constexpr std::array<std::string_view, 1> kInstagram = {"instagram.com"};
constexpr std::array<std::string_view, 1> kNetflix = {"netflix.com"};
constexpr std::array<std::string_view, 1> kVenmo = {VENMO_HOST};
// Joins a shared constant with a literal; both belong to the "cashapp" row below.
constexpr std::array<std::string_view, 2> kCashApp = {CASH_APP_HOST, "cashapp.com"};
constexpr std::array<std::string_view, 1> kWellsFargo = {"wellsfargo.com"};
constexpr std::array<std::string_view, 1> kChase = {"chase.com"};
// The brand's words are run together here and in its row, as a host label can't contain spaces.
constexpr std::array<std::string_view, 1> kBankOfAmerica = {"bankofamerica.com"};
constexpr std::array<std::string_view, 1> kUsps = {"usps.com"};
constexpr std::array<std::string_view, 1> kFedex = {"fedex.com"};
constexpr std::array<std::string_view, 1> kIrs = {"irs.gov"};
constexpr std::array<std::string_view, 1> kCoinbase = {"coinbase.com"};

}  // namespace

// Brands that look-alike links imitate, each with the official domains of the brand.
const std::array<BrandRule, 17> BRAND_RULES = {{
    {"paypal", kPaypal},
    {"apple", kApple},
    {"google", kGoogle},
    {"microsoft", kMicrosoft},
    {"amazon", kAmazon},
    {"facebook", kFacebook},
    {"instagram", kInstagram},
    {"netflix", kNetflix},
    {"venmo", kVenmo},
    {"cashapp", kCashApp},
    {"wellsfargo", kWellsFargo},
    {"chase", kChase},
    {"bankofamerica", kBankOfAmerica},
    {"usps", kUsps},
    {"fedex", kFedex},
    {"irs", kIrs},
    {"coinbase", kCoinbase},
}};

}  // namespace zemlitra
