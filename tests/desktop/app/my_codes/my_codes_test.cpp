/*
 * Tests the list of saved codes through a headless app. A test sets the app's state directly,
 * draws frames, and sends clicks, typing or wheel turns to positions read back from the last drawn
 * frame; it then checks the state, the textures and the library file codes.json. Because positions
 * come from the last frame, state changed by hand has to be drawn once before its text can be
 * found or clicked. Saving follows opened_code: when it is set the card at that index is replaced,
 * and when it is empty a new card goes in at index 0.
 */
#include "app/my_codes/my_codes.hpp"

#include <gtest/gtest.h>

#include "app/make/export.hpp"
#include "app/shell/texts.hpp"
#include "desktop/app/make/fixture.hpp"
#include "support/files.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

// What is not passed in stays at the Design defaults, so two calls with the same arguments compare
// equal, which lets tests check a whole card against a fresh link(). With no name given, the first
// save has to make one.
Design link(std::string url, std::string name = "") {
    Design design;
    design.payload = Link{std::move(url)};
    design.name = std::move(name);
    return design;
}

// Eight cards whose first row ends, two and four cards wide, with a code
// that cannot render after one that can: a damaged logo, a text too long for
// any code, and a damaged logo again.
std::vector<Design> codes_some_without_thumbnail() {
    std::vector<Design> codes;
    for (int i = 0; i < 8; ++i) {
        codes.push_back(
            link("https://shop.example/" + std::to_string(i), "Card" + std::to_string(i)));
    }
    // With two cards a row, indexes 1, 3 and 7 end the first, second and fourth rows; with four a
    // row, 3 and 7 end both rows. The cards just before them, 0, 2 and 6, do render.
    codes[1].logo_png = Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    codes[3].payload = Text{std::string(5000, 'x')};
    codes[7].logo_png = codes[1].logo_png;
    return codes;
}

// The comparisons are strict, so boxes that only share an edge do not overlap: for spans 0 to 10
// and 10 to 20, 10 < 10 fails.
bool overlap(const ImVec2& a_min, const ImVec2& a_max, const ImVec2& b_min, const ImVec2& b_max) {
    return a_min.x < b_max.x && b_min.x < a_max.x && a_min.y < b_max.y && b_min.y < a_max.y;
}

