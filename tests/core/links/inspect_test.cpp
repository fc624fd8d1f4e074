/*
 * Checks how a text becomes a typed payload and which warnings come with it. The parsing tests
 * pass tables of texts and expected payloads to one shared helper, and the inspection test
 * compares warning lists. The last two tests expect no particular payload: they feed random and
 * megabyte-long texts to the parser, the warning check and the batch reader, and test only rules
 * that hold for any input.
 */
#include "zemlitra/inspect.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/payload_print.hpp"
#include "zemlitra/batch_input.hpp"
#include "zemlitra/content_text.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

using K = UrlWarning::Kind;

struct Case {
    std::string text;
    Payload expected;
};

// The value check is an ASSERT because the next line dereferences the optional. It leaves only
// this helper, so a text without a payload skips the rest of its table, while a wrong payload is
// reported and the loop goes on.
void expect_payloads(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::optional<Payload> payload = parse_payload_text(c.text);
        ASSERT_TRUE(payload.has_value()) << c.text;
        EXPECT_EQ(*payload, c.expected) << c.text;
    }
}

TEST(ParsePayloadText, BlankTextHasNoPayload) {
    EXPECT_EQ(parse_payload_text(""), std::nullopt);
    EXPECT_EQ(parse_payload_text(" \t\r\n\u00A0"), std::nullopt);
    // A blank text is still returned exactly as given, spaces and line break included.
    const Inspection blank = inspect("  \n ");
    EXPECT_EQ(blank, (Inspection{"  \n ", {}, std::nullopt}));
}

// A payment needs the form its service uses, otherwise the text stays a Link. cash.app wants a
// dollar sign, so /$$Jo/12.50 gives Jo and 12.50 while /Jo is a link. paypal.me takes the first
// two non-empty path parts as name and amount. venmo.com wants /u/ before the name, and the 5 in
// /u/Ann/5 is not read as an amount.
TEST(ParsePayloadText, WebAndPaymentLinks) {
    expect_payloads({
        {"  https://example.com/menu  ", Link{"https://example.com/menu"}},
        {"HTTP://Example.com", Link{"HTTP://Example.com"}},
        {"https://cash.app/$$Jo/12.50", Payment{PaymentApp::CashApp, "Jo", "12.50"}},
        {"https://www.cash.app/$Jo", Payment{PaymentApp::CashApp, "Jo", ""}},
        {"https://cash.app/Jo", Link{"https://cash.app/Jo"}},
        {"https://paypal.me/$Shop/20/extra", Payment{PaymentApp::PayPal, "Shop", "20"}},
        {"https://www.www.PAYPAL.ME//shop?x=1", Payment{PaymentApp::PayPal, "shop", ""}},
        {"https://paypal.me/", Link{"https://paypal.me/"}},
        {"https://venmo.com/u/Ann", Payment{PaymentApp::Venmo, "Ann", ""}},
        {"https://venmo.com/u/Ann/5?note=x", Payment{PaymentApp::Venmo, "Ann", ""}},
        {"https://venmo.com/code?user=Ann", Link{"https://venmo.com/code?user=Ann"}},
        {"https://venmo.com/Ann", Link{"https://venmo.com/Ann"}},
    });
}

// A field ends at an unescaped semicolon and only its first colon parts key from value, so P:k=v:w
// gives k=v:w. The first S wins, a piece without a colon is skipped, and a missing T means an open
// network. A lone backslash at the end is dropped.
TEST(ParsePayloadText, WifiTexts) {
    expect_payloads({
        {R"(WIFI:T:WPA;S:My\;Net;H:TRUE;;)", Wifi{"My;Net", "", WifiSecurity::Wpa, true}},
        {R"(WIFI:T:WPA;S:N;P:a\:b\\c\"d;;)", Wifi{"N", "a:b\\c\"d", WifiSecurity::Wpa, false}},
        {"wifi:s:x;", Wifi{"x", "", WifiSecurity::Open, false}},
        {"WIFI:S:first;S:second;T:WEP;P:12345;;", Wifi{"first", "12345", WifiSecurity::Wep}},
        {"WIFI:T:NoPass;S:Cafe;H:false;;", Wifi{"Cafe", "", WifiSecurity::Open, false}},
        {"WIFI:T:wpa2;S:Cafe;P:k=v:w;garbage;;", Wifi{"Cafe", "k=v:w", WifiSecurity::Wpa}},
        {"WIFI:S:end\\", Wifi{"end", "", WifiSecurity::Open, false}},
    });
}

