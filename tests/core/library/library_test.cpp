/*
 * Tests writing the library to JSON and reading it back, including the compact form of a single
 * design. A stored file and the Library built by fixture_library describe the same content, so
 * writer and reader are each checked against that pair. The reader tests work through tables of
 * documents: accepted ones carry a check of the result, refused ones must give an error. Further
 * tests hold the error texts to naming the fault and its place without repeating content of the
 * file.
 */
#include "zemlitra/library.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/files.hpp"

namespace zemlitra {
namespace {

std::string read_fixture(const std::string& name) {
    // The data directory is a macro set by the build and has to be a string, as a path is built
    // from it.
    return testing::read_file(std::string(ZEMLITRA_TEST_DATA_DIR) + "/library/" + name);
}

// The library that tests/data/library/pretty.json holds.
Library fixture_library() {
    // The stored file must change together with this function, since one test compares the written
    // bytes with it and another the library read from it.
    Library library;
    library.schema = 1;
    library.lang = Lang::De;
    library.codes.push_back(Design{"Café \"A\"", Link{"https://a.example/x?y=1&z=/"}, Style{}, {}});
    library.codes.push_back(
        Design{"Guests", Wifi{"Home", "p\\w\t\x01\b\f\r\n\x1f", WifiSecurity::Open, false},
               Style{{0, 0, 0}, std::nullopt, DotShape::Rounded, true, 0}, Bytes{1, 2, 3, 4}});
    library.last_dir = "/home/ana/Docs";
    library.kits.push_back(BrandKit{
        "Brand", Style{{217, 130, 26}, std::nullopt, DotShape::Circle, false, 2}, Bytes{0}});
    // This kit differs from the one above in having a background colour and no logo, so both
    // states of each optional member are written.
    library.kits.push_back(
        BrandKit{"Plain", Style{{1, 2, 3}, Rgb{4, 5, 6}, DotShape::Square, true, 7}, {}});
    library.theme = Theme::Light;
    return library;
}

TEST(LibraryWriter, WritesThePrettyLayoutByteForByte) {
    const auto text = serialize_library_pretty(fixture_library());
    // Stops the test before the result is read, since a failed write holds an error and no text.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, read_fixture("pretty.json"));
}

// An empty list stays on its line as [], and the text ends at the closing brace without a line
// break.
TEST(LibraryWriter, WritesEmptyListsAndNullsOnTheMemberLine) {
    Library library;
    library.schema = 1;
    EXPECT_EQ(*serialize_library_pretty(library),
              "{\n  \"schema\": 1,\n  \"lang\": null,\n  \"codes\": [],\n  \"last_dir\": null,\n"
              "  \"kits\": [],\n  \"theme\": \"System\"\n}");
}

// A path that is not valid UTF-8 fails the whole write. Putting U+FFFD in place of the bad byte
// would name a different directory.
TEST(LibraryWriter, RefusesALastDirThatIsNotUtf8) {
    Library library;
    library.last_dir = "/home/\xFF";
    const auto text = serialize_library_pretty(library);
    ASSERT_FALSE(text.has_value());
    EXPECT_EQ(text.error(), "path contains invalid UTF-8 characters");
}

// Names and payload texts are treated more gently than last_dir: bad bytes become U+FFFD and the
// write succeeds. The design read back therefore differs from the one written.
TEST(LibraryWriter, TextThatIsNotUtf8StillGivesAReadableFile) {
    Library library;
    library.codes.push_back(Design{"bad \xFF name", Text{"\xC3"}, Style{}, {}});
    const auto back = deserialize_library(*serialize_library_pretty(library));
    ASSERT_TRUE(back.has_value()) << back.error();
    EXPECT_EQ(back->codes.at(0).name, "bad \uFFFD name");
    EXPECT_EQ(back->codes.at(0).payload, Payload(Text{"\uFFFD"}));
}

TEST(LibraryWriter, CompactKeyHasTheFileMembersWithoutWhitespace) {
    Design design{"n", Link{"a/b"}, Style{{1, 2, 3}, std::nullopt, DotShape::Circle, false, 4}, {}};
    // The text is appended, so what the string already holds must survive in front of it.
    std::string key = "prefix:";
    serialize_design_compact(design, key);
    // An absent background is written as null, whereas an absent logo leaves out its member
    // altogether.
    EXPECT_EQ(key,
              "prefix:{\"name\":\"n\",\"payload\":{\"kind\":\"link\",\"url\":\"a/b\"},\"style\":{"
              "\"fg\":[1,2,3],\"bg\":null,\"dots\":\"Circle\",\"round_corners\":false,"
              "\"quiet_zone\":4}}");

    // The byte FF is split into the six-bit values 63 and 48, which Base64 writes as "/w",
    // followed by two padding signs.
    design.logo_png = Bytes{0xFF};
    std::string with_logo;
    serialize_design_compact(design, with_logo);
    EXPECT_TRUE(with_logo.ends_with(",\"logo_png\":\"/w==\"}"));
    // FE differs from FF in its last bit only, and that must be enough to change the key.
    design.logo_png = Bytes{0xFE};
    std::string other_logo;
    serialize_design_compact(design, other_logo);
    EXPECT_NE(with_logo, other_logo);
}

TEST(LibraryReader, ReadsThePrettyFileBack) {
    const auto library = deserialize_library(read_fixture("pretty.json"));
    ASSERT_TRUE(library.has_value()) << library.error();
    EXPECT_EQ(*library, fixture_library());
}

TEST(LibraryReader, RoundTripsEveryPayloadKind) {
    // The fields within a payload mostly hold different values, so two members swapped by the
    // writer or reader would be noticed. The list is written by hand, so a new kind needs its own
    // row.
    const Payload payloads[] = {
        Link{"https://x.example"},
        Review{"https://r.example"},
        Wifi{"s", "pw", WifiSecurity::Wep, true},
        Contact{"n", "o", "t", "p", "e", "w", "a", "note"},
        Email{"to@x.example", "subj", "body"},
        Phone{"+1 555"},
        Sms{"+1 555", "hi"},
        Text{"ünïcödé 😀"},
        Event{"t", "l", "2026-01-02", "10:00", "2026-01-03", "11:00", "n"},
        Location{"addr", "1.5", "-2.25"},
        Payment{PaymentApp::CashApp, "$me", "5.00"},
    };
    Library library;
    library.schema = 1;
    for (const Payload& payload : payloads)
        library.codes.push_back(Design{"d", payload, Style{}, {}});
    const auto back = deserialize_library(*serialize_library_pretty(library));
    ASSERT_TRUE(back.has_value()) << back.error();
    EXPECT_EQ(*back, library);
}

// A valid style for cases that test something else, so that a refusal can't be put down to the
// style.
constexpr std::string_view kStyle =
    R"({"fg":[1,2,3],"bg":null,"dots":"Square","round_corners":false,"quiet_zone":4})";

// A library holding one design with the given payload, style and extra
// design members.
std::string one_design(std::string_view payload, std::string_view style = kStyle,
                       std::string_view extra = "") {
    // The pieces are pasted in unchecked, which lets a case pass broken JSON on purpose. Extra
    // members need their own leading comma.
    return std::string(R"({"codes":[{"name":"d","payload":)") + std::string(payload) +
           R"(,"style":)" + std::string(style) + std::string(extra) + "}]}";
}

// The result refers into the library passed in, so it is valid only as long as that library is.
const Design& only_design(const Library& library) {
    EXPECT_EQ(library.codes.size(), 1u);
    return library.codes.front();
}

// The check runs only once the document has been read without error, so it may look at the library
// straight away.
struct Accepted {
    std::string document;
    std::function<void(const Library&)> check;
};

TEST(LibraryReader, AcceptsWhatTheFormatAllows) {
    const Library defaults;
    // An object or an array is accepted for the library and for the structures inside it. In the
    // object form members may come in any order and unknown ones are skipped. The array form goes
    // by position instead.
    const Accepted cases[] = {
        {"{}", [&](const Library& l) { EXPECT_EQ(l, defaults); }},
        {"[]", [&](const Library& l) { EXPECT_EQ(l, defaults); }},
        {" \t\r\n{ \"schema\" : 2 }\n\n  ", [](const Library& l) { EXPECT_EQ(l.schema, 2u); }},
        {R"({"schema":4294967295})", [](const Library& l) { EXPECT_EQ(l.schema, 4294967295u); }},
        {R"({"lang":null,"last_dir":null})",
         [](const Library& l) {
             // For these two members null means the same as leaving them out. The schema, the
             // lists and the theme don't take null, as the refused documents show.
             EXPECT_FALSE(l.lang.has_value());
             EXPECT_FALSE(l.last_dir.has_value());
         }},
        {R"({"theme":{"Dark":null},"lang":{"Pt":null}})",
         [](const Library& l) {
             // An enum value may also be written as an object with one member, the value's name,
             // holding null.
             EXPECT_EQ(l.theme, Theme::Dark);
             EXPECT_EQ(l.lang, Lang::Pt);
         }},
        {R"([1,"Es",[],"/x",[],"Light"])",
         [](const Library& l) {
             // The array order is schema, lang, codes, last_dir, kits, theme, so "Es" is taken as
             // the language because it comes second.
             EXPECT_EQ(l.lang, Lang::Es);
             EXPECT_EQ(l.last_dir, "/x");
             EXPECT_EQ(l.theme, Theme::Light);
         }},
        {R"([7,"Fr"])",
         [](const Library& l) {
             // A library array may stop early, and the members it doesn't reach keep their
             // defaults.
             EXPECT_EQ(l.schema, 7u);
             EXPECT_EQ(l.theme, Theme::System);
         }},
        {R"({"zzz":{"deep":[1,{"a":null}]},"theme":"Dark","schema":1})",
         [](const Library& l) { EXPECT_EQ(l.theme, Theme::Dark); }},
        // kind last, and a member of another kind skipped
        {one_design(R"({"url":"u","ssid":"x","kind":"link"})"),
         [](const Library& l) { EXPECT_EQ(only_design(l).payload, Payload(Link{"u"})); }},
        {one_design(R"(["wifi","s","p",{"Open":null},true])"),
         [](const Library& l) {
             // In a payload array the kind comes first and its fields follow in order, here ssid,
             // password, security and hidden.
             EXPECT_EQ(only_design(l).payload, Payload(Wifi{"s", "p", WifiSecurity::Open, true}));
         }},
        {one_design(R"({"kind":"text","text":"\u00e9\ud83d\ude00\/\""})"),
         [](const Library& l) { EXPECT_EQ(only_design(l).payload, Payload(Text{"é😀/\""})); }},
        // style without bg, unknown style member, members in any order
        {one_design(R"({"kind":"phone","number":"1"})",
                    R"({"quiet_zone":4294967295,"x":1,"dots":"Circle","fg":[0,0,255],)"
                    R"("round_corners":true})"),
         [](const Library& l) {
             // Of the style members only bg may be missing from an object. The quiet zone of
             // 4294967295 is the largest value that fits in 32 bits.
             const Style& style = only_design(l).style;
             EXPECT_FALSE(style.bg.has_value());
             EXPECT_EQ(style.fg, (Rgb{0, 0, 255}));
             EXPECT_EQ(style.dots, DotShape::Circle);
             EXPECT_EQ(style.quiet_zone, 4294967295u);
         }},
        {one_design(R"({"kind":"phone","number":"1"})", R"([[1,2,3],[4,5,6],"Rounded",false,0])"),
         [](const Library& l) {
             // In the array form bg has a fixed second place. It can't be left out there, only set
             // to null.
             EXPECT_EQ(only_design(l).style.bg, (Rgb{4, 5, 6}));
         }},
        {one_design(R"({"kind":"phone","number":"1"})", kStyle, R"(,"logo_png":"AQID")"),
         [](const Library& l) {
             // "AQID" stands for the six-bit values 0, 16, 8 and 3, which join to the bytes 1, 2
             // and 3.
             EXPECT_EQ(only_design(l).logo_png, (Bytes{1, 2, 3}));
         }},
        {one_design(R"({"kind":"phone","number":"1"})", kStyle, R"(,"logo_png":"AQI")"),
         [](const Library& l) {
             // Base64 without its padding is still read: three characters carry 18 bits, enough
             // for two bytes. A string that can't be decoded costs only the logo and the design is
             // kept, whereas a logo that is not a string refuses the file.
             EXPECT_EQ(only_design(l).logo_png, (Bytes{1, 2}));
         }},
        {one_design(R"({"kind":"phone","number":"1"})", kStyle, R"(,"logo_png":null)"),
         [](const Library& l) { EXPECT_FALSE(only_design(l).logo_png.has_value()); }},
        {one_design(R"({"kind":"phone","number":"1"})", kStyle, R"(,"logo_png":"not base64!")"),
         [](const Library& l) { EXPECT_FALSE(only_design(l).logo_png.has_value()); }},
        {std::string(R"({"codes":[["d",["link","u"],)") + std::string(kStyle) + R"(,"AA=="]]})",
         [](const Library& l) { EXPECT_EQ(only_design(l).logo_png, (Bytes{0})); }},
        {std::string(R"({"kits":[["k",)") + std::string(kStyle) + "],[\"j\"," +
             std::string(kStyle) + ",null]]}",
         [](const Library& l) {
             // The count is checked first because the lines below index both kits. The first kit
             // array ends after the style and the second has null for the logo; both mean no logo.
             ASSERT_EQ(l.kits.size(), 2u);
             EXPECT_EQ(l.kits[0].name, "k");
             EXPECT_FALSE(l.kits[1].logo_png.has_value());
         }},
    };
    for (const Accepted& c : cases) {
        const auto library = deserialize_library(c.document);
        // Here the test stops at the first failure, because the check needs a library to look at.
        ASSERT_TRUE(library.has_value()) << c.document << "\n" << library.error();
        c.check(*library);
    }
}

TEST(LibraryReader, RefusesTheWholeFileOnAnyFault) {
    // A valid payload, so that the cases using it fail through the style or the extra members.
    const std::string link = R"({"kind":"link","url":"u"})";
    // Many entries sit one step away from an accepted document. 4294967296 is one above the 32-bit
    // range, and 1e2 is refused though its value is whole, as only plain integers count. Enum
    // names must match in case. A repeated member is a fault even inside an unknown one that is
    // otherwise skipped. Payload and style arrays must have their exact length, unlike the library
    // array, which may be short but not too long.
    const std::string refused[] = {
        "",
        "  \n ",
        "\xEF\xBB\xBF{}",
        "1",
        "\"codes\"",
        "null",
        "{} x",
        "{}{}",
        "{",
        R"({"schema":-1})",
        R"({"schema":1.5})",
        R"({"schema":1e2})",
        R"({"schema":4294967296})",
        R"({"schema":null})",
        R"({"schema":"1"})",
        R"({"codes":null})",
        R"({"kits":null})",
        R"({"theme":null})",
        R"({"theme":"dark"})",
        R"({"lang":"en"})",
        R"({"lang":"EN"})",
        R"({"theme":{"Dark":1}})",
        R"({"theme":{"Dark":null,"Light":null}})",
        R"({"theme":{}})",
        R"({"last_dir":5})",
        R"([1,null,[],null,[],"System",0])",
        R"({"schema":1,"schema":1})",
        R"({"zzz":{"a":1,"a":2}})",
        R"({"s":"\x"})",
        "{\"s\":\"\xFF\"}",
        "{\"s\":\"a\tb\"}",
        one_design(link, kStyle, R"(,"name":"again")"),
        one_design(link, kStyle, R"(,"logo_png":5)"),
        one_design(link, kStyle, R"(,"logo_png":["AA=="])"),
        R"({"codes":[{"payload":{"kind":"link","url":"u"},"style":{}}]})",
        std::string(R"({"codes":[["d",)") + link + "]]}",
        std::string(R"({"codes":[["d",)") + link + "," + std::string(kStyle) + ",null,1]]}",
        std::string(R"({"kits":[["k"]]})"),
        std::string(R"({"kits":[["k",)") + std::string(kStyle) + ",null,1]]}",
        one_design(R"({"url":"u"})"),
        one_design(R"({"kind":"link","kind":"link","url":"u"})"),
        one_design(R"({"kind":"Link","url":"u"})"),
        one_design(R"({"kind":3,"url":"u"})"),
        one_design(R"({"kind":"link"})"),
        one_design(R"({"kind":"link","url":null})"),
        one_design(R"(["link"])"),
        one_design(R"(["link","u","v"])"),
        one_design(R"([])"),
        one_design(R"({"kind":"wifi","ssid":"s","password":"p","security":"WPA","hidden":false})"),
        one_design(R"({"kind":"wifi","ssid":"s","password":"p","security":"Wpa","hidden":1})"),
        one_design(link, R"([[1,2,3],"Square",false,4])"),
        one_design(link, R"([[1,2,3],null,"Square",false,4,0])"),
        one_design(link, R"({"fg":[1,2],"dots":"Square","round_corners":false,"quiet_zone":4})"),
        one_design(link,
                   R"({"fg":[1,2,3,4],"dots":"Square","round_corners":false,"quiet_zone":4})"),
        one_design(link,
                   R"({"fg":[1,2,256],"dots":"Square","round_corners":false,"quiet_zone":4})"),
        one_design(link, R"({"fg":[1,2,-1],"dots":"Square","round_corners":false,"quiet_zone":4})"),
        one_design(link,
                   R"({"fg":[1,2,3.0],"dots":"Square","round_corners":false,"quiet_zone":4})"),
        one_design(link, R"({"fg":[1,2,3],"dots":"Square","round_corners":"no","quiet_zone":4})"),
        one_design(link, R"({"fg":[1,2,3],"dots":"Square","round_corners":false,"quiet_zone":-4})"),
        one_design(link, R"({"fg":[1,2,3],"dots":"square","round_corners":false,"quiet_zone":4})"),
        one_design(link, R"({"fg":[1,2,3],"round_corners":false,"quiet_zone":4})"),
        one_design(link, R"({"fg":[1,2,3],"bg":[1,2],"dots":"Square","round_corners":false,)"
                         R"("quiet_zone":4})"),
    };
    for (const std::string& document : refused) {
        EXPECT_FALSE(deserialize_library(document).has_value()) << document;
    }
}

TEST(LibraryReader, ErrorTextsNameTheFaultAndWhereItIs) {
    // Only a part of each message is compared, so the rest of the wording can change. The
    // seven-element array also has a number where a language belongs, yet the message is about the
    // length, so the length is reported ahead of wrong elements.
    const std::pair<std::string, std::string_view> cases[] = {
        {one_design(R"({"kind":"link","url":"u"})", kStyle, R"(,"name":"x")"),
         "duplicate field `name`"},
        {one_design(R"({"kind":"link"})"), "missing field `url`"},
        {one_design(R"({"kind":"link","url":"u"})", R"([[1,2,3],"Square",false,4])"),
         "struct Style with 5 elements"},
        {"{\n  \"theme\": \"dark\"\n}", "at line 2 column"},
        {"[1,2,3,4,5,6,7]", "invalid length 7"},
    };
    for (const auto& [document, expected] : cases) {
        const auto library = deserialize_library(document);
        ASSERT_FALSE(library.has_value()) << document;
        EXPECT_NE(library.error().find(expected), std::string::npos) << library.error();
    }
}

TEST(LibraryReader, ErrorTextsLocateTheFaultWithoutQuotingTheFile) {
    // The argument begins with the password's value and has to close the payload object itself,
    // unless the missing end is the point of the case.
    const auto wifi = [](std::string_view rest) {
        return one_design(std::string(R"({"kind":"wifi","ssid":"s","password":)") +
                          std::string(rest));
    };
    // One marker word is placed where different faults occur: a file that breaks off, a missing
    // comma, a bare word, a raw control character, invalid UTF-8, a wrong type, an unknown enum
    // name, a repeated member and text after the end.
    const std::string documents[] = {
        R"({"codes":[{"name":"n","payload":{"kind":"wifi","password":"hunter2)",
        wifi(R"("hunter2" "security":"Wpa","hidden":false})"),
        wifi(R"(hunter2,"security":"Wpa","hidden":false})"),
        wifi("\"hun\tter2\",\"security\":\"Wpa\",\"hidden\":false}"),
        wifi("\"hunter2\xFF\",\"security\":\"Wpa\",\"hidden\":false}"),
        wifi(R"(true,"security":"Wpa","hidden":"hunter2"})"),
        wifi(R"(7,"security":"hunter2","hidden":false})"),
        wifi(R"(-1234,"security":"Wpa","hidden":false})"),
        R"({"codes":[],"theme":"hunter2"})",
        R"({"zzz":{"hunter2":1,"hunter2":2}})",
        "{\"last_dir\":\"/home/hunter2\"}\nhunter2",
    };
    for (const std::string& document : documents) {
        const auto library = deserialize_library(document);
        ASSERT_FALSE(library.has_value()) << document;
        const std::string& error = library.error();
        EXPECT_EQ(error.find("hunter"), std::string::npos) << error;
        // Covers the document whose password is a negative number, as a wrong-type message could
        // easily repeat the value it found.
        EXPECT_EQ(error.find("1234"), std::string::npos) << error;
        // Line and column are required for all of these faults, whether the JSON itself is broken
        // or a value doesn't fit.
        EXPECT_NE(error.find("line "), std::string::npos) << error;
        EXPECT_NE(error.find("column "), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace zemlitra
