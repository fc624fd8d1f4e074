/*
 * Checks the table of translated texts for rules that hold across languages, comparing the other
 * cells with the English one, and pins the exact wording of a few. Small helpers extract
 * placeholders and count substrings, so a translation may change its words but not its structure.
 * The remaining tests cover the choice of language from the environment and the warnings built
 * from several texts or from a brand name.
 */
#include "app/shell/texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/scoped_env.hpp"
#include "zemlitra/link_warnings.hpp"

namespace zemlitra {
namespace {

using testing::ScopedEnv;

// Written out by hand: a language added to the enum is checked here only once it is in this list,
// whereas all_keys() follows kTextKeyCount by itself.
constexpr Lang kLangs[] = {Lang::En, Lang::Es, Lang::Fr, Lang::Pt, Lang::De};

// Relies on the TextKey values running from 0 to kTextKeyCount - 1 without gaps.
std::vector<TextKey> all_keys() {
    std::vector<TextKey> keys;
    for (int key = 0; key < kTextKeyCount; ++key) {
        keys.push_back(static_cast<TextKey>(key));
    }
    return keys;
}

// Gives the placeholders with their braces, in order of appearance: "{n} of {brand}" yields "{n}"
// and "{brand}". Comparing two such lists therefore also fails when a translation swaps them. The
// results are views into `text`, which must outlive them.
std::vector<std::string_view> placeholders(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        // For a brace that is never closed the rest of the text is taken, so a broken placeholder
        // shows up as a difference from the English list.
        const std::size_t close = text.find('}', open);
        found.push_back(
            text.substr(open, close == std::string_view::npos ? close : close - open + 1));
    }
    return found;
}

// Counts occurrences that do not overlap, so "aa" is found twice in "aaaa". `part` must not be
// empty: the search would then find it at the same place for ever.
std::size_t count_of(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size())) {
        ++count;
    }
    return count;
}

TEST(Texts, EveryCellKeepsTheShapeOfTheEnglishText) {
    for (TextKey key : all_keys()) {
        const std::string_view english = tr(Lang::En, key);
        for (Lang lang : kLangs) {
            SCOPED_TRACE(::testing::Message()
                         << "key " << static_cast<int>(key) << ", lang " << static_cast<int>(lang));
            const std::string_view text = tr(lang, key);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(placeholders(text), placeholders(english));
            EXPECT_EQ(count_of(text, "\n"), count_of(english, "\n"));
            EXPECT_EQ(count_of(text, "…"), count_of(english, "…"));
            // Compares only whether a double space occurs, not how often. It separates the columns
            // of the shortcut list and would be a slip in a text whose English has none.
            EXPECT_EQ(text.find("  ") == std::string_view::npos,
                      english.find("  ") == std::string_view::npos);
        }
    }
}

TEST(Texts, PlaceholdersWhereTheCallersExpectThem) {
    for (Lang lang : kLangs) {
        EXPECT_EQ(count_of(tr(lang, TextKey::WarnBrandLookAlike), "{brand}"), 2u);
        EXPECT_EQ(count_of(tr(lang, TextKey::CodesReady), "{n}"), 1u);
        EXPECT_EQ(count_of(tr(lang, TextKey::RowsToFix), "{n}"), 1u);
    }
}

TEST(Texts, ProductNameAndFatalErrorColon) {
    const TextKey named[] = {TextKey::GettingReady, TextKey::AboutDescription, TextKey::PaymentNote,
                             TextKey::CannotUseFile, TextKey::FatalError};
    for (Lang lang : kLangs) {
        for (TextKey key : named) {
            EXPECT_NE(tr(lang, key).find("Zemlitra"), std::string_view::npos)
                << static_cast<int>(key);
        }
        // The English text ends by announcing the log file, so the sentence has to stay open at
        // its end in every language.
        EXPECT_TRUE(tr(lang, TextKey::FatalError).ends_with(":"));
    }
    EXPECT_TRUE(tr(Lang::Fr, TextKey::FatalError).ends_with(" :"));
    EXPECT_FALSE(tr(Lang::De, TextKey::FatalError).ends_with(" :"));
}

TEST(Texts, ShortcutListHasSevenRowsSplitByTwoSpaces) {
    for (Lang lang : kLangs) {
        const std::string list(tr(lang, TextKey::ShortcutList));
        // Six line feeds make seven rows, with none after the last.
        EXPECT_EQ(count_of(list, "\n"), 6u);
        std::size_t start = 0;
        for (std::size_t end; start <= list.size(); start = end + 1) {
            // On the last row find() gives npos, which min() turns into the end of the list;
            // `start` then becomes size + 1 and the loop ends. A line feed at the very end would
            // give one more, empty row, which fails the check for a split.
            end = std::min(list.find('\n', start), list.size());
            const std::string_view line = std::string_view(list).substr(start, end - start);
            const std::size_t split = line.find("  ");
            ASSERT_NE(split, std::string_view::npos) << line;
            EXPECT_GT(split, 0u) << line;
            // The first space in the row is the first of the two, so the key's name has no space
            // of its own. In "F1  this list" both searches give 2, and the description starts at
            // 4.
            EXPECT_EQ(line.find(' '), split) << line;
            EXPECT_LT(split + 2, line.size()) << line;
        }
    }
    EXPECT_TRUE(tr(Lang::De, TextKey::ShortcutList).starts_with("Strg+1…5  Tab wechseln\n"));
    EXPECT_TRUE(tr(Lang::En, TextKey::ShortcutList).ends_with("\nF1  this list"));
}

