/*
 * Feeds pasted text to parse_batch and compares the rows it returns with tables of expected rows.
 * Actual and expected rows are first turned into strings of one form, so a single vector
 * comparison covers their number, order, line numbers, labels and results, and a mismatch prints
 * readable text. Most tests go through expect_cases; the row limit, the guess for a single value
 * and the small text helpers are checked directly.
 */
#include "zemlitra/batch_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/payload_print.hpp"

namespace zemlitra {
namespace {

// The shared form that the other two overloads end in. The brackets keep an empty label visible,
// as in "6 [] " followed by the result.
std::string describe(std::size_t line, std::string_view label, const std::string& result) {
    return std::to_string(line) + " [" + std::string(label) + "] " + result;
}

// The strings match only if value_or_error writes an error as "!" plus its name and a payload as
// PrintToString does, because the overload for Row builds its text that way.
std::string describe(const BatchRow& row) {
    return describe(row.line, row.label, value_or_error(row.result));
}

// The variant lets a table entry put a payload such as Link{...} or an error such as
// PayloadError::Empty in the same place.
struct Row {
    std::size_t line;
    std::string label;
    std::variant<Payload, PayloadError> result;
};

std::string describe(const Row& row) {
    // The leading "!" sets an error apart from the printed form of a payload.
    if (const auto* error = std::get_if<PayloadError>(&row.result))
        return describe(row.line, row.label, "!" + std::string(payload_error_name(*error)));
    return describe(row.line, row.label, testing::PrintToString(std::get<Payload>(row.result)));
}

std::vector<std::string> parsed(std::string_view text) {
    std::vector<std::string> out;
    for (const BatchRow& row : parse_batch(text))
        out.push_back(describe(row));
    return out;
}

std::vector<std::string> rows(const std::vector<Row>& expected) {
    std::vector<std::string> out;
    for (const Row& row : expected)
        out.push_back(describe(row));
    return out;
}

struct Case {
    const char* what;
    std::string text;
    std::vector<Row> expected;
};

// EXPECT_EQ rather than ASSERT_EQ lets the remaining cases run after a mismatch, and the name of
// the case says which one differed.
void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.text), rows(c.expected)) << c.what;
}

// The byte-order mark U+FEFF in UTF-8. Some cases put it twice in a row, and both copies must go
// before the first cell is read.
const std::string kBom = "\xEF\xBB\xBF";

// Blank input gives no rows at all, not a row with PayloadError::Empty.
TEST(ParseBatch, NothingToRead) {
    for (const std::string& text :
         {std::string(), kBom, kBom + kBom + "\n\r\n  \n", std::string(" \t ")})
        EXPECT_TRUE(parse_batch(text).empty()) << text;
}

TEST(ParseBatch, LinesAndRecords) {
    expect_cases({
        {"byte-order marks and CRLF",
         kBom + kBom + "https://a.example\r\nhttps://b.example\r\n",
         {{1, "a.example", Link{"https://a.example"}},
          {2, "b.example", Link{"https://b.example"}}}},
        {"blank lines keep their numbers",
         "\n\nfirst\n\n  \nsecond",
         {{3, "first", Text{"first"}}, {6, "second", Text{"second"}}}},
        {"a CR without LF stays and is trimmed", "a\rb\r", {{1, "a\rb", Text{"a\rb"}}}},
        {"quoted cell over two lines with doubled quotes",
         "Menu,\"Soup of the day:\n\"\"Tomato\"\"\"\nhttps://next.example\n",
         {{1, "Menu", Text{"Soup of the day:\n\"Tomato\""}},
          {3, "next.example", Link{"https://next.example"}}}},
        {"an unclosed quote keeps the rest in one cell",
         "Note,\"open\nstill open\nand more",
         {{1, "Note", Text{"open\nstill open\nand more"}}}},
    });
}

