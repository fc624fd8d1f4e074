/*
 * Checks the saved codes against three places that must agree: the list in memory, the design in
 * the editor with the index of the card it came from, and codes.json on disk. The tests set up the
 * list directly, then act by clicking drawn text or by calling the app's own functions. Clicks
 * look up text that a frame has drawn, so the tab has to be shown first. Thumbnails are checked by
 * counting texture uploads before and after a change. Each test starts with a data folder of its
 * own, so codes.json exists only once something has saved.
 */
#include "app/my_codes/my_codes.hpp"

#include <gtest/gtest.h>

#include "app/export.hpp"
#include "app/texts.hpp"
#include "desktop/make_fixture.hpp"
#include "support/files.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

// Leaves the style at its default and the logo unset, so that two calls with the same arguments
// compare equal. An empty name is what a save replaces by the summary.
Design link(std::string url, std::string name = "") {
    Design design;
    design.payload = Link{std::move(url)};
    design.name = std::move(name);
    return design;
}

class MyCodes : public testing::MakeTest {
  protected:
    // Reads the file back through the deserializer, so a comparison with the list in memory covers
    // the whole round trip. A file that does not parse fails the test but yields an empty list,
    // which lets the caller go on.
    std::vector<Design> saved_codes() const {
        auto library = deserialize_library(testing::read_file(dir() / "codes.json"));
        EXPECT_TRUE(library);
        return library ? library->codes : std::vector<Design>{};
    }
    bool library_written() const { return fs::exists(dir() / "codes.json"); }

    // Three saved codes, newest first, and the My codes tab shown.
    void three_codes() {
        // Put straight into the list without a save, so codes.json is still missing afterwards and
        // no card counts as opened.
        app().codes = {link("https://c.example", "C"), link("https://b.example", "B"),
                       link("https://a.example", "A")};
        show_tab();
    }
    // Setting the tab changes only state; the frame makes the thumbnails and draws the texts that
    // later clicks look for.
    void show_tab() {
        app().tab = Tab::MyCodes;
        next_frame();
    }
    // Draws no frame afterwards, so a test that looks at thumbnails or texts has to ask for one
    // itself.
    void save() { save_to_library(app(), later()); }
    // Thumbnails are told from other textures by their width of 180. The number is a running
    // total, so tests compare it with an earlier one.
    long thumbnails_made() const { return headless_.textures.uploads_of_width(180); }
    // The card's button, counted from the first card.
    [[nodiscard]] bool click_card_button(TextKey key, std::size_t card) {
        // Relies on each card drawing the label once, in card order: occurrence 2 is the third
        // card's button.
        return click(tr(Lang::En, key), card);
    }
};

TEST_F(MyCodes, ANewCodeIsNamedByItsSummaryAndLaterSavesUpdateIt) {
    // Without a name the summary is used, here the URL without its scheme and its last slash.
    app().design = link("https://shop.example/menu/");
    save();
    ASSERT_EQ(app().codes.size(), 1u);
    EXPECT_EQ(app().codes[0].name, "shop.example/menu");
    EXPECT_EQ(app().design.name, "shop.example/menu") << "the editor keeps the name";
    EXPECT_EQ(app().opened_code, 0u);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::Saved));
    EXPECT_EQ(saved_codes(), app().codes);

    // A second card behind the first tells an update from an insertion: the size stays 2 and the
    // card at index 0 changes.
    app().codes.push_back(link("https://older.example", "Older"));
    app().design.style.fg = Rgb{0x0B, 0x4F, 0x3A};
    save();
    ASSERT_EQ(app().codes.size(), 2u);
    EXPECT_EQ(app().codes[0].style.fg, (Rgb{0x0B, 0x4F, 0x3A})) << "the same card";

    app().design.name = " \t";
    // With no opened card the save adds one at the front, which makes three.
    app().opened_code.reset();
    save();
    EXPECT_EQ(app().codes[0].name, "shop.example/menu") << "a blank name is replaced too";
    EXPECT_EQ(app().codes.size(), 3u);
}

TEST_F(MyCodes, OpeningTheThirdCardAndSavingReplacesItInPlace) {
    three_codes();
    // Set beforehand, so that the false expected below can only come from opening the card.
    app().wording_edited = true;
    ASSERT_TRUE(click_card_button(TextKey::Open, 2));
    EXPECT_EQ(app().tab, Tab::Make);
    EXPECT_EQ(app().design, app().codes[2]);
    EXPECT_EQ(app().opened_code, 2u);
    EXPECT_FALSE(app().wording_edited) << "the wording follows the opened code";
    EXPECT_FALSE(library_written()) << "opening saves nothing";

    // The edit is made in the editor's copy; the save finds its card by the opened index 2 and
    // leaves C at the front.
    std::get<Link>(app().design.payload).url = "https://a.example/new";
    save();
    ASSERT_EQ(app().codes.size(), 3u);
    EXPECT_EQ(app().codes[2].payload, Payload(Link{"https://a.example/new"}));
    EXPECT_EQ(app().codes[0].name, "C");
}

