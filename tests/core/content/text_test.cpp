/*
 * Tests how each payload kind becomes the text to be encoded, and which error wins when a field is
 * bad. Nearly all tests hand a table of payloads to expect_cases, which turns each result into one
 * string through encoded, so texts and errors are compared in the same way. Expected errors start
 * with "!" and name the PayloadError. The last two tests cover limits shared by the kinds: the
 * byte cap, and input that is not valid UTF-8.
 */
#include "zemlitra/content_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/payload_print.hpp"
#include "zemlitra/services.hpp"

namespace zemlitra {
namespace {

// The encoded text, or "!" and the error's name.
std::string encoded(const Payload& payload) {
    return value_or_error(encode_payload(payload));
}

// One table row. The first member is printed when the row fails, as the payload itself may look
// much like its neighbours.
struct Case {
    const char* what;
    Payload payload;
    std::string expected;
};

// A mismatch doesn't stop the loop, so one run reports all failing rows of a table.
void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(encoded(c.payload), c.expected) << c.what;
}

// The query must already be percent-encoded: a comma is passed as %2C, since this helper adds it
// unchanged.
std::string map_link(std::string_view query) {
    return std::string(MAP_SEARCH_BASE) + "?api=1&query=" + std::string(query);
}

TEST(EncodePayload, Links) {
    expect_cases({
        {"bare host", Link{"example.com/menu"}, "https://example.com/menu"},
        {"review like link", Review{" http://g.page/r/x "}, "http://g.page/r/x"},
        {"blank", Link{" "}, "!Empty"},
        {"no dot", Review{"localhost"}, "!BadUrl"},
    });
}

// The network name keeps its leading spaces, but a name of nothing except white space is refused,
// and that check comes before the password's. Backslash, semicolon, comma, colon and double quote
// each gain a backslash. An open network drops its password.
TEST(EncodePayload, Wifi) {
    // 7 characters in 14 bytes; five 2-byte characters in 10 bytes.
    const std::string seven_accents = "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9";
    // WPA and WEP measure passwords differently. Seven accented letters fail WPA although they
    // fill 14 bytes, while these five pass WEP because they fill 10.
    const std::string five_accents = "\u00E9\u00E9\u00E9\u00E9\u00E9";
    expect_cases({
        {"open", Wifi{"Cafe", "ignored", WifiSecurity::Open, false}, "WIFI:T:nopass;S:Cafe;;"},
        {"open hidden", Wifi{"Cafe", "", WifiSecurity::Open, true},
         "WIFI:T:nopass;S:Cafe;H:true;;"},
        {"wpa escaped", Wifi{"  My;Net", R"(pa:ss"w,\d)", WifiSecurity::Wpa, false},
         R"(WIFI:T:WPA;S:  My\;Net;P:pa\:ss\"w\,\\d;;)"},
        {"wpa hidden", Wifi{"N", "12345678", WifiSecurity::Wpa, true},
         "WIFI:T:WPA;S:N;P:12345678;H:true;;"},
        {"wpa counts characters", Wifi{"N", seven_accents, WifiSecurity::Wpa, false},
         "!WifiPasswordTooShort"},
        {"wpa has no upper limit", Wifi{"N", std::string(100, 'x'), WifiSecurity::Wpa, false},
         "WIFI:T:WPA;S:N;P:" + std::string(100, 'x') + ";;"},
        {"wep counts bytes", Wifi{"N", five_accents, WifiSecurity::Wep, false},
         "WIFI:T:WEP;S:N;P:" + five_accents + ";;"},
        {"wep 13", Wifi{"N", std::string(13, 'k'), WifiSecurity::Wep, false},
         "WIFI:T:WEP;S:N;P:kkkkkkkkkkkkk;;"},
        {"wep bad length", Wifi{"N", "abcd", WifiSecurity::Wep, false}, "!WepKeyLength"},
        {"blank name first", Wifi{"\u00A0", "", WifiSecurity::Wpa, false}, "!Empty"},
    });
}

// A contact needs a name, an organisation, a phone or an e-mail address; a title and a web site
// alone are Empty. The last word of the name goes first in N, so "Ana Maria Lopez" gives
// "Lopez;Ana Maria", and a single word fills the second place. FN falls back to the organisation
// and may end up empty.
TEST(EncodePayload, Contact) {
    // The values are given by position: name, organisation, title, phone, e-mail, web site,
    // address, note. The line break in the address must come out as a backslash and an n, because
    // a real one would end the ADR line.
    Contact full{" Ana Maria Lopez ", "Caf\u00E9, Bar; Co", "Owner",
                 " +1 555 ",          "ana@example.com",    "example.com",
                 "1 Main St\nMobile", "Open daily"};
    expect_cases({
        {"only a phone", Contact{.phone = "555"},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:\r\nTEL;TYPE=CELL:555\r\nEND:VCARD"},
        {"one word name", Contact{.name = "Ana"},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Ana;;;\r\nFN:Ana\r\nEND:VCARD"},
        {"organisation stands in for the name", Contact{.org = "Shop"},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Shop\r\nORG:Shop\r\nEND:VCARD"},
        {"every field", full,
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lopez;Ana Maria;;;\r\nFN:Ana Maria Lopez\r\n"
         "ORG:Caf\u00E9\\, Bar\\; Co\r\nTITLE:Owner\r\nTEL;TYPE=CELL:+1 555\r\n"
         "EMAIL:ana@example.com\r\nURL:https://example.com\r\nADR:;;1 Main St\\nMobile;;;;\r\n"
         "NOTE:Open daily\r\nEND:VCARD"},
        {"nothing to call or mail", Contact{.title = "Boss", .website = "x.y"}, "!Empty"},
        {"bad e-mail beats a name", Contact{.name = "Ana", .email = "ana@"}, "!BadEmail"},
        {"bad web site", Contact{.name = "Ana", .website = "nodot"}, "!BadUrl"},
    });
}

// The first part present follows "?" and the next one "&", so a body without a subject must start
// with "?". Only an empty string is left out: two spaces still give subject=%20%20. The address is
// trimmed, and a blank one is BadEmail, not Empty.
TEST(EncodePayload, EmailQueryOrder) {
    expect_cases({
        {"subject and body", Email{" ana@example.com ", "Hi there", "a&b"},
         "mailto:ana@example.com?subject=Hi%20there&body=a%26b"},
        {"body alone", Email{"ana@example.com", "", "x"}, "mailto:ana@example.com?body=x"},
        {"neither", Email{"ana@example.com", "", ""}, "mailto:ana@example.com"},
        {"spaces are content", Email{"ana@example.com", "  ", ""},
         "mailto:ana@example.com?subject=%20%20"},
        {"blank address", Email{"", "Hi", ""}, "!BadEmail"},
    });
}

// Spaces, brackets and hyphens leave the number and a leading plus stays. The message is neither
// trimmed nor escaped, so its own colon stands next to the separators. An empty message drops the
// second colon as well.
TEST(EncodePayload, PhoneAndSms) {
    expect_cases({
        {"tel", Phone{"+1 (555) 010-9999"}, "tel:+15550109999"},
        {"bad phone", Phone{"call me"}, "!BadPhone"},
        {"sms without message", Sms{"555 0100", ""}, "SMSTO:5550100"},
        {"sms message kept as typed", Sms{"5550100", " time: 10:30 "},
         "SMSTO:5550100: time: 10:30 "},
        {"sms bad number", Sms{"12", "hi"}, "!BadPhone"},
    });
}

// White space is only looked at to decide whether the text is blank; U+2028 counts as white space
// there. Otherwise the text goes out byte for byte, with its spaces and line break.
TEST(EncodePayload, TextIsKeptAsTyped) {
    expect_cases({
        {"untrimmed", Text{"  hello;\n"}, "  hello;\n"},
        {"blank", Text{"\u2028 \t"}, "!Empty"},
    });
}

TEST(EncodePayload, EventTimes) {
    // Title and start date are fixed, so a row differs only in its times and its end date. A blank
    // end date stands for the start date, which is why 10:00 to 9:00 is refused without one and
    // accepted with the next day.
    const auto timed = [](std::string start_time, std::string end_date, std::string end_time) {
        return Event{.title = "Party",
                     .start_date = "2025-03-07",
                     .start_time = start_time,
                     .end_date = end_date,
                     .end_time = end_time};
    };
    const std::string head = "BEGIN:VEVENT\r\nSUMMARY:Party\r\n";
    // Without an end time the event lasts an hour but doesn't cross midnight: 22:15 ends at 23:15,
    // while 23:30 would reach 00:30 and is held at 23:59. An end equal to the start is allowed. A
    // day that the month lacks, such as 30 February, is BadDate.
    expect_cases({
        {"one hour later", timed("7:30 pm", "", ""),
         head + "DTSTART:20250307T193000\r\nDTEND:20250307T203000\r\nEND:VEVENT"},
        {"late start ends at 23:59", timed("23:30", "", ""),
         head + "DTSTART:20250307T233000\r\nDTEND:20250307T235900\r\nEND:VEVENT"},
        {"22:15 ends 23:15", timed("22:15", "", ""),
         head + "DTSTART:20250307T221500\r\nDTEND:20250307T231500\r\nEND:VEVENT"},
        {"end before start", timed("10:00", "", "9:00"), "!EndBeforeStart"},
        {"end on a later day", timed("10:00", "2025-03-08", "9:00"),
         head + "DTSTART:20250307T100000\r\nDTEND:20250308T090000\r\nEND:VEVENT"},
        {"end equal to start", timed("10:00", "", "10:00"),
         head + "DTSTART:20250307T100000\r\nDTEND:20250307T100000\r\nEND:VEVENT"},
        {"bad start time", timed("25:00", "", ""), "!BadTime"},
        {"bad end time", timed("10:00", "", "later"), "!BadTime"},
        {"bad end date", timed("10:00", "2025-02-30", ""), "!BadDate"},
    });
}

TEST(EncodePayload, AllDayEndIsTheDayAfter) {
    // Leaving the start time blank makes the event an all-day one. The end time is then not read,
    // so "junk" causes no BadTime.
    const auto all_day = [](std::string start, std::string end) {
        return Event{.title = "Fair", .start_date = start, .end_date = end, .end_time = "junk"};
    };
    // Takes both dates as they appear in the output, without hyphens, with the end already moved
    // on by a day.
    const auto text = [](std::string start, std::string end) {
        return "BEGIN:VEVENT\r\nSUMMARY:Fair\r\nDTSTART;VALUE=DATE:" + start +
               "\r\nDTEND;VALUE=DATE:" + end + "\r\nEND:VEVENT";
    };
    // DTEND names the first day after the event, so 1 to 3 March is written as 20250301 and
    // 20250304. The February rows follow the leap year rule: 28 February leads to the 29th in
    // 2024, but to 1 March in 2023 and in 2100, a century year not divisible by 400.
    expect_cases({
        {"new year", all_day("2025-12-31", ""), text("20251231", "20260101")},
        {"leap february", all_day("2024-02-28", ""), text("20240228", "20240229")},
        {"leap day", all_day("2024-02-29", ""), text("20240229", "20240301")},
        {"common february", all_day("2023-02-28", ""), text("20230228", "20230301")},
        {"century", all_day("2100-02-28", ""), text("21000228", "21000301")},
        {"month end", all_day("2025-04-30", ""), text("20250430", "20250501")},
        {"several days", all_day("2025-03-01", "2025-03-03"), text("20250301", "20250304")},
        {"same day", all_day("2025-03-01", "2025-03-01"), text("20250301", "20250302")},
        {"end before start", all_day("2025-03-02", "2025-03-01"), "!EndBeforeStart"},
    });
}

// Checks run in the order blank field, date, time, so a row with several faults reports the
// earliest. Months and days of one digit are padded, which turns 2025-3-7 into 20250307. A CR LF
// pair in the note becomes one escaped line break, not two.
TEST(EncodePayload, EventFieldsAndErrorOrder) {
    expect_cases({
        {"place and note trimmed and escaped",
         Event{" Grand; opening ", " Shop, Main St ", "2025-3-7", "", "", "", " Bring\r\nfriends "},
         "BEGIN:VEVENT\r\nSUMMARY:Grand\\; opening\r\nDTSTART;VALUE=DATE:20250307\r\n"
         "DTEND;VALUE=DATE:20250308\r\nLOCATION:Shop\\, Main St\r\nDESCRIPTION:Bring\\nfriends\r\n"
         "END:VEVENT"},
        {"blank title before a bad date", Event{.title = " ", .start_date = "x"}, "!Empty"},
        {"blank start date", Event{.title = "T", .start_date = " "}, "!Empty"},
        {"bad date before a bad time", Event{.title = "T", .start_date = "x", .start_time = "y"},
         "!BadDate"},
    });
}

// Once a coordinate is filled in, the address is ignored, so a latitude alone is BadLocation even
// beside a good address. The numbers are checked but sent as typed after trimming: "+1e1" stays
// "%2B1e1" and doesn't become 10. The limits themselves are allowed, as -90 and 180 show.
TEST(EncodePayload, Location) {
    expect_cases({
        {"coordinates", Location{"ignored", " 45.5 ", "-122"}, map_link("45.5%2C-122")},
        {"exponent and plus", Location{"", "+1e1", "-.5"}, map_link("%2B1e1%2C-.5")},
        {"address", Location{" 1 Main St, Mobile ", "", ""}, map_link("1%20Main%20St%2C%20Mobile")},
        {"latitude out of range", Location{"", "91", "0"}, "!BadLocation"},
        {"edges are in range", Location{"", "-90", "180"}, map_link("-90%2C180")},
        {"latitude alone", Location{"Main St", "45", ""}, "!BadLocation"},
        {"not a number", Location{"", "nan", "0"}, "!BadLocation"},
        {"infinity", Location{"", "0", "inf"}, "!BadLocation"},
        {"two signs", Location{"", "+-5", "0"}, "!BadLocation"},
        {"trailing junk", Location{"", "5x", "0"}, "!BadLocation"},
        {"nothing", Location{" ", " ", " "}, "!Empty"},
    });
}

// The handle is checked before the amount, so a blank handle beside the amount "x" gives Empty.
// Amounts lose the dollar sign and thousands comma and get two decimals: "$1,234.5" becomes
// 1234.50. Venmo links carry no amount, so "lots" is not even an error there. The dollar sign of a
// Cash App handle is written back into the link.
TEST(EncodePayload, Payment) {
    expect_cases({
        {"paypal with amount", Payment{PaymentApp::PayPal, "paypal.me/Shop", "$1,234.5"},
         "https://paypal.me/Shop/1234.50"},
        {"paypal without amount", Payment{PaymentApp::PayPal, "@Shop", " "},
         "https://paypal.me/Shop"},
        {"venmo ignores the amount", Payment{PaymentApp::Venmo, "Shop", "lots"},
         "https://venmo.com/u/Shop"},
        {"cash app", Payment{PaymentApp::CashApp, "$Shop", "5"}, "https://cash.app/$Shop/5.00"},
        {"blank handle", Payment{PaymentApp::CashApp, " ", "x"}, "!Empty"},
        {"bad handle", Payment{PaymentApp::PayPal, "my shop", "5"}, "!BadHandle"},
        {"bad amount", Payment{PaymentApp::CashApp, "Shop", "-5"}, "!BadAmount"},
    });
}

// The cap applies to the finished text in bytes, not to the typed fields or to characters.
TEST(EncodePayload, ByteCapIsExactlyTwelveHundred) {
    EXPECT_EQ(encoded(Text{std::string(1200, 'a')}), std::string(1200, 'a'));
    EXPECT_EQ(encoded(Text{std::string(1201, 'a')}), "!TooLong");
    // "é" is two bytes: 600 of them are exactly 1200 bytes.
    std::string accents;
    // The fill constructor of std::string repeats a single char, so a two-byte character has to be
    // appended in a loop.
    for (int i = 0; i < 600; ++i)
        accents += "\u00E9";
    EXPECT_EQ(encoded(Text{accents}), accents);
    // One more ASCII byte makes 1201 bytes, though the text has only 601 characters.
    EXPECT_EQ(encoded(Text{accents + "a"}), "!TooLong");
    // Short fields that grow past the cap through escaping and percent-encoding.
    EXPECT_EQ(encoded(Email{"a@b.co", std::string(400, '&'), ""}), "!TooLong");
    // Each semicolon takes two bytes once escaped, so 600 of them fill 1200 bytes before the WIFI:
    // frame is added.
    EXPECT_EQ(encoded(Wifi{std::string(600, ';'), "", WifiSecurity::Open, false}), "!TooLong");
    // mailto:a@b.co?subject= is 22 bytes; 1178 more bytes fill the cap.
    EXPECT_EQ(encoded(Email{"a@b.co", std::string(1178, 'x'), ""}).size(), 1200u);
    // 22 bytes of prefix and 1179 of subject make 1201, one over the cap.
    EXPECT_EQ(encoded(Email{"a@b.co", std::string(1179, 'x'), ""}), "!TooLong");
}

TEST(EncodePayload, InvalidUtf8InEveryFieldOfEveryKindNeverCrashes) {
    // In order: a byte that can't start a character, a lead byte alone, a three-byte character cut
    // short, a surrogate, a value above U+10FFFF and an overlong slash. The last string also has
    // an at sign and a dot, which gives it the rough shape of an e-mail address.
    const std::vector<std::string> broken = {
        "\xFF", "\xC3", "a\xE2\x82", "\xED\xA0\x80x", "\xF4\x90\x80\x80", "\xC0\xAF@\xFE.\x80"};
    for (const std::string& b : broken) {
        // The same broken string goes into all text fields of a payload. The second Location
        // leaves the coordinates empty, so that the address is what gets encoded.
        const std::vector<Payload> payloads = {
            Link{b},
            Review{b},
            Wifi{b, b, WifiSecurity::Wpa, true},
            Wifi{b, b, WifiSecurity::Wep, false},
            Wifi{b, b, WifiSecurity::Open, false},
            Contact{b, b, b, b, b, b, b, b},
            Email{b, b, b},
            Phone{b},
            Sms{b, b},
            Text{b},
            Event{b, b, b, b, b, b, b},
            Location{b, b, b},
            Location{b, "", ""},
            Payment{PaymentApp::PayPal, b, b},
            Payment{PaymentApp::Venmo, b, b},
            Payment{PaymentApp::CashApp, b, b},
        };
        for (const Payload& payload : payloads) {
            const auto result = encode_payload(payload);
            // Either outcome is accepted, an error or a text; only a text has to keep to the cap.
            if (result) {
                EXPECT_LE(result->size(), MAX_PAYLOAD_BYTES);
            }
        }
    }
    // Broken bytes are passed on as they are and not replaced by U+FFFD.
    EXPECT_EQ(encoded(Text{"\xFF"}), "\xFF");
    EXPECT_EQ(encoded(Wifi{"\xFF", "", WifiSecurity::Open, false}), "WIFI:T:nopass;S:\xFF;;");
}

}  // namespace
}  // namespace zemlitra