// Without a header only the first delimiter splits, and what follows is one value: "one,two" keeps
// its comma. A quote opens a quoted cell only while the cell is still blank, so the quotes around
// "hi" stay as text. Text after the closing quote is appended, which turns "ab"cd,x into abcd,x.
TEST(ParseBatch, Cells) {
    expect_cases({
        {"quote inside unquoted text",
         "Sign,Say \"hi\" now",
         {{1, "Sign", Text{"Say \"hi\" now"}}}},
        {"text after a closing quote joins the cell",
         "Sign,\"ab\"cd,x",
         {{1, "Sign", Text{"abcd,x"}}}},
        {"spaces inside the quotes are trimmed",
         "Sign,\"  padded  \"",
         {{1, "Sign", Text{"padded"}}}},
        {"blank text before a quote is dropped", "Sign,   \"a,b\"", {{1, "Sign", Text{"a,b"}}}},
        {"the rest keeps its delimiters", "Sign,one,two", {{1, "Sign", Text{"one,two"}}}},
    });
}

// A tab wins over the comma in "Dinner, late", and a comma wins over a semicolon even when the
// semicolon comes first. The choice is made from the first five records and then holds for the
// whole text: the semicolon in record 6 comes too late, so x;y stays one cell.
TEST(ParseBatch, Delimiters) {
    expect_cases({
        {"tab cells pasted from a web spreadsheet",
         "Lunch menu\thttps://cafe.example/lunch\nDinner, late\thttps://cafe.example/dinner\n",
         {{1, "Lunch menu", Link{"https://cafe.example/lunch"}},
          {2, "Dinner, late", Link{"https://cafe.example/dinner"}}}},
        {"semicolon export",
         "Caf\u00E9;https://cafe.example\r\nPrice list;12.50 EUR\r\n",
         {{1, "Caf\u00E9", Link{"https://cafe.example"}}, {2, "Price list", Text{"12.50 EUR"}}}},
        {"a comma anywhere in the sample beats a semicolon", "a;b,c", {{1, "a;b", Text{"c"}}}},
        {"only the first five records choose",
         "a\nb\nc\nd\ne\nx;y",
         {{1, "a", Text{"a"}},
          {2, "b", Text{"b"}},
          {3, "c", Text{"c"}},
          {4, "d", Text{"d"}},
          {5, "e", Text{"e"}},
          {6, "x;y", Text{"x;y"}}}},
    });
}

TEST(ParseBatch, RawWifiTextsWithSemicolons) {
    // The same network with its fields in two orders. The T, S, P order is read as Wifi; the other
    // stays Text with its bytes unchanged, so it is not rewritten into a different order.
    const std::string round_trip = "WIFI:T:WPA;S:Cafe;P:12345678;;";
    const std::string reordered = "WIFI:S:Cafe;T:WPA;P:12345678;;";
    // The semicolon after Guest splits the record, while those inside the Wi-Fi text do not.
    // Without a name cell the label is the network name for a Wifi payload and the text itself for
    // a Text one.
    expect_cases({
        {"name then Wi-Fi text",
         "Guest;" + round_trip + "\nStaff;" + reordered,
         {{1, "Guest", Wifi{"Cafe", "12345678", WifiSecurity::Wpa, false}},
          {2, "Staff", Text{reordered}}}},
        {"a column of raw Wi-Fi texts",
         round_trip + "\n" + reordered + "\n",
         {{1, "Cafe", Wifi{"Cafe", "12345678", WifiSecurity::Wpa, false}},
          {2, reordered, Text{reordered}}}},
        {"raw texts do not make ';' the delimiter",
         "a,b\nWIFI:T:nopass;S:Hall;;",
         {{1, "a", Text{"b"}}, {2, "Hall", Wifi{"Hall", "", WifiSecurity::Open, false}}}},
    });
}