// A percent code that is malformed or cut off stays as written, so %zz%4 survives, while a decoded
// byte that is not valid UTF-8 becomes U+FFFD. Of repeated keys the last wins, unlike in the Wi-Fi
// texts. SMSTO splits at the first colon after the prefix, so later colons belong to the message.
TEST(ParsePayloadText, EmailPhoneAndSms) {
    expect_payloads({
        {"MAILTO:info%40shop.example?Subject=Hi%20there&body=x+y",
         Email{"info@shop.example", "Hi there", "x y"}},
        {"mailto:a@b.example?subject=one&SUBJECT=two&cc=c&flag", Email{"a@b.example", "two", ""}},
        {"mailto:a@b.example?body=%E2%82%AC%zz%4", Email{"a@b.example", "", "\u20AC%zz%4"}},
        {"mailto:%FF@x", Email{"\uFFFD@x", "", ""}},
        {"tel:", Phone{""}},
        {"TEL:+1 555 0100", Phone{"+1 555 0100"}},
        {"SMSTO:555:hello:world", Sms{"555", "hello:world"}},
        {"sms:555?body=hi%21", Sms{"555", "hi!"}},
        {"sms:555?x=1&body=a+b", Sms{"555", "a b"}},
        {"sms:555?x=1", Sms{"555", ""}},
        {"sms:555", Sms{"555", ""}},
    });
}

TEST(ParsePayloadText, ContactCards) {
    // The fold in NOTE is a line end plus one space, and both are removed. The second space stays,
    // which is why the result reads "line two" and not "linetwo".
    const std::string card =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nORG:Acme;Sales\r\n"
        "TEL;TYPE=CELL:+15550100\r\nemail:jane@acme.example\r\nURL:https://acme.example\r\n"
        "ADR:;;1 Main St\\, Unit 2;;Springfield; ;US\r\n"
        "NOTE:line one\\nline\r\n  two\r\nEND:VCARD";
    // N holds the family name first, so Doe;Jane becomes Jane Doe, but FN is preferred even when N
    // follows it. Blank address parts are left out, so no doubled commas appear.
    expect_payloads({
        {card, Contact{"Jane Doe", "Acme Sales", "", "+15550100", "jane@acme.example",
                       "https://acme.example", "1 Main St, Unit 2, Springfield, US",
                       "line one\nline two"}},
        {"begin:vcard\nFN: Ann Lee \nN:Lee;Ann\nTITLE:Chef\nEND:VCARD",
         Contact{"Ann Lee", "", "Chef"}},
        {"BEGIN:VCARD\nN:Solo\nEND:VCARD", Contact{"Solo"}},
    });
}

// Escapes are read in one pass from left to right, each backslash pair being used up before the
// next character counts. So C:\\new gives C:\new with no line break, while a\\\nb gives a
// backslash and then a line break. An unknown escape or a final backslash is kept.
TEST(ParsePayloadText, ContactValueEscapes) {
    const auto card = [](const std::string& note) {
        return "BEGIN:VCARD\nFN:A\nNOTE:" + note + "\nEND:VCARD";
    };
    const auto with_note = [](std::string note) {
        Contact contact{"A"};
        contact.note = std::move(note);
        return contact;
    };
    expect_payloads({
        {card(R"(C:\\new)"), with_note(R"(C:\new)")},
        {card(R"(a\nb)"), with_note("a\nb")},
        {card(R"(a\Nb)"), with_note("a\nb")},
        {card(R"(a\,b)"), with_note("a,b")},
        {card(R"(a\;b)"), with_note("a;b")},
        {card(R"(a\\b)"), with_note(R"(a\b)")},
        {card(R"(a\xb)"), with_note(R"(a\xb)")},
        {card(R"(ab\)"), with_note(R"(ab\)")},
        {card(R"(a\\\nb)"), with_note("a\\\nb")},
        {card(R"(a\\\\nb)"), with_note(R"(a\\nb)")},
        {card(R"(a\\,b)"), with_note(R"(a\,b)")},
    });
}

TEST(ParsePayloadText, ContactNoteReadsBackAsWritten) {
    // These are decoded values with single backslashes. The writer has to double them, or reading
    // back would turn the \n in C:\new into a line break.
    for (const char* note : {"C:\\new", "C:\\Notes\\N1", "one\ntwo, three; \\"}) {
        Contact contact{"A"};
        contact.note = note;
        const auto written = encode_payload(contact);
        ASSERT_TRUE(written.has_value()) << note;
        EXPECT_EQ(parse_payload_text(*written), Payload(contact)) << note;
    }
}