TEST_F(MyCodes, SwitchingTheKindOfAnOpenedCodeMakesTheNextSaveANewCard) {
    three_codes();
    open_code(app(), 1);
    app().tab = Tab::Make;
    next_frame();
    ASSERT_TRUE(click("Plain text"));
    std::get<Text>(app().design.payload).text = "Fresh bread";
    save();
    ASSERT_EQ(app().codes.size(), 4u);
    EXPECT_EQ(app().codes[0].payload, Payload(Text{"Fresh bread"}));
    // The new card goes in at the front, so B moves from index 1 to 2.
    EXPECT_EQ(app().codes[2], link("https://b.example", "B")) << "the opened card is unchanged";
}

TEST_F(MyCodes, DeletingTheOpenedCardMakesTheNextSaveANewCard) {
    three_codes();
    open_code(app(), 1);
    app().delete_code_index = 1;
    ASSERT_TRUE(delete_chosen_code(app()));
    EXPECT_FALSE(app().opened_code);
    // The list is now C, A. The editor still holds B, which is added at the front and gives B, C,
    // A.
    save();
    ASSERT_EQ(app().codes.size(), 3u);
    EXPECT_EQ(app().codes[0], app().design);
    EXPECT_EQ(app().codes[1].name, "C");
    EXPECT_EQ(app().codes[2].name, "A");
}

TEST_F(MyCodes, DeletingACardAboveTheOpenedOneMovesItsIndex) {
    three_codes();
    open_code(app(), 2);
    app().delete_code_index = 0;
    ASSERT_TRUE(delete_chosen_code(app()));
    // Without C the list is B, A, so the opened A is at 1. An index left at 2 would point past the
    // end.
    EXPECT_EQ(app().opened_code, 1u);
    app().design.name = "A again";
    save();
    ASSERT_EQ(app().codes.size(), 2u);
    EXPECT_EQ(app().codes[1].name, "A again");
    EXPECT_EQ(app().codes[0].name, "B");

    open_code(app(), 0);
    app().delete_code_index = 1;
    ASSERT_TRUE(delete_chosen_code(app()));
    EXPECT_EQ(app().opened_code, 0u) << "a card below leaves it alone";
}

TEST_F(MyCodes, TheDeleteWindowRemovesOnDeleteAndSavesOnEitherButton) {
    three_codes();
    ASSERT_TRUE(click_card_button(TextKey::Delete, 1));
    EXPECT_EQ(app().delete_code_index, 1u);
    EXPECT_EQ(app().codes.size(), 3u) << "nothing is removed yet";
    // The window needs a frame of its own before its texts can be found.
    next_frame();
    EXPECT_TRUE(drawn(tr(Lang::En, TextKey::DeleteCodeQuestion)));
    ASSERT_TRUE(click(tr(Lang::En, TextKey::Cancel)));
    EXPECT_FALSE(app().delete_code_index);
    EXPECT_EQ(app().codes.size(), 3u);
    EXPECT_EQ(saved_codes().size(), 3u) << "Cancel saves the library all the same";

    ASSERT_TRUE(click_card_button(TextKey::Delete, 1));
    next_frame();
    // The window's title, its question and then its button follow the three
    // cards' buttons.
    ASSERT_TRUE(click(tr(Lang::En, TextKey::Delete), 5));
    EXPECT_FALSE(app().delete_code_index);
    ASSERT_EQ(app().codes.size(), 2u);
    // Thumbnails are matched to codes by index, so a removal has to shorten both lists.
    EXPECT_EQ(app().thumbnails.size(), 2u);
    EXPECT_EQ(saved_codes(), app().codes);
    EXPECT_EQ(app().codes[1].name, "A");

    // Set by hand, since no button leads to an index without a card.
    app().delete_code_index = 7;
    EXPECT_FALSE(delete_chosen_code(app())) << "an index past the end removes nothing";
    EXPECT_EQ(app().codes.size(), 2u);
}

TEST_F(MyCodes, ANameIsWrittenOnceWhenItsFieldLosesFocus) {
    app().codes = {link("https://a.example", "Patio")};
    show_tab();
    const auto name = headless_.text_position("Patio");
    ASSERT_TRUE(name);
    // The click lands right of the name but still in its field, so the caret goes to the end and
    // the typed text is appended.
    headless_.click(ImVec2(name->x + 150.0f, name->y + 4.0f), later());  // after the text
    headless_.type(" door", later());
    headless_.type("s", later());
    EXPECT_EQ(app().codes[0].name, "Patio doors") << "the saved code changes at once";
    EXPECT_FALSE(library_written()) << "nothing is written while typing";
    // A click elsewhere takes the focus from the field, and that is what writes the file.
    headless_.click(ImVec2(900.0f, 700.0f), later());
    EXPECT_EQ(saved_codes().at(0).name, "Patio doors");
}