TEST(ParseBatch, HeaderDetection) {
    expect_cases({
        {"a lone name alias is data",
         "Name\nhttps://a.example",
         {{1, "Name", Text{"Name"}}, {2, "a.example", Link{"https://a.example"}}}},
        {"two label aliases side by side are data", "Name,Title", {{1, "Name", Text{"Title"}}}},
        {"name beside link is a header",
         "Name,Link\nShop,https://a.example",
         {{2, "Shop", Link{"https://a.example"}}}},
        {"name beside an unknown column is a header",
         "Name,Notes\nShop,hello",
         {{2, "Shop", Text{"hello"}}}},
        {"capitals, padding, colons and parentheses",
         "NAME:, URL ,T\u00E9l\u00E9phone,(E-mail)\nShop,,555 0100 22,",
         {{2, "Shop", Phone{"555 0100 22"}}}},
        {"one known of four is data", "Name,a,b,c", {{1, "Name", Text{"a,b,c"}}}},
        {"two known of four is a header",
         "Name,Link,b,c\nShop,https://a.example,x,y",
         {{2, "Shop", Link{"https://a.example"}}}},
        {"a skipped record lets the next be a header",
         "Shop,\nName,Link\nA,https://a.example",
         {{3, "A", Link{"https://a.example"}}}},
        {"no header once a row exists",
         "x\nName,Link",
         {{1, "x", Text{"x"}}, {2, "Name", Text{"Link"}}}},
        {"Spanish header with accents and capitals",
         "NOMBRE;TEL\u00C9FONO;MENSAJE\r\nPanader\u00EDa;+34 600 000 000;\u00A1Hola!\r\n",
         {{2, "Panader\u00EDa", Sms{"+34 600 000 000", "\u00A1Hola!"}}}},
        {"French and Portuguese aliases",
         "\u00C9tiquette;R\u00E9seau;Mot de passe;S\u00E9curit\u00E9\nHall;Caf\u00E9;;\n",
         {{2, "Hall", Wifi{"Caf\u00E9", "", WifiSecurity::Open, false}}}},
        {"Portuguese aliases",
         "Tipo;Telefone;Senha\nphone;555 0100 99;x",
         {{2, "555 0100 99", Phone{"555 0100 99"}}}},
    });
}

// With no type given, the filled columns decide in an order: Wi-Fi goes before a link, a link
// before an email address. A phone number with a message becomes Sms and one alone becomes Phone.
TEST(ParseBatch, HeaderRowsPickTheirKind) {
    // Eleven columns, so a cell is placed by counting the commas before it: eight for Phone, nine
    // for Message, ten for Text.
    const std::string header =
        "Label,Type,Link,Wifi,Password,Security,Email,Subject,Phone,"
        "Message,Text\n";
    // A given type is not overruled by other columns: "wifi" with only a link filled is Empty, not
    // a Link. For Wi-Fi, blank security with a password means WPA, and WPA2 without a password
    // becomes Open, but WEP without a key is an error. In "A,,second," the Notes cell is blank, so
    // the text comes from More. A raw Wi-Fi text in Notes goes before the filled Link column.
    expect_cases({
        {"columns decide without a type",
         header + "W,,https://a.example,Cafe,12345678,,,,,,\n"
                  "L,,https://a.example,,,,a@b.example,,,,\n"
                  "E,,,,,,a@b.example,Hi,,Body,\n"
                  "S,,,,,,,,5550100,Hello,\n"
                  "P,,,,,,,,5550100,,\n"
                  "T,,,,,,,,,,Just text\n",
         {{2, "W", Wifi{"Cafe", "12345678", WifiSecurity::Wpa, false}},
          {3, "L", Link{"https://a.example"}},
          {4, "E", Email{"a@b.example", "Hi", "Body"}},
          {5, "S", Sms{"5550100", "Hello"}},
          {6, "P", Phone{"5550100"}},
          {7, "T", Text{"Just text"}}}},
        {"a type always wins",
         header + "a,TEXT,https://a.example,,,,,,,,\n"
                  "b,Review,,,,,,,,,https://g.example/r\n"
                  "c,wifi,https://a.example,,,,,,,,\n"
                  "d,Text Message,,,,,,,5550100,,\n"
                  "e,menu,,,,,,,,,\n"
                  "f,poster,,,,,,,,,words\n",
         {{2, "a", Text{"https://a.example"}},
          {3, "b", Review{"https://g.example/r"}},
          {4, "c", PayloadError::Empty},
          {5, "d", Sms{"5550100", ""}},
          {6, "e", PayloadError::Empty},
          {7, "f", Text{"words"}}}},
        {"Wi-Fi security",
         header + "a,,,N,12345,WEP,,,,,\n"
                  "b,,,N,,WPA2,,,,,\n"
                  "c,,,N,12345678,none,,,,,\n"
                  "d,,,N,12345678,,,,,,\n"
                  "e,,,N,,wep,,,,,\n"
                  "f,,,N,short,,,,,,\n",
         {{2, "a", Wifi{"N", "12345", WifiSecurity::Wep, false}},
          {3, "b", Wifi{"N", "", WifiSecurity::Open, false}},
          {4, "c", Wifi{"N", "12345678", WifiSecurity::Open, false}},
          {5, "d", Wifi{"N", "12345678", WifiSecurity::Wpa, false}},
          {6, "e", PayloadError::WepKeyLength},
          {7, "f", PayloadError::WifiPasswordTooShort}}},
        {"labels fall back to the summary; short records use their cells",
         "Name,Link\n,https://a.example/\nB\n",
         {{2, "a.example", Link{"https://a.example/"}}, {3, "B", PayloadError::Empty}}},
        {"the first unknown column holds text",
         "Name,Notes,More,Link\nA,,second,",
         {{2, "A", Text{"second"}}}},
        {"a raw text in any content column",
         "Name,Notes,Link\nA,WIFI:T:nopass;S:Hall;;,https://a.example",
         {{2, "A", Wifi{"Hall", "", WifiSecurity::Open, false}}}},
    });
}