TEST(ParsePayloadText, CalendarEvents) {
    // Both arguments bring their own colon and parameters, as in ;VALUE=DATE:20250301.
    const auto event = [](std::string start, std::string end) {
        return "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:Open day\nLOCATION:Hall\\, 2\n"
               "DTSTART" +
               start + "\nDTEND" + end +
               "\nDESCRIPTION:Bring a friend\n"
               "END:VEVENT\nEND:VCALENDAR";
    };
    const auto all_day = [](std::string start, std::string end) {
        return Event{"Open day",     "Hall, 2", std::move(start), "",
                     std::move(end), "",        "Bring a friend"};
    };
    // The end of an all-day event is exclusive in the text and inclusive in the payload, so
    // 20240301 becomes 2024-02-29. An end equal to the start is not moved back, and one that is no
    // date is kept. Timed events are not shifted, and the Z is dropped without converting the
    // hour. T093 is too short for a time, so that event counts as all-day.
    expect_payloads({
        {event(";VALUE=DATE:20250301", ";VALUE=DATE:20250302"),
         all_day("2025-03-01", "2025-03-01")},
        {event(";VALUE=DATE:20250301", ";VALUE=DATE:20250301"),
         all_day("2025-03-01", "2025-03-01")},
        {event(";VALUE=DATE:20240210", ";VALUE=DATE:20240301"),
         all_day("2024-02-10", "2024-02-29")},
        {event(":20230210", ":20230301"), all_day("2023-02-10", "2023-02-28")},
        {event(":20241220", ":20250101"), all_day("2024-12-20", "2024-12-31")},
        {event(":20250301", ":20250410"), all_day("2025-03-01", "2025-04-09")},
        {event(":20250301", ":2025-04-10"), all_day("2025-03-01", "2025-04-09")},
        {event(":20250301", ":garbage"), all_day("2025-03-01", "garbage")},
        {event(":20250301T093000Z", ":20250301T1100"),
         Event{"Open day", "Hall, 2", "2025-03-01", "09:30", "2025-03-01", "11:00",
               "Bring a friend"}},
        {event(":20250301T093", ":20250302"),
         Event{"Open day", "Hall, 2", "2025-03-01", "", "2025-03-01", "", "Bring a friend"}},
        // Cuts that would split a character are not made.
        {event(":202\u00E90301", ":20250301T0\u00E90"),
         Event{"Open day", "Hall, 2", "202\u00E90301", "", "2025-03-01", "0\u00E90",
               "Bring a friend"}},
    });
}

// A third coordinate and any parameters are dropped, and a missing longitude stays empty. Text
// that fits no other form is trimmed and kept as Text.
TEST(ParsePayloadText, GeoAndPlainText) {
    expect_payloads({
        {"geo:48.85,2.35;u=10", Location{"", "48.85", "2.35"}},
        {"GEO:48.85,2.35,30?z=3", Location{"", "48.85", "2.35"}},
        {"geo:48.85", Location{"", "48.85", ""}},
        {"  Hello, world  ", Text{"Hello, world"}},
        {"ftp://files.example/a", Text{"ftp://files.example/a"}},
    });
}

TEST(Inspect, WarningsFollowTheKindOfContent) {
    struct WarningCase {
        std::string text;
        std::vector<UrlWarning> expected;
    };
    // The payload decides what is checked: a contact's URL field is, a link in an event summary is
    // not. The mailto: text gives nothing here because it parses as an email, although
    // url_warnings on its own reports that scheme.
    const std::vector<WarningCase> cases = {
        {"http://bit.ly/x", {{K::PlainHttp}, {K::ShortLink}}},
        {"https://paypal.me/shop", {}},
        {"BEGIN:VCARD\nFN:A\nURL:http://a.example\nEND:VCARD", {{K::PlainHttp}}},
        {"BEGIN:VCARD\nFN:A\nEND:VCARD", {}},
        {"ftp://files.example/a.exe", {}},
        {" JavaScript:alert(1) ", {{K::NotWebLink}}},
        {"see file://x", {}},
        {"file:///etc/hosts", {{K::NotWebLink}}},
        {"mailto:a@b.example", {}},
        {"just words", {}},
        {"BEGIN:VEVENT\nSUMMARY:http://x.example\nEND:VEVENT", {}},
    };
    for (const WarningCase& c : cases) {
        const Inspection inspection = inspect(c.text);
        EXPECT_EQ(inspection.warnings, c.expected) << c.text;
        EXPECT_EQ(inspection.text, c.text);
    }
}