// The edges count as inside, so a glyph that exactly touches its clip region still passes as
// whole.
bool inside(const ImVec2& point, const ImVec2& min, const ImVec2& max) {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// The card lookups here only read the last frame, while show_tab() and the Delete check draw new
// ones. Boxes and positions taken earlier may be stale after any call that draws.
class MyCodes : public testing::MakeTest {
  protected:
    // Reads the file afresh on each call, so it shows what was really written. A file that does
    // not parse fails the test and gives an empty list; EXPECT is used because gtest's ASSERT
    // macros work only in functions returning void.
    std::vector<Design> saved_codes() const {
        auto library = deserialize_library(testing::read_file(dir() / "codes.json"));
        EXPECT_TRUE(library);
        return library ? library->codes : std::vector<Design>{};
    }
    // Tells only that the file exists, so it can show that nothing was written only up to a test's
    // first save.
    bool library_written() const { return fs::exists(dir() / "codes.json"); }

    // Three saved codes, newest first, and the My codes tab shown.
    void three_codes() {
        // The list is assigned directly and nothing is saved, so codes.json does not exist yet.
        // Tests rely on that, and on the order: C is index 0, B is 1 and A is 2.
        app().codes = {link("https://c.example", "C"), link("https://b.example", "B"),
                       link("https://a.example", "A")};
        show_tab();
    }
    // Shows the tab and draws it until its thumbnails are done.
    void show_tab() {
        app().tab = Tab::MyCodes;
        // A repaint_after of 0 asks for another frame at once, which is how pending thumbnails
        // show. At least one frame is drawn, and the limit of 100 keeps an app that never settles
        // from hanging the run.
        for (int i = 0; i < 100 && next_frame().repaint_after == 0.0; ++i) {
        }
    }
    struct CardBox {
        ImVec2 min;
        ImVec2 max;
    };
    // The cards drawn in the last frame, their fill's fringe left out.
    std::vector<CardBox> card_boxes() const {
        std::vector<CardBox> boxes;
        for (const testing::DrawnShape& shape : headless_.drawn_shapes()) {
            // The mask drops alpha, so the test is on colour alone. The width limit and the window
            // name then leave out narrower white shapes and those drawn outside the scrolled list.
            const bool card_fill = shape.rgb == (IM_COL32(0xFF, 0xFF, 0xFF, 0) & ~IM_COL32_A_MASK);
            if (card_fill && shape.max.x - shape.min.x > 200.0f &&
                std::string_view(shape.window).find("codes_scroll") != std::string_view::npos) {
                // Each side moves in by one pixel: a fill from x 10 to 250 becomes 11 to 249.
                // Neighbours whose soft edges meet are therefore not reported as overlapping.
                boxes.push_back({ImVec2(shape.min.x + 1.0f, shape.min.y + 1.0f),
                                 ImVec2(shape.max.x - 1.0f, shape.max.y - 1.0f)});
            }
        }
        return boxes;
    }
    // The index of the code whose name is drawn in the box.
    std::optional<std::size_t> code_in(const CardBox& box) {
        // Matches by the drawn position of the name, so the codes on show need distinct names. A
        // box whose name was not drawn, for example because it is scrolled partly out, gives no
        // index.
        for (std::size_t i = 0; i < app().codes.size(); ++i) {
            const auto name = headless_.text_position(app().codes[i].name);
            if (name && inside(*name, box.min, box.max)) {
                return i;
            }
        }
        return std::nullopt;
    }
    // Where the card's Delete label begins, when it is drawn whole within the
    // region it is clipped to.
    std::optional<ImVec2> visible_delete_in(const CardBox& box) {
        const std::string_view label = tr(app().lang, TextKey::Delete);
        // The label is drawn once per card, so this walks its occurrences in turn and ends when
        // there is no k-th one. The check is on the label's first glyph: its top left corner must
        // lie in the box, and both its corners in the clip region.
        for (std::size_t k = 0;; ++k) {
            const auto glyph = headless_.first_glyph(label, k);
            if (!glyph) {
                return std::nullopt;
            }
            const ImVec2 clip_min(glyph->clip.x, glyph->clip.y);
            const ImVec2 clip_max(glyph->clip.z, glyph->clip.w);
            if (inside(glyph->min, box.min, box.max) && inside(glyph->min, clip_min, clip_max) &&
                inside(glyph->max, clip_min, clip_max)) {
                return glyph->min;
            }
        }
    }
    // No two cards of the last frame overlap, and Delete on each card that
    // shows whole opens the delete window of that card.
    void expect_cards_apart_and_each_delete_its_own() {
        const std::vector<CardBox> boxes = card_boxes();
        ASSERT_GE(boxes.size(), 4u);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            // Starting at a + 1 compares each pair once and never a box with itself; four boxes
            // make six pairs.
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                EXPECT_FALSE(overlap(boxes[a].min, boxes[a].max, boxes[b].min, boxes[b].max))
                    << "cards " << a << " and " << b << " drawn one over the other";
            }
        }
        std::size_t clicked = 0;
        for (const CardBox& box : boxes) {
            const auto code = code_in(box);
            const auto remove = visible_delete_in(box);
            // A card cut off by the edge of the list may lack a visible name or Delete label and
            // is skipped. The count at the end keeps the test from passing when too many are
            // skipped.
            if (!code || !remove) {
                continue;
            }
            // The small offset puts the pointer within the first letter instead of on its corner.
            headless_.click(ImVec2(remove->x + 2.0f, remove->y + 4.0f), later());
            EXPECT_EQ(app().delete_code_index, code) << "Delete on card " << *code;
            // Clearing the index closes the delete window, and the frame after it draws the cards
            // without it, so that the next box is looked up and clicked on the plain list.
            app().delete_code_index.reset();
            next_frame();
            ++clicked;
        }
        EXPECT_GE(clicked, 2u) << "a whole row of cards shows";
    }
    void save() { save_to_library(app(), later()); }
    // A running total that never goes back, so tests take a first reading and compare differences.
    // Textures of other widths are not counted.
    long thumbnails_made() const { return headless_.textures.uploads_of_width(180); }
    // The card's button, counted from the first card.
    [[nodiscard]] bool click_card_button(TextKey key, std::size_t card) {
        // Works because each card draws the label once, in card order. It looks for the English
        // label, so the app must be in English, and an open delete window adds further Delete
        // labels after those of the cards.
        return click(tr(Lang::En, key), card);
    }
};