// With two cells, the one that looks like a link or an address becomes the value and the other the
// label, whichever comes first; if neither does, the first is the label. A record with a label but
// no value is skipped here, whereas under a header it gives an Empty error. The 1300 characters
// are too long to encode, and their label is cut to 40.
TEST(ParseBatch, RowsWithoutHeader) {
    expect_cases({
        {"name and link in either order",
         "Shop,https://shop.example\nhttps://cafe.example,Cafe\nBar,bar.example/menu",
         {{1, "Shop", Link{"https://shop.example"}},
          {2, "Cafe", Link{"https://cafe.example"}},
          {3, "Bar", Link{"bar.example/menu"}}}},
        {"two plain words", "hello,world", {{1, "hello", Text{"world"}}}},
        {"empty first cell", ",https://a.example", {{1, "a.example", Link{"https://a.example"}}}},
        {"empty value is skipped", "Shop,\nShop,  ", {}},
        {"contact points",
         "Call,+1 (555) 010-0199\nMail,info@shop.example",
         {{1, "Call", Phone{"+1 (555) 010-0199"}},
          {2, "Mail", Email{"info@shop.example", "", ""}}}},
        {"a bad value carries its error",
         "Call,tel:abc\nmail@x.example,Bad\n" + std::string(1300, 'x'),
         {{1, "Call", Text{"tel:abc"}},
          {2, "Bad", Email{"mail@x.example", "", ""}},
          {3, std::string(40, 'x'), PayloadError::TooLong}}},
    });
}

TEST(ParseBatch, RealisticSpreadsheetExport) {
    const std::string csv = kBom +
                            "Name,Type,URL,Phone\r\n"
                            "\"Caf\u00E9 Menu (Main)\",url,https://cafe.example/menu,\r\n"
                            "\"Front desk, ground floor\",,,\"+1 555 010 0100\"\r\n"
                            "\"Specials\r\nof the week\",website,cafe.example/specials,\r\n"
                            ",,,\r\n";
    // The CRLF inside the quoted name comes out as a plain LF. The record of bare commas is not a
    // blank line: under a header it stays as a row with an empty label and an error, so the user
    // can see it.
    expect_cases({{"export",
                   csv,
                   {{2, "Caf\u00E9 Menu (Main)", Link{"https://cafe.example/menu"}},
                    {3, "Front desk, ground floor", Phone{"+1 555 010 0100"}},
                    {4, "Specials\nof the week", Link{"cafe.example/specials"}},
                    {6, "", PayloadError::Empty}}}});
}

TEST(ParseBatch, RowLimit) {
    std::string paste;
    for (int i = 1; i <= 600; ++i)
        paste += "Row " + std::to_string(i) + (i % 2 ? ",https://a.example\n" : ",tel:x\n");
    const std::vector<BatchRow> result = parse_batch(paste);
    ASSERT_EQ(result.size(), MAX_BATCH_ROWS);
    EXPECT_EQ(result.back().line, 500u);
    EXPECT_EQ(result.back().label, "Row 500");

    std::string errors = "Name,Link\n";
    for (int i = 0; i < 600; ++i)
        errors += "x,\n";
    const std::vector<BatchRow> error_rows = parse_batch(errors);
    ASSERT_EQ(error_rows.size(), MAX_BATCH_ROWS);
    EXPECT_FALSE(error_rows.back().result);
    EXPECT_EQ(error_rows.back().line, 501u);
}

