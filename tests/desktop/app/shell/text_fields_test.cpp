/*
 * Types, pastes and copies in the text fields of a headless app and checks that every byte arrives
 * where the text goes: the payload, the encoded preview and the library file. Each test sets a
 * payload and draws a frame first, because a click is aimed at text already on screen. The click
 * puts the cursor at the end, so the expected result is the old text plus what was typed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/make/export.hpp"
#include "desktop/app/make/fixture.hpp"
#include "support/files.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

using testing::MakeTest;

// Every size of UTF-8 sequence, a scalar above U+FFFF among them.
constexpr const char* kSaved = "Coffee \xE2\x98\x95 and cake \xF0\x9F\x8D\xB0 \xF0\x9F\x98\x80";
// A single scalar above U+FFFF: four bytes in UTF-8, and two units in a 16-bit encoding.
constexpr const char* kGrinning = "\xF0\x9F\x98\x80";

class TextFields : public MakeTest {
  protected:
    // Clicks right of the field's text, which puts the cursor at its end.
    void click_after(std::string_view first_word) {
        const auto at = side_panel_position(first_word);
        // A fatal assertion in a helper leaves only the helper, so the test goes on and its own
        // checks fail too.
        ASSERT_TRUE(at) << first_word << " is not drawn";
        headless_.click(ImVec2(at->x + 330.0f, at->y + 4.0f), later());
    }
};

TEST_F(TextFields, EveryScalarSurvivesOneTypedCharacter) {
    // `text` picks the string that the field edits. It returns a reference into the app's payload,
    // so it is called after the typing.
    struct Field {
        const char* name;
        Payload payload;
        std::function<std::string&(Payload&)> text;
    };
    const Field fields[] = {
        {"plain text", Text{kSaved},
         [](Payload& p) -> std::string& { return std::get<Text>(p).text; }},
        {"web address", Link{kSaved},
         [](Payload& p) -> std::string& { return std::get<Link>(p).url; }},
        {"e-mail message", Email{"", "", kSaved},
         [](Payload& p) -> std::string& { return std::get<Email>(p).body; }},
        {"contact name", Contact{kSaved, "", "", "", "", "", "", ""},
         [](Payload& p) -> std::string& { return std::get<Contact>(p).name; }},
    };
    for (const Field& field : fields) {
        for (const std::string typed : {"!", kGrinning}) {
            SCOPED_TRACE(std::string(field.name) + " + " + typed);
            // Set anew each round, since the round before has added a character.
            app().design.payload = field.payload;
            next_frame();
            click_after("Coffee");
            headless_.type(typed, later());
            const std::string& text = field.text(app().design.payload);
            EXPECT_EQ(text, kSaved + typed);
            EXPECT_EQ(text.find('\0'), std::string::npos);
            // An active ImGui field edits a copy of its own, so it has to lose the focus before
            // another payload is put behind it.
            headless_.click(ImVec2(900.0f, 700.0f), later());  // out of the field
        }
    }
}

TEST_F(TextFields, PastedAndCopiedTextsKeepEveryScalar) {
    const std::string pasted = "Hi \xF0\x9F\x98\x80 \xE2\x98\x95";
    app().design.payload = Text{"Menu: "};
    next_frame();
    click_after("Menu:");
    // The platform's paste text must be in place before the key is pressed, as the paste reads it
    // then.
    platform().pasted_text = pasted;
    headless_.press_editing_key(ImGuiKey_V, true, later());
    EXPECT_EQ(std::get<Text>(app().design.payload).text, "Menu: " + pasted);

    // Selecting everything and copying needs the field to be still active from the click above.
    headless_.press_editing_key(ImGuiKey_A, true, later());
    headless_.press_editing_key(ImGuiKey_C, true, later());
    ASSERT_FALSE(platform().clipboard_texts.empty());
    EXPECT_EQ(platform().clipboard_texts.back(), "Menu: " + pasted);
}

TEST_F(TextFields, AnEditedSavedCodeReachesTheCodeAndTheLibraryWhole) {
    app().design.payload = Text{kSaved};
    // The code is saved once before the edit. The second save must replace it, which is why the
    // library below holds one code and not two.
    save_to_library(app(), later());
    next_frame();
    click_after("Coffee");
    headless_.type("!", later());
    // One more frame after the typing lets the preview catch up with the payload.
    next_frame();
    const std::string expected = kSaved + std::string("!");
    ASSERT_TRUE(app().preview && std::holds_alternative<PreviewCode>(*app().preview));
    EXPECT_EQ(std::get<PreviewCode>(*app().preview).code.encoded_text, expected);

    save_to_library(app(), later());
    const std::string saved = testing::read_file(dir() / "codes.json");
    EXPECT_NE(saved.find(expected), std::string::npos) << saved;
    // JSON writes a NUL as this escape, so the file's text is searched for the six characters.
    EXPECT_EQ(saved.find("\\u0000"), std::string::npos) << saved;
    const auto library = deserialize_library(saved);
    ASSERT_TRUE(library);
    ASSERT_EQ(library->codes.size(), 1u);
    EXPECT_EQ(std::get<Text>(library->codes[0].payload).text, expected);
}

// What a field of the old 16-bit toolkit left of kSaved after one edit.
const std::string kDamaged("Coffee \xE2\x98\x95 and cake \xEF\xBF\xBD \xEF\xBF\xBD!\0\0", 30);

TEST_F(TextFields, NulBytesOfAnOlderLibraryNeverReachAFieldOrACode) {
    app().design.payload = Text{kDamaged};
    next_frame();
    // The first 28 of the 30 bytes: the two NULs at the end go, while the replacement characters
    // stay, since the scalars they stand for cannot be recovered.
    const std::string kept = "Coffee \xE2\x98\x95 and cake \xEF\xBF\xBD \xEF\xBF\xBD!";
    EXPECT_EQ(std::get<Text>(app().design.payload).text, kept);
    click_after("Coffee");
    headless_.type("?", later());
    next_frame();
    EXPECT_EQ(std::get<Text>(app().design.payload).text, kept + "?");
    ASSERT_TRUE(app().preview && std::holds_alternative<PreviewCode>(*app().preview));
    EXPECT_EQ(std::get<PreviewCode>(*app().preview).code.encoded_text, kept + "?");

    app().codes = {Design{kDamaged, Link{"https://a.example"}, Style{}, std::nullopt}};
    app().tab = Tab::MyCodes;
    next_frame();
    EXPECT_EQ(app().codes[0].name, kept) << "a saved code's name field";

    // The length of 29 keeps the NUL inside the literal; without it the string would stop at
    // "Menu". The second line has no comma and is no web address, so it becomes a text payload
    // below.
    app().batch_input = std::string("Menu\0,https://a.example/menu\n", 29) + kDamaged;
    app().tab = Tab::Batch;
    next_frame();
    next_frame();
    EXPECT_EQ(app().batch_input.find('\0'), std::string::npos);
    // Fatal, because the rows are indexed right after it.
    ASSERT_EQ(app().batch_rows.size(), 2u);
    EXPECT_EQ(app().batch_rows[0].label, "Menu");
    EXPECT_EQ(*app().batch_rows[1].result, Payload(Text{kept}));
}

}  // namespace
}  // namespace zemlitra