TEST_F(MyCodes, ANewCodeIsNamedByItsSummaryAndLaterSavesUpdateIt) {
    app().design = link("https://shop.example/menu/");
    save();
    ASSERT_EQ(app().codes.size(), 1u);
    EXPECT_EQ(app().codes[0].name, "shop.example/menu");
    EXPECT_EQ(app().design.name, "shop.example/menu") << "the editor keeps the name";
    EXPECT_EQ(app().opened_code, 0u);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::Saved));
    EXPECT_EQ(saved_codes(), app().codes);

    // Added at the end, the older card leaves opened_code 0 pointing at the saved one. The size of
    // two after the save then proves that no card was added.
    app().codes.push_back(link("https://older.example", "Older"));
    app().design.style.fg = Rgb{0x0B, 0x4F, 0x3A};
    save();
    ASSERT_EQ(app().codes.size(), 2u);
    EXPECT_EQ(app().codes[0].style.fg, (Rgb{0x0B, 0x4F, 0x3A})) << "the same card";

    app().design.name = " \t";
    // Without an opened code the save inserts a card, taking the count from two to three, and the
    // blank name is filled from the link's summary as for a first save.
    app().opened_code.reset();
    save();
    EXPECT_EQ(app().codes[0].name, "shop.example/menu") << "a blank name is replaced too";
    EXPECT_EQ(app().codes.size(), 3u);
}

TEST_F(MyCodes, OpeningTheThirdCardAndSavingReplacesItInPlace) {
    three_codes();
    // Set beforehand so that the check below can tell that opening the code cleared it.
    app().wording_edited = true;
    ASSERT_TRUE(click_card_button(TextKey::Open, 2));
    EXPECT_EQ(app().tab, Tab::Make);
    EXPECT_EQ(app().design, app().codes[2]);
    EXPECT_EQ(app().opened_code, 2u);
    EXPECT_FALSE(app().wording_edited) << "the wording follows the opened code";
    EXPECT_FALSE(library_written()) << "opening saves nothing";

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
    // std::get throws if the click did not switch the payload to text, so this line also checks
    // the change of kind.
    std::get<Text>(app().design.payload).text = "Fresh bread";
    save();
    ASSERT_EQ(app().codes.size(), 4u);
    EXPECT_EQ(app().codes[0].payload, Payload(Text{"Fresh bread"}));
    // The new card at index 0 pushed B from index 1 to 2.
    EXPECT_EQ(app().codes[2], link("https://b.example", "B")) << "the opened card is unchanged";
}

TEST_F(MyCodes, DeletingTheOpenedCardMakesTheNextSaveANewCard) {
    three_codes();
    open_code(app(), 1);
    app().delete_code_index = 1;
    ASSERT_TRUE(delete_chosen_code(app()));
    EXPECT_FALSE(app().opened_code);
    // The editor still holds B after its card is gone. With opened_code cleared, the save puts it
    // in front of the remaining C and A.
    save();
    ASSERT_EQ(app().codes.size(), 3u);
    EXPECT_EQ(app().codes[0], app().design);
    EXPECT_EQ(app().codes[1].name, "C");
    EXPECT_EQ(app().codes[2].name, "A");
}