TEST_F(MyCodes, AnEmptyLibraryShowsOnlyItsSentence80PointsDown) {
    show_tab();
    const std::string_view sentence = tr(Lang::En, TextKey::NoSavedCodes);
    const auto at = headless_.text_position(sentence);
    ASSERT_TRUE(at);
    // Measured from the top bar's text rather than from the window's edge, with 100 points of room
    // for the layout.
    const auto settings = headless_.text_position("Settings");  // in the top bar
    ASSERT_TRUE(settings);
    EXPECT_GT(at->y, settings->y + 80.0f);
    EXPECT_LT(at->y, settings->y + 180.0f);
    EXPECT_FALSE(drawn(tr(Lang::En, TextKey::Open)));
    // The position is the text's left edge, so half the width is added to get its middle, which
    // must lie within 20 points of 590.
    const float width = ImGui::CalcTextSize(sentence.data()).x;
    EXPECT_NEAR(at->x + width / 2.0f, 1180.0f / 2.0f, 20.0f) << "centred";
}

TEST_F(MyCodes, CardsShowKindNameAndButtons) {
    app().codes = {link("https://a.example", "Patio")};
    app().codes.push_back(Design{"Guests", Wifi{"Cafe", "coffee1234"}, Style{}, std::nullopt});
    show_tab();
    // Drawn text is compared without spaces, so one string checks the kind, the name and both
    // buttons, and their order as well.
    EXPECT_TRUE(drawn("LinkPatioOpenDelete"));
    EXPECT_TRUE(drawn("Wi-FiGuestsOpenDelete"));
}

TEST_F(MyCodes, AThumbnailIsRenderedOnceAndAgainOnlyWhenItsCodeChanges) {
    three_codes();
    const long after_first = thumbnails_made();
    ASSERT_EQ(app().thumbnails.size(), 3u);
    for (const auto& thumbnail : app().thumbnails) {
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->texture.size().x, 180.0f);
    }
    // The key is the whole design in compact form, so a change to any part it holds makes the
    // thumbnail out of date.
    std::string key;
    serialize_design_compact(app().codes[1], key);
    EXPECT_EQ(app().thumbnails[1]->key, key);

    next_frame();
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first) << "current thumbnails are reused";

    // One texture made and one released leave this count as it was; a leak would raise it by one.
    const int live = headless_.textures.live;
    app().codes[1].style.fg = Rgb{0x5A, 0x1D, 0x8A};
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 1);
    EXPECT_EQ(headless_.textures.live, live) << "the old texture is released";

    app().codes[2].name = "Renamed";
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 2) << "a rename changes the key";

    // Saving the opened code again as it is keeps its thumbnail; saving it
    // with another logo of the same size renders it again.
    open_code(app(), 0);
    // Opening a card switches to the Make tab, so the cards have to be brought back before
    // thumbnails are counted.
    app().tab = Tab::MyCodes;
    save();
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 2);
    const Bytes red = *prepare_logo_png(testing::square_png(64, Rgb{0xE0, 0x00, 0x00}));
    const Bytes blue = *prepare_logo_png(testing::square_png(64, Rgb{0x00, 0x00, 0xE0}));
    // Equal sizes prove that the logo's bytes, and not just its length, decide whether the
    // thumbnail is current.
    ASSERT_EQ(red.size(), blue.size());
    app().codes[0].logo_png = red;
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 3);
    // Card 0 is still the opened one, so this save replaces it with the blue logo instead of
    // adding a card.
    app().design = app().codes[0];
    app().design.logo_png = blue;
    save();
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 4) << "the logo's bytes changed";
}

TEST_F(MyCodes, ACodeThatDoesNotRenderHasNoThumbnailAndIsTriedAgain) {
    app().codes = {link("", "Broken"), link("https://a.example", "Fine")};
    show_tab();
    // The failed card keeps an empty entry, so the entry at index 1 still belongs to the second
    // card.
    EXPECT_FALSE(app().thumbnails[0]);
    EXPECT_TRUE(app().thumbnails[1]);
    EXPECT_TRUE(drawn("LinkBrokenOpenDelete"));
    std::get<Link>(app().codes[0].payload).url = "https://b.example";
    next_frame();
    EXPECT_TRUE(app().thumbnails[0]);
}

TEST_F(MyCodes, SavingIntoALibraryThatCannotBeWrittenKeepsItsWarning) {
    // A regular file in the folder's place makes writing fail even for root, whom missing
    // permissions would not stop.
    const fs::path blocked = dir() / "blocked";
    testing::write_file(blocked, "a file where the data folder should be");
    testing::HeadlessApp other(blocked);
    App& app = other.app();
    app.design = link("https://shop.example");
    save_to_library(app, 3.0);
    EXPECT_EQ(app.codes.size(), 1u) << "the list keeps the change";
    ASSERT_TRUE(app.toast);
    // The usual message about a successful save must not take the warning's place.
    EXPECT_EQ(app.toast->text, tr(Lang::En, TextKey::CouldNotSave));
    EXPECT_EQ(app.toast->kind, ToastKind::Warning);
}

}  // namespace
}  // namespace zemlitra