TEST(Texts, RowsThatRepeatOthers) {
    for (Lang lang : kLangs) {
        EXPECT_EQ(tr(lang, TextKey::Phone), tr(lang, TextKey::KindPhone));
        EXPECT_EQ(tr(lang, TextKey::Email), tr(lang, TextKey::KindEmail));
    }
    // German is left out because its chip has a shorter wording than the full phrase and its name
    // for Wi-Fi differs; both are checked below.
    for (Lang lang : {Lang::En, Lang::Es, Lang::Fr, Lang::Pt}) {
        EXPECT_EQ(tr(lang, TextKey::ChipFollowUs), tr(lang, TextKey::FollowUs));
        EXPECT_EQ(tr(lang, TextKey::KindWifi), "Wi-Fi");
    }
    EXPECT_EQ(tr(Lang::De, TextKey::FollowUs), "Folgen Sie uns");
    EXPECT_EQ(tr(Lang::De, TextKey::ChipFollowUs), "Folgen");
    EXPECT_EQ(tr(Lang::De, TextKey::KindWifi), "WLAN");
    EXPECT_EQ(tr(Lang::En, TextKey::KindSms), "Text message");
    EXPECT_EQ(tr(Lang::Es, TextKey::KindSms), "SMS");
}

TEST(Texts, EnglishPunctuationIsExact) {
    EXPECT_EQ(tr(Lang::En, TextKey::Copied), "Copied \u2014 paste it anywhere");
    EXPECT_EQ(tr(Lang::En, TextKey::Promises),
              "Static codes \u00b7 never expire \u00b7 no account \u00b7 no tracking \u00b7 "
              "works offline");
    EXPECT_EQ(tr(Lang::En, TextKey::PrintTip),
              "Tip: print at 100% / \"Actual size\" so codes and cards come out the right size.");
    EXPECT_EQ(tr(Lang::En, TextKey::FatalError),
              "Zemlitra hit a problem and needs to close. Nothing you saved was lost. Details "
              "are in the log file:");
    // Only the start and the end are fixed, which leaves the example address free to change.
    EXPECT_TRUE(tr(Lang::En, TextKey::BadUrl)
                    .starts_with("That doesn't look like a web address (example: "));
    EXPECT_TRUE(tr(Lang::En, TextKey::BadUrl).ends_with(")."));
}

TEST(Texts, FrenchSpacesBeforeHighPunctuationAndNoStraightQuotes) {
    for (TextKey key : all_keys()) {
        const std::string_view french = tr(Lang::Fr, key);
        for (std::size_t i = 0; i < french.size(); ++i) {
            const char c = french[i];
            const bool ends_clause = i + 1 == french.size() || french[i + 1] == ' ';
            if ((c == ':' || c == '!' || c == '?') && ends_clause) {
                // This compares one byte, so it takes an ordinary space; a no-break space ends in
                // another byte and would fail.
                EXPECT_TRUE(i > 0 && french[i - 1] == ' ') << french;
            }
        }
        // French and German have quotation marks of their own, as the brand warnings at the end of
        // the file show; the other languages use the straight ones.
        EXPECT_EQ(french.find('"'), std::string_view::npos) << french;
        EXPECT_EQ(tr(Lang::De, key).find('"'), std::string_view::npos) << tr(Lang::De, key);
    }
}