TEST_F(MyCodes, DeletingACardAboveTheOpenedOneMovesItsIndex) {
    three_codes();
    open_code(app(), 2);
    // Removing C turns C, B, A into B, A, so the opened A moves from index 2 to 1. An index left
    // at 2 would point past the end of the two cards.
    app().delete_code_index = 0;
    ASSERT_TRUE(delete_chosen_code(app()));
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
    // The click only sets the index; the window's texts can be found once another frame has drawn
    // it.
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
    // The thumbnail list is matched to the codes by index, so it has to shrink along with them.
    EXPECT_EQ(app().thumbnails.size(), 2u);
    EXPECT_EQ(saved_codes(), app().codes);
    EXPECT_EQ(app().codes[1].name, "A");

    app().delete_code_index = 7;
    EXPECT_FALSE(delete_chosen_code(app())) << "an index past the end removes nothing";
    EXPECT_EQ(app().codes.size(), 2u);
}

TEST_F(MyCodes, ANameIsWrittenOnceWhenItsFieldLosesFocus) {
    app().codes = {link("https://a.example", "Patio")};
    show_tab();
    const auto name = headless_.text_position("Patio");
    ASSERT_TRUE(name);
    headless_.click(ImVec2(name->x + 150.0f, name->y + 4.0f), later());  // after the text
    // The click landed past the end of the name, so typing appends: "Patio", then " door", then
    // "s". Each piece reaches the code in memory while the file stays unwritten.
    headless_.type(" door", later());
    headless_.type("s", later());
    EXPECT_EQ(app().codes[0].name, "Patio doors") << "the saved code changes at once";
    EXPECT_FALSE(library_written()) << "nothing is written while typing";
    headless_.click(ImVec2(900.0f, 700.0f), later());
    EXPECT_EQ(saved_codes().at(0).name, "Patio doors");
}

TEST_F(MyCodes, AnEmptyLibraryShowsOnlyItsSentence80PointsDown) {
    show_tab();
    const std::string_view sentence = tr(Lang::En, TextKey::NoSavedCodes);
    const auto at = headless_.text_position(sentence);
    ASSERT_TRUE(at);
    const auto settings = headless_.text_position("Settings");  // in the top bar
    ASSERT_TRUE(settings);
    // Measured from the top bar's text, so the upper limit leaves 100 points for the rest of the
    // bar and the sentence's own offset.
    EXPECT_GT(at->y, settings->y + 80.0f);
    EXPECT_LT(at->y, settings->y + 180.0f);
    EXPECT_FALSE(drawn(tr(Lang::En, TextKey::Open)));
    const float width = ImGui::CalcTextSize(sentence.data()).x;
    EXPECT_NEAR(at->x + width / 2.0f, 1180.0f / 2.0f, 20.0f) << "centred";
}

TEST_F(MyCodes, CardsShowKindNameAndButtons) {
    app().codes = {link("https://a.example", "Patio")};
    app().codes.push_back(Design{"Guests", Wifi{"Cafe", "coffee1234"}, Style{}, std::nullopt});
    show_tab();
    // The expected text has no spaces and runs through the card in drawing order, so it also fails
    // if another text is drawn between these parts.
    EXPECT_TRUE(drawn("LinkPatioOpenDelete"));
    EXPECT_TRUE(drawn("Wi-FiGuestsOpenDelete"));
}

TEST_F(MyCodes, AThumbnailIsRenderedOnceAndAgainOnlyWhenItsCodeChanges) {
    three_codes();
    const long after_first = thumbnails_made();
    ASSERT_EQ(app().thumbnails.size(), 3u);
    for (const auto& thumbnail : app().thumbnails) {
        ASSERT_TRUE(thumbnail && thumbnail->texture);
        EXPECT_EQ(thumbnail->texture->size().x, 180.0f);
    }
    // The key is the design in its compact serialized form, name included, so any change to what
    // is serialized makes the thumbnail out of date.
    std::string key;
    serialize_design_compact(app().codes[1], key);
    EXPECT_EQ(app().thumbnails[1]->key, key);

    next_frame();
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first) << "current thumbnails are reused";

    // One texture is made and one released when a thumbnail is replaced, so the live count has to
    // stay the same.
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
    app().tab = Tab::MyCodes;
    save();
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 2);
    const Bytes red = *prepare_logo_png(testing::square_png(64, Rgb{0xE0, 0x00, 0x00}));
    const Bytes blue = *prepare_logo_png(testing::square_png(64, Rgb{0x00, 0x00, 0xE0}));
    // Equal sizes matter here: a key that held only the logo's length would not see red turn to
    // blue.
    ASSERT_EQ(red.size(), blue.size());
    app().codes[0].logo_png = red;
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 3);
    app().design = app().codes[0];
    app().design.logo_png = blue;
    save();
    next_frame();
    EXPECT_EQ(thumbnails_made(), after_first + 4) << "the logo's bytes changed";
}