// Texts mixing random bytes with the pieces that steer the recognisers.
std::string random_text(std::mt19937& random, std::size_t pieces) {
    // Some pieces are incomplete by themselves: %4 lacks a digit, \xC3 is a UTF-8 lead byte
    // without its follower, and \xFF never occurs in UTF-8.
    static const std::vector<std::string> kTokens = {"WIFI:",
                                                     "BEGIN:VCARD",
                                                     "BEGIN:VEVENT",
                                                     "DTSTART:",
                                                     "DTEND;VALUE=DATE:",
                                                     "http://",
                                                     "https://",
                                                     "mailto:",
                                                     "sms:",
                                                     "geo:",
                                                     "tel:",
                                                     "cash.app/$",
                                                     "paypal.me/",
                                                     "venmo.com/u/",
                                                     "xn--",
                                                     "@",
                                                     ".",
                                                     ":",
                                                     ";",
                                                     ",",
                                                     "\t",
                                                     "\n",
                                                     "\r",
                                                     " ",
                                                     "\"",
                                                     "\\",
                                                     "%",
                                                     "%4",
                                                     "?",
                                                     "&",
                                                     "/",
                                                     "[",
                                                     "]",
                                                     "T",
                                                     "Z",
                                                     "20240229",
                                                     "\u00E9",
                                                     "\xEF\xBB\xBF",
                                                     "\xC3",
                                                     "\xFF"};
    std::string text;
    std::uniform_int_distribution<std::size_t> token(0, kTokens.size() - 1);
    // The type is int because the standard does not allow char types for this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 0; i < pieces; ++i) {
        if (random() % 3 == 0)
            text += static_cast<char>(byte(random));
        else
            text += kTokens[token(random)];
    }
    return text;
}

// The parser and is_blank must agree on what is blank. A kind of warning may appear only once,
// since a second insert of it into the set returns false.
void expect_sound(std::string_view text) {
    const Inspection inspection = inspect(text);
    EXPECT_EQ(inspection.text, text);
    EXPECT_EQ(inspection.payload.has_value(), !is_blank(text));
    std::set<UrlWarning::Kind> kinds;
    for (const UrlWarning& warning : url_warnings(text))
        EXPECT_TRUE(kinds.insert(warning.kind).second);
    const std::vector<BatchRow> rows = parse_batch(text);
    EXPECT_LE(rows.size(), MAX_BATCH_ROWS);
    for (const BatchRow& row : rows)
        EXPECT_GE(row.line, 1u);
}

TEST(Robustness, RandomTextsNeverFail) {
    // The fixed seed repeats the same engine numbers, but the standard leaves the distributions'
    // algorithm open, so another library may build other texts.
    std::mt19937 random(20251231);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = random_text(random, random() % 60);
        SCOPED_TRACE(testing::PrintToString(text));
        expect_sound(text);
    }
}

TEST(Robustness, LongTextsNeverFail) {
    constexpr std::size_t kMegabyte = 1 << 20;
    std::mt19937 random(7);
    std::string noise(kMegabyte, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // Whole units are added, so the text may pass the megabyte by less than one unit. An empty
    // unit would loop forever.
    const auto repeat = [&](std::string_view head, std::string_view unit) {
        std::string text(head);
        while (text.size() < kMegabyte)
            text += unit;
        return text;
    };
    // Each repeated text stretches one structure. In S:\; every semicolon is escaped, so the Wi-Fi
    // value never ends, and the 20-byte link rows make over 52,000 lines.
    const std::vector<std::string> texts = {
        noise,
        random_text(random, kMegabyte / 4),
        repeat("https://", "a-paypal."),
        repeat("http://x.example/", "%zz"),
        repeat("WIFI:", "S:\\;"),
        repeat("BEGIN:VCARD\n", "NOTE:a\\n\n b\n"),
        repeat("BEGIN:VEVENT\nDTSTART:", "Z"),
        repeat("", "\""),
        repeat("", "\"\n"),
        repeat("Name,Link\n", "x,https://a.example\n"),
        repeat("", "\n"),
        repeat("a;", "WIFI:;"),
        std::string(kMegabyte, ' '),
    };
    for (const std::string& text : texts) {
        // A whole text would put a megabyte into the failure message.
        SCOPED_TRACE(text.substr(0, 40));
        expect_sound(text);
    }
}

}  // namespace
}  // namespace zemlitra