TEST(GuessRowPayload, Kinds) {
    struct GuessCase {
        std::string text;
        Payload expected;
    };
    // Near misses stay Text: an address needs a name before the @ and a dot in its domain, and a
    // bare host needs a last part made of letters, which rules out 3.50 and shop.c0m. A path lets
    // menu/v1.2 through as a link. Five digits are too few for a phone number. A raw Wi-Fi text
    // with a lower-case prefix or a password that is too short also stays Text instead of giving
    // an error.
    const std::vector<GuessCase> cases = {
        {"  a@b.co  ", Email{"a@b.co", "", ""}},
        {"@shop.example", Text{"@shop.example"}},
        {"a@localhost", Text{"a@localhost"}},
        {"a b@c.d", Text{"a b@c.d"}},
        {"HTTPS://Example.com/x y", Link{"HTTPS://Example.com/x y"}},
        {"shop.example/menu.pdf", Link{"shop.example/menu.pdf"}},
        {"menu/v1.2", Link{"menu/v1.2"}},
        {"1.2.3", Text{"1.2.3"}},
        {"3.50", Text{"3.50"}},
        {"shop.c0m", Text{"shop.c0m"}},
        {"555 010 0199", Phone{"555 010 0199"}},
        {"+44 (20) 7946-0018", Phone{"+44 (20) 7946-0018"}},
        {"12345", Text{"12345"}},
        {"555-0199 ext", Text{"555-0199 ext"}},
        {"hello", Text{"hello"}},
        {"wifi:T:WPA;S:x;P:12345678;;", Text{"wifi:T:WPA;S:x;P:12345678;;"}},
        {"WIFI:T:WPA;S:x;P:12345678;;", Wifi{"x", "12345678", WifiSecurity::Wpa, false}},
        {"WIFI:T:WPA;S:x;P:short;;", Text{"WIFI:T:WPA;S:x;P:short;;"}},
        {"BEGIN:VCARD\nFN:A\nEND:VCARD", Text{"BEGIN:VCARD\nFN:A\nEND:VCARD"}},
    };
    for (const GuessCase& c : cases)
        EXPECT_EQ(guess_row_payload(c.text), c.expected) << c.text;
}

TEST(GuessRowPayload, ContactCardThatRoundTrips) {
    // Unlike the short card among the kinds above, this one has VERSION and N lines and CRLF line
    // ends, and it is read as a Contact.
    const std::string card =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nFN:Ann Lee\r\nTEL;TYPE=CELL:+15550100\r\n"
        "END:VCARD";
    Contact expected;
    expected.name = "Ann Lee";
    expected.phone = "+15550100";
    EXPECT_EQ(guess_row_payload(card), Payload(expected));
}

// The prefix is found in any case and the earliest one wins: in "a;wifi:S:x;begin:x" it starts at
// offset 2, after "a;". "WIFI" without its colon is not a start. A top-level label needs at least
// two letters, all ASCII, so two accented letters fail.
TEST(BatchHelpers, RawStartAndTopLevelLabels) {
    EXPECT_EQ(find_raw_payload_start("no raw text"), std::nullopt);
    EXPECT_EQ(find_raw_payload_start("a;wifi:S:x;begin:x"), 2u);
    EXPECT_EQ(find_raw_payload_start("x Begin:VCARD WIFI:"), 2u);
    EXPECT_EQ(find_raw_payload_start("WIFI"), std::nullopt);
    EXPECT_TRUE(is_tld_label("com"));
    EXPECT_TRUE(is_tld_label("IO"));
    EXPECT_FALSE(is_tld_label("a"));
    EXPECT_FALSE(is_tld_label("c0m"));
    EXPECT_FALSE(is_tld_label("\u00E9\u00E9"));
    EXPECT_FALSE(is_tld_label(""));
}

}  // namespace
}  // namespace zemlitra