TEST_F(MyCodes, ACodeThatDoesNotRenderHasNoThumbnailUntilItChanges) {
    app().codes = {link("", "Broken"), link("https://a.example", "Fine")};
    show_tab();
    // An entry without a texture records that rendering was tried and failed for this key. That
    // differs from no entry at all, which means still to be made, and it stops the tab from asking
    // for frames forever.
    ASSERT_TRUE(app().thumbnails[0]);
    EXPECT_FALSE(app().thumbnails[0]->texture);
    EXPECT_TRUE(app().thumbnails[1]->texture);
    EXPECT_TRUE(drawn("LinkBrokenOpenDelete"));
    EXPECT_NE(next_frame().repaint_after, 0.0) << "the window does not keep redrawing";
    std::get<Link>(app().codes[0].payload).url = "https://b.example";
    next_frame();
    EXPECT_TRUE(app().thumbnails[0]->texture);
}

TEST_F(MyCodes, CardsNeverOverlapAndDeleteOpensForTheCardUnderThePointer) {
    for (const ImVec2 size : {ImVec2(720.0f, 520.0f), ImVec2(1180.0f, 780.0f)}) {
        for (int lang = 0; lang < kLangCount; ++lang) {
            SCOPED_TRACE(::testing::Message()
                         << size.x << " x " << size.y << ", language " << lang);
            headless_.set_display_size(size);
            app().lang = static_cast<Lang>(lang);
            // The list is renewed and its thumbnails dropped on each turn, so every size and
            // language starts with the thumbnails still to be made.
            app().codes = codes_some_without_thumbnail();
            app().thumbnails.clear();
            show_tab();
            next_frame();  // the scroll position within the new size
            expect_cards_apart_and_each_delete_its_own();
            headless_.scroll(ImVec2(size.x / 2.0f, size.y / 2.0f), -20.0f, later());
            show_tab();
            SCOPED_TRACE("scrolled to the end");
            expect_cards_apart_and_each_delete_its_own();
        }
    }
}

TEST_F(MyCodes, EachThumbnailIsTheCodeRenderedAt180Pixels) {
    Design rounded = link("https://a.example/rounded", "Rounded");
    rounded.style.dots = DotShape::Rounded;
    rounded.style.round_corners = true;
    Design transparent = link("https://a.example/clear", "Clear");
    transparent.style.bg = std::nullopt;
    transparent.style.dots = DotShape::Circle;
    Design logo = link("https://a.example/logo", "Logo");
    logo.logo_png = prepare_logo_png(testing::red_square_png(64)).value();
    logo.style.fg = Rgb{0x0B, 0x4F, 0x3A};
    const Design wifi{"Guests", Wifi{"Cafe", "coffee1234", WifiSecurity::Wpa, false}, Style{},
                      std::nullopt};
    const Design event{"Opening", Event{"Opening", "Main St", "2030-05-01", "18:00", "", "", ""},
                       Style{}, std::nullopt};
    // Must be set before show_tab() uploads the thumbnails, so that their pixels are there to
    // compare.
    headless_.textures.keep_pixels = true;
    app().codes = {rounded, transparent, logo, wifi, event};
    show_tab();
    for (std::size_t i = 0; i < app().codes.size(); ++i) {
        SCOPED_TRACE(app().codes[i].name);
        const auto& thumbnail = app().thumbnails[i];
        ASSERT_TRUE(thumbnail && thumbnail->texture);
        const Bitmap* shown = headless_.textures.picture(thumbnail->texture->id());
        ASSERT_NE(shown, nullptr);
        // The match is exact, pixel for pixel. Comparing inside EXPECT_TRUE keeps a failure from
        // printing the pictures.
        EXPECT_TRUE(*shown == render_design(app().codes[i], 180).value().image);
    }
}