TEST(DetectLanguage, ReadsLangThenLcAll) {
    struct Case {
        const char* lang;  // nullptr: unset
        const char* lc_all;
        Lang expected;
    };
    // LANG decides whenever it is set and valid UTF-8, even if it is empty or names a language the
    // program lacks. LC_ALL is read only when LANG is unset or malformed, and English is the last
    // resort. Two leading letters are enough, in either case, so "esperanto" counts as Spanish and
    // "DE_DE" as German.
    const Case cases[] = {
        {"es_ES.UTF-8", nullptr, Lang::Es},
        {"fr_CA.UTF-8", "de_DE.UTF-8", Lang::Fr},
        {"pt_BR", nullptr, Lang::Pt},
        {"de", nullptr, Lang::De},
        {"DE_DE.UTF-8", nullptr, Lang::De},
        {"esperanto", nullptr, Lang::Es},
        {"en_GB.UTF-8", "fr_FR.UTF-8", Lang::En},
        {"", "fr_FR.UTF-8", Lang::En},
        {nullptr, "pt_BR.UTF-8", Lang::Pt},
        {"\xff\xfe", "de_AT.UTF-8", Lang::De},
        {"\xff\xfe", "\xc3", Lang::En},
        {"C", nullptr, Lang::En},
        {"C.UTF-8", nullptr, Lang::En},
        {"POSIX", nullptr, Lang::En},
        {"e", nullptr, Lang::En},
        {"\xc3\xa9s_ES", nullptr, Lang::En},
        {"it_IT.UTF-8", nullptr, Lang::En},
        {nullptr, nullptr, Lang::En},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "LANG=" << (c.lang ? c.lang : "(unset)")
                                          << " LC_ALL=" << (c.lc_all ? c.lc_all : "(unset)"));
        // A null value leaves the variable unset, which is not the same as empty. The object has
        // to live until detect_language() has read the environment.
        const ScopedEnv env{{"LANG", c.lang}, {"LC_ALL", c.lc_all}};
        EXPECT_EQ(detect_language(), c.expected);
    }
}

TEST(UrlWarningText, OneKeyPerKind) {
    struct Case {
        UrlWarning::Kind kind;
        TextKey key;
    };
    // The two kinds absent here, DynamicService and BrandLookAlike, are put together from more
    // than one piece and have tests of their own below.
    const Case cases[] = {
        {UrlWarning::Kind::PlainHttp, TextKey::WarnPlainHttp},
        {UrlWarning::Kind::NumericHost, TextKey::WarnNumericHost},
        {UrlWarning::Kind::LookAlikeLetters, TextKey::WarnLookAlikeLetters},
        {UrlWarning::Kind::ShortLink, TextKey::WarnShortLink},
        {UrlWarning::Kind::HiddenUserinfo, TextKey::WarnHiddenUserinfo},
        {UrlWarning::Kind::Download, TextKey::WarnDownload},
        {UrlWarning::Kind::NotWebLink, TextKey::WarnNotWebLink},
    };
    for (Lang lang : kLangs) {
        for (const Case& c : cases) {
            EXPECT_EQ(url_warning_text(lang, {c.kind, ""}), tr(lang, c.key));
        }
    }
}

TEST(UrlWarningText, DynamicServiceJoinsTwoTextsWithOneSpace) {
    for (Lang lang : kLangs) {
        // tr() gives views, which cannot be joined with +, hence the conversion to strings.
        EXPECT_EQ(url_warning_text(lang, {UrlWarning::Kind::DynamicService, ""}),
                  std::string(tr(lang, TextKey::WarnDynamicService)) + " " +
                      std::string(tr(lang, TextKey::WarnDynamicReplace)));
    }
    EXPECT_EQ(url_warning_text(Lang::En, {UrlWarning::Kind::DynamicService, ""}),
              "Made with a \"dynamic\" QR service: it can stop working if their plan ends. To "
              "replace it: open the link once in your browser, copy the address it lands on, and "
              "make a static code with that.");
}

TEST(UrlWarningText, BrandNamesStandInBothPlaces) {
    struct Case {
        Lang lang;
        std::string keyword;
        std::string expected;
    };
    // Known keywords get their proper spelling, others only a capital first letter. "irsx" becomes
    // "Irsx", so a keyword is matched whole and not by its beginning. "PAYPAL" stays as it is,
    // since the match heeds case, and "1bank" has no first letter to raise.
    const Case cases[] = {
        {Lang::En, "paypal", "Mentions \"PayPal\" but isn't PayPal's real website."},
        {Lang::En, "amazon", "Mentions \"Amazon\" but isn't Amazon's real website."},
        {Lang::En, "cashapp", "Mentions \"Cash App\" but isn't Cash App's real website."},
        {Lang::En, "irs", "Mentions \"IRS\" but isn't IRS's real website."},
        {Lang::En, "irsx", "Mentions \"Irsx\" but isn't Irsx's real website."},
        {Lang::En, "PAYPAL", "Mentions \"PAYPAL\" but isn't PAYPAL's real website."},
        {Lang::En, "1bank", "Mentions \"1bank\" but isn't 1bank's real website."},
        {Lang::Fr, "bankofamerica",
         "Mentionne « Bank of America » mais n'est pas le vrai site de Bank of America."},
        {Lang::De, "wellsfargo",
         "Nennt „Wells Fargo“, ist aber nicht die echte Seite von Wells Fargo."},
        {Lang::Es, "fedex", "Menciona \"FedEx\" pero no es el sitio real de FedEx."},
        {Lang::Pt, "usps", "Menciona \"USPS\" mas não é o site real de USPS."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(url_warning_text(c.lang, {UrlWarning::Kind::BrandLookAlike, c.keyword}),
                  c.expected);
    }
}

}  // namespace
}  // namespace zemlitra