// Simple codes, enough for many screens of cards.
std::vector<Design> many_links(int count) {
    // "N1" also begins "N10", so a lookup by name is clear only for a name such as "N0", which no
    // other name contains.
    std::vector<Design> codes;
    for (int i = 0; i < count; ++i) {
        codes.push_back(link("https://shop.example/" + std::to_string(i), "N" + std::to_string(i)));
    }
    return codes;
}

TEST_F(MyCodes, OnlyCardsNearTheViewGetThumbnailsAndFarOnesLetThemGo) {
    app().codes = many_links(300);
    show_tab();
    const ImVec2 over_grid(590.0f, 400.0f);
    // Both parts are needed: the entry may be missing for a card out of view, and an entry may
    // hold no texture when its code does not render.
    const auto made = [&](std::size_t i) {
        return app().thumbnails[i] && app().thumbnails[i]->texture;
    };
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(made(i)) << "card " << i << " is in view";
    }
    EXPECT_FALSE(app().thumbnails[100]) << "a card far below waits";
    EXPECT_LT(headless_.textures.live, 60);

    // A row at a time down to the end: each card comes into view.
    for (int row = 0; row < 80; ++row) {
        headless_.scroll(over_grid, -4.0f, later());
        show_tab();
    }
    EXPECT_TRUE(made(299)) << "the last card is in view";
    EXPECT_FALSE(app().thumbnails[0]) << "the first card, long out of view, let its go";
    EXPECT_LT(headless_.textures.live, 290) << "textures do not grow with the library";

    // Far more than the 320 notches scrolled down (80 times 4), so the list stops at its top.
    headless_.scroll(over_grid, 1000.0f, later());
    show_tab();
    EXPECT_TRUE(made(0)) << "back in view, made again";
}

TEST_F(MyCodes, ANameBeingTypedIsKeptWhenItsCardScrollsAway) {
    app().codes = many_links(100);
    show_tab();
    const auto name = headless_.text_position("N0");
    ASSERT_TRUE(name);
    headless_.click(ImVec2(name->x + 120.0f, name->y + 4.0f), later());
    headless_.type(" patio", later());
    headless_.scroll(ImVec2(590.0f, 400.0f), -60.0f, later());
    show_tab();
    EXPECT_FALSE(drawn("N0patio")) << "the card is out of view";
    // Typed while the card is out of view. The field must stay alive there, or these letters would
    // be lost and the name would end at "N0 patio".
    headless_.type(" doors", later());
    headless_.press_enter(later());
    next_frame();
    EXPECT_EQ(app().codes[0].name, "N0 patio doors");
    ASSERT_TRUE(library_written()) << "written when the field let go";
    EXPECT_EQ(saved_codes().at(0).name, "N0 patio doors");
}

TEST_F(MyCodes, SavingIntoALibraryThatCannotBeWrittenKeepsItsWarning) {
    const fs::path blocked = dir() / "blocked";
    // A plain file stands at the path given as the data folder, so no codes.json can be created
    // under it and the save has to fail.
    testing::write_file(blocked, "a file where the data folder should be");
    testing::HeadlessApp other(blocked);
    App& app = other.app();
    app.design = link("https://shop.example");
    save_to_library(app, 3.0);
    EXPECT_EQ(app.codes.size(), 1u) << "the list keeps the change";
    ASSERT_TRUE(app.toast);
    EXPECT_EQ(app.toast->text, tr(Lang::En, TextKey::CouldNotSave));
    EXPECT_EQ(app.toast->kind, ToastKind::Warning);
}

}  // namespace
}  // namespace zemlitra
