/*
 * Tests the style card: colours, dot shapes, margin, brand kits and the logo. Clicks are used
 * where the drawn card matters, and direct calls to save_kit, apply_kit and add_logo where the
 * outcome or its time does. Results are looked up in the app's state, in the toast and in
 * codes.json, which saved() reads back from the test's directory. Position checks work on the
 * vertices and glyphs of the last frame, so a change of state needs a frame first, and a window
 * that has just opened needs two.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "app/make/export.hpp"
#include "app/make/make.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "desktop/app/make/fixture.hpp"
#include "desktop/log_capture.hpp"
#include "desktop/special_files.hpp"
#include "support/files.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kGreen{0x0B, 0x4F, 0x3A};

// A window tall enough to show the whole style card without scrolling.
class StyleTest : public testing::MakeTest {
  protected:
    StyleTest() {
        // The new size takes effect with the next frame, so one is run here before a test looks up
        // positions or clicks.
        ImGui::GetIO().DisplaySize = ImVec2(1180.0f, 1600.0f);
        next_frame();
    }

    // Parses the file anew on each call. Text that is no valid library is reported and replaced by
    // an empty Library, so the caller's comparison can go on without reading an optional that has
    // no value.
    Library saved() const {
        auto library = deserialize_library(testing::read_file(dir() / "codes.json"));
        EXPECT_TRUE(library);
        return library ? *library : Library{};
    }
    // This tells no more than that the file exists, so it can prove that nothing was saved just as
    // long as the test has not saved before.
    bool library_written() const { return fs::exists(dir() / "codes.json"); }

    // The last place where the text is drawn (buttons come after a window's
    // title of the same words).
    std::optional<ImVec2> last_position(std::string_view text) const {
        std::optional<ImVec2> last;
        // The loop has no upper bound of its own: it ends at the first index without a place. For
        // a text drawn twice, indexes 0 and 1 are found, 2 is not, and the place of 1 is returned.
        // A text that is not drawn gives nothing.
        for (std::size_t i = 0;; ++i) {
            const auto at = headless_.text_position(text, i);
            if (!at) {
                return last;
            }
            last = at;
        }
    }
    // A window that fits its content is drawn from its second frame on.
    void show_window() {
        next_frame();
        next_frame();
    }
    void click_last(std::string_view text) {
        const auto at = last_position(text);
        // ASSERT_TRUE leaves this helper but not the test that called it, so after a missing text
        // the test runs on without the click.
        ASSERT_TRUE(at) << text;
        headless_.click(ImVec2(at->x + 2.0f, at->y + 4.0f), later());
        next_frame();
    }

    static BrandKit kit(std::string name, Rgb fg, std::optional<Bytes> logo = std::nullopt) {
        Style style;
        style.fg = fg;
        return BrandKit{std::move(name), style, std::move(logo)};
    }
};

TEST_F(StyleTest, PresetsSetBothColoursAndMakeATransparentBackgroundOpaque) {
    // The settings a preset must leave alone are given values of their own, so that a preset which
    // resets them is noticed.
    Style style;
    style.bg = std::nullopt;
    style.dots = DotShape::Circle;
    style.round_corners = true;
    style.quiet_zone = 2;
    for (const ColorPreset& preset : kColorPresets) {
        Style changed = style;
        apply_preset(changed, preset);
        EXPECT_EQ(changed.fg, preset.fg);
        EXPECT_EQ(changed.bg, preset.bg);
        // With both colours put back, one comparison of the whole Style covers the remaining
        // fields, including any added later.
        changed.fg = style.fg;
        changed.bg = style.bg;
        EXPECT_EQ(changed, style) << "nothing else of the style changes";
    }
    // The loop compares the presets with their own table; these two lines pin the real values of
    // the third one.
    EXPECT_EQ(kColorPresets[2].fg, (Rgb{0x8A, 0x3C, 0x00}));
    EXPECT_EQ(kColorPresets[2].bg, (Rgb{0xFF, 0xF6, 0xE3}));
}

TEST_F(StyleTest, UntickingTransparentGivesWhiteWhateverTheColourWas) {
    // Transparent is stored as a background without a value. The first click therefore drops
    // 0x123456, and the second has no old colour to return to.
    app().design.style.bg = Rgb{0x12, 0x34, 0x56};
    next_frame();
    ASSERT_TRUE(click("Transparent"));
    EXPECT_FALSE(app().design.style.bg);
    ASSERT_TRUE(click("Transparent"));
    EXPECT_EQ(app().design.style.bg, (Rgb{0xFF, 0xFF, 0xFF}));
}

// The middle of the shapes drawn in the colour across the row at `y` in
// the side panel, in the last frame.
std::optional<ImVec2> colour_centre(ImU32 colour, float y) {
    // ImGui's draw data describes the last rendered frame and is good until the next one begins,
    // so call this after the frame in question.
    const ImDrawData& data = *ImGui::GetDrawData();
    ImVec2 min(FLT_MAX, FLT_MAX);
    ImVec2 max(-FLT_MAX, -FLT_MAX);
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawVert& vertex : data.CmdLists[l]->VtxBuffer) {
            // The packed colour must match exactly, alpha included. Matching vertices left of 428
            // and less than 20 points from `y` all go into one box, so two shapes of the same
            // colour in a row would give the middle between them. Vertices from x = 300 to 340
            // give 320.
            if (vertex.col == colour && vertex.pos.x < 428.0f &&
                std::abs(vertex.pos.y - y) < 20.0f) {
                min = ImVec2(std::min(min.x, vertex.pos.x), std::min(min.y, vertex.pos.y));
                max = ImVec2(std::max(max.x, vertex.pos.x), std::max(max.y, vertex.pos.y));
            }
        }
    }
    // The limits start the wrong way round, at FLT_MAX and -FLT_MAX, and stay so if no vertex
    // matched.
    if (min.x > max.x) {
        return std::nullopt;
    }
    return ImVec2((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f);
}

TEST_F(StyleTest, TheColourPickerSpeaksTheLanguageAndGivesBackTheColourItBeganWith) {
    app().lang = Lang::De;
    next_frame();
    const auto label = side_panel_position(tr(Lang::De, TextKey::CodeColor));
    ASSERT_TRUE(label);
    // This is the code colour the design starts with. Adding 8 points to the label's upper edge
    // aims at the middle of its row, where the swatch is.
    const auto swatch = colour_centre(IM_COL32(0x1B, 0x16, 0x3A, 0xFF), label->y + 8.0f);
    ASSERT_TRUE(swatch);
    headless_.click(*swatch, later());
    show_window();
    // ImGui's own picker writes "Current" and "Original"; the German words have to take their
    // place, not stand beside them.
    EXPECT_TRUE(drawn("Aktuell"));
    EXPECT_TRUE(drawn("Ursprünglich"));
    EXPECT_FALSE(drawn("Current"));
    EXPECT_FALSE(drawn("Original"));

    app().design.style.fg = Rgb{0xD0, 0x10, 0x10};  // as a drag in the picker would
    next_frame();
    // The swatch under the label brings back the colour of the moment the
    // picker opened.
    const auto original = last_position("Ursprünglich");
    ASSERT_TRUE(original);
    headless_.click(ImVec2(original->x + 20.0f, original->y + 40.0f), later());
    next_frame();
    // The colour that comes back is the one from before the picker opened, not the red that was
    // set while it was open.
    EXPECT_EQ(app().design.style.fg, (Rgb{0x1B, 0x16, 0x3A}));
}

TEST_F(StyleTest, TheCodeColoursSwatchHasAnEdgeInBothLooks) {
    for (const Theme theme : {Theme::Dark, Theme::Light}) {
        app().theme = theme;
        next_frame();
        next_frame();
        const auto label = side_panel_position("Code color");
        ASSERT_TRUE(label);
        const auto swatch = colour_centre(IM_COL32(0x1B, 0x16, 0x3A, 0xFF), label->y + 8.0f);
        // The edge's colour is asked for within the loop, after the theme was set, because it may
        // differ between the two looks.
        const auto edge =
            colour_centre(ImGui::ColorConvertFloat4ToU32(swatch_edge_color()), label->y + 8.0f);
        ASSERT_TRUE(swatch && edge);
        // Comparing the middles ties the edge to this swatch: a shape of the same colour elsewhere
        // in the row would shift the box by more than a point.
        EXPECT_NEAR(edge->x, swatch->x, 1.0f) << "the edge is around the swatch";
    }
}

TEST_F(StyleTest, TheMarginsValueStandsClearOfTheSlidersKnob) {
    const auto label = side_panel_position("Margin");
    ASSERT_TRUE(label);
    // The knob moves with the value, so it could cover the digit at a single position; each margin
    // is therefore drawn and measured.
    for (std::uint32_t margin = kMinMargin; margin <= kMaxMargin; ++margin) {
        app().design.style.quiet_zone = margin;
        next_frame();
        const std::string value = std::to_string(margin);
        std::optional<testing::DrawnGlyph> digit;
        for (const testing::DrawnGlyph& glyph : headless_.drawn_glyphs()) {
            // Margins run from 1 to 8, so the first character is the whole number. The limits on x
            // and y keep out the same digit drawn elsewhere in the window.
            if (glyph.codepoint == static_cast<ImWchar>(value[0]) && glyph.min.x < 428.0f &&
                std::abs(glyph.min.y - label->y) < 12.0f) {
                digit = glyph;
            }
        }
        ASSERT_TRUE(digit) << margin;
        const auto knob = colour_centre(ImGui::ColorConvertFloat4ToU32(kAccent), label->y + 8.0f);
        ASSERT_TRUE(knob) << margin;
        // The knob is at most 40 points wide around its middle.
        EXPECT_TRUE(digit->min.x > knob->x + 20.0f || digit->max.x < knob->x - 20.0f)
            << "value " << margin << " at " << digit->min.x << ", knob at " << knob->x;
    }
}

TEST_F(StyleTest, TheMarginSliderStopsAtOneAndEight) {
    const auto label = side_panel_position("Margin");
    ASSERT_TRUE(label);
    // The drag has to start on the slider: 250 lies within its width, and 6 points below the
    // label's upper edge is within its row.
    const ImVec2 slider(250.0f, label->y + 6.0f);
    // Both drags end far outside the window, so the slider's own limits set the result and not how
    // far the mouse went.
    headless_.drag(slider, ImVec2(-2000.0f, slider.y), later());
    EXPECT_EQ(app().design.style.quiet_zone, 1u);
    headless_.drag(slider, ImVec2(4000.0f, slider.y), later());
    EXPECT_EQ(app().design.style.quiet_zone, 8u);
}

TEST_F(StyleTest, DotShapesAndRoundedEyesAreChosenOnTheCard) {
    ASSERT_TRUE(click("Circles"));
    EXPECT_EQ(app().design.style.dots, DotShape::Circle);
    // One shape is held at a time, so Rounded takes the place of Circle. The corner squares are a
    // setting apart from it.
    ASSERT_TRUE(click("Rounded"));
    EXPECT_EQ(app().design.style.dots, DotShape::Rounded);
    ASSERT_TRUE(click("Rounded corner squares"));
    EXPECT_TRUE(app().design.style.round_corners);
}

TEST_F(StyleTest, SaveAsKitNamesAnUnnamedKitByItsNumberInTheLanguage) {
    // A name of nothing but spaces and tabs counts as no name, just like an empty one.
    const struct {
        Lang lang;
        std::string typed;
    } cases[] = {{Lang::En, ""}, {Lang::En, "  \t "}, {Lang::Es, ""}};
    for (const auto& c : cases) {
        app().lang = c.lang;
        // The kits are set back to two in each round, so the new one is number 3 every time.
        app().kits = {kit("Menu", kGreen), kit("Patio", kGreen)};
        app().kit_name = c.typed;
        next_frame();
        ASSERT_TRUE(click(tr(c.lang, TextKey::SaveAsKit)));
        ASSERT_EQ(app().kits.size(), 3u);
        EXPECT_EQ(app().kits[2].name, std::string(tr(c.lang, TextKey::BrandKit)) + " 3");
        EXPECT_EQ(app().kit_name, "");
        ASSERT_TRUE(app().toast);
        EXPECT_EQ(app().toast->text, tr(c.lang, TextKey::Saved));
        EXPECT_EQ(app().toast->kind, ToastKind::Success);
        EXPECT_EQ(saved().kits, app().kits);
    }
    // The loop takes its expected name from tr(); this line pins the actual words for the last
    // case, which is Spanish.
    EXPECT_EQ(app().kits[2].name, "Kit de marca 3");
}

TEST_F(StyleTest, AKitOfTheSameTrimmedNameIsReplacedInPlace) {
    app().kits = {kit("Menu", kGreen), kit("Patio", kGreen)};
    for (const char* typed : {"Menu", " Menu "}) {
        app().design.style.fg = Rgb{0x5A, 0x1D, 0x8A};
        app().design.logo_png = testing::red_square_png();
        // Set in each round, because saving a kit empties the field. " Menu " has to find the kit
        // stored as "Menu", take its place at index 0 and be stored without the spaces.
        app().kit_name = typed;
        save_kit(app(), later());
        ASSERT_EQ(app().kits.size(), 2u) << typed;
        EXPECT_EQ(app().kits[0].name, "Menu");
        EXPECT_EQ(app().kits[0].style, app().design.style);
        EXPECT_EQ(app().kits[0].logo_png, app().design.logo_png);
        EXPECT_EQ(app().kits[1].style.fg, kGreen) << "the other kit is left alone";
    }
    // A capital letter makes a different name, so this adds a third kit and replaces none.
    app().kit_name = "menu";
    save_kit(app(), later());
    EXPECT_EQ(app().kits.size(), 3u) << "names are compared byte for byte";
}

TEST_F(StyleTest, EnterInTheKitNameFieldSavesTheKit) {
    // Index 1 asks for the second place where these words are drawn. The click gives the field the
    // keyboard, which the typed text and Enter depend on.
    ASSERT_TRUE(click(tr(Lang::En, TextKey::KitName), 1));  // the field's hint
    headless_.type("Front door", later());
    headless_.press_enter(later());
    ASSERT_EQ(app().kits.size(), 1u);
    EXPECT_EQ(app().kits[0].name, "Front door");
    EXPECT_EQ(saved().kits.size(), 1u);
}

TEST_F(StyleTest, ApplyingAKitTakesItsWholeStyleAndItsLogoOrNone) {
    // The kit sets each part of the style, with no background at all, so a part that was not taken
    // over would show in the comparison.
    Style kit_style;
    kit_style.fg = kGreen;
    kit_style.bg = std::nullopt;
    kit_style.dots = DotShape::Rounded;
    kit_style.round_corners = true;
    kit_style.quiet_zone = 6;
    app().kits = {BrandKit{"Garden", kit_style, std::nullopt}};
    app().design.payload = Link{"https://shop.example/menu"};
    app().design.name = "Menu";
    app().design.logo_png = testing::red_square_png();
    next_frame();
    ASSERT_TRUE(click("Garden"));
    EXPECT_EQ(app().design.style, kit_style);
    EXPECT_FALSE(app().design.logo_png) << "a kit without a logo removes the logo";
    EXPECT_EQ(app().design.name, "Menu");
    EXPECT_EQ(app().design.payload, Payload(Link{"https://shop.example/menu"}));
    // Applying a kit changes the open design and not the list of kits, so there is nothing to
    // save.
    EXPECT_FALSE(library_written()) << "nothing of the library changed";

    // There is one kit, at index 0. Index 7 must be ignored and not read past the end of the list.
    apply_kit(app(), 7);
    EXPECT_EQ(app().design.style, kit_style) << "an index past the end does nothing";
}

TEST_F(StyleTest, DeleteWindowRemovesTheKitAndCancelRemovesNothingButBothSave) {
    app().kits = {kit("Menu", kGreen), kit("Patio", kGreen)};
    // Setting the index is what opens the window, and both buttons clear it again. It names a
    // place in kits and not a kit, so it has to be given anew after the list has changed.
    app().delete_kit_index = 0;
    show_window();
    EXPECT_TRUE(drawn("Brand kit: Menu"));
    click_last("Cancel");
    EXPECT_EQ(app().kits.size(), 2u);
    EXPECT_FALSE(app().delete_kit_index);
    EXPECT_EQ(saved().kits.size(), 2u) << "Cancel saves the library all the same";

    app().delete_kit_index = 0;
    show_window();
    click_last("Delete");
    // The later kit moves up: "Patio", which was at index 1, is now at index 0.
    ASSERT_EQ(app().kits.size(), 1u);
    EXPECT_EQ(app().kits[0].name, "Patio");
    EXPECT_FALSE(app().delete_kit_index);
    EXPECT_EQ(saved().kits, app().kits);
}

TEST_F(StyleTest, DeleteWindowOfAKitThatIsGoneStaysOpenUntilCancel) {
    app().kits = {kit("Menu", kGreen)};
    // Index 0 is the last one here, so 3 names no kit and the window's title has no name to show.
    app().delete_kit_index = 3;
    show_window();
    EXPECT_TRUE(drawn("Brand kit:"));
    click_last("Delete");
    EXPECT_EQ(app().kits.size(), 1u);
    // Delete finds nothing to remove, so it neither closes the window nor writes the file. Cancel
    // is the way out, and it saves the library as it does for a kit that exists.
    EXPECT_EQ(app().delete_kit_index, 3u);
    EXPECT_FALSE(library_written());
    click_last("Cancel");
    EXPECT_FALSE(app().delete_kit_index);
    EXPECT_TRUE(library_written());
}

TEST_F(StyleTest, TheKitsCrossOpensTheDeleteWindow) {
    app().kits = {kit("Menu", kGreen), kit("Patio", kGreen)};
    next_frame();
    const auto name = headless_.text_position("Patio");
    ASSERT_TRUE(name);
    // The "×" follows the name button, which is at least 150 points wide.
    const auto cross = headless_.text_position("\xC3\x97", 1);
    ASSERT_TRUE(cross);
    EXPECT_NEAR(cross->y, name->y, 2.0f);
    headless_.click(ImVec2(cross->x + 2.0f, cross->y + 4.0f), later());
    EXPECT_EQ(app().delete_kit_index, 1u);
}

class AddLogo : public StyleTest {};

TEST_F(AddLogo, APictureBecomesTheLogoAndANonPictureKeepsTheOldOne) {
    // The logo is kept in the form prepare_logo_png gives it and not as the file's own bytes, so
    // expected values go through the same function.
    const Bytes earlier = *prepare_logo_png(testing::red_square_png(16));
    app().design.logo_png = earlier;
    const fs::path text = dir() / "notes.png";
    // The ending suits the dialog's filter but the content is text: what is in the file decides,
    // not its name.
    testing::write_file(text, "not a picture at all");
    platform().open_answer = text;
    ASSERT_TRUE(click("Add logo…"));
    ASSERT_EQ(platform().open_requests.size(), 1u);
    EXPECT_EQ(platform().open_requests[0].name, "Image");
    EXPECT_EQ(platform().open_requests[0].extensions,
              (std::vector<std::string>{"png", "jpg", "jpeg"}));
    EXPECT_EQ(app().design.logo_png, earlier);
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::BadPicture));
    EXPECT_EQ(app().toast->kind, ToastKind::Warning);

    const double now = later();
    platform().open_answer = dir() / "missing.png";
    app().toast.reset();
    // Called directly with a known time, so that the toast's end can be checked: it stays for 6
    // seconds.
    add_logo(app(), now);
    ASSERT_TRUE(app().toast) << "a file that cannot be read";
    EXPECT_DOUBLE_EQ(app().toast->expires_at, now + 6.0);
    EXPECT_EQ(app().design.logo_png, earlier);

    const fs::path picture = dir() / "logo.png";
    testing::write_file(picture, testing::red_square_png(32));
    platform().open_answer = picture;
    // Cleared so that the check below means something: a picture that is accepted shows no toast.
    app().toast.reset();
    add_logo(app(), later());
    EXPECT_EQ(app().design.logo_png, *prepare_logo_png(testing::red_square_png(32)));
    EXPECT_FALSE(app().toast);
    EXPECT_FALSE(library_written());

    // An answer without a path is how the test platform plays a cancelled dialog. The logo from
    // the step before must stay.
    platform().open_answer.reset();
    add_logo(app(), later());
    EXPECT_EQ(app().design.logo_png, *prepare_logo_png(testing::red_square_png(32)))
        << "a cancelled dialog changes nothing";
}

TEST_F(AddLogo, WhatIsNotARegularFileIsRefusedAtOnceLoggedAndKeepsTheOldLogo) {
    const Bytes earlier = *prepare_logo_png(testing::red_square_png(16));
    app().design.logo_png = earlier;
    testing::LogCapture log;
    const testing::ReadAlarm alarm;
    for (const fs::path& path : testing::special_files(dir(), "png")) {
        // Without the reset, the toast of the path before could pass for that of this one.
        app().toast.reset();
        platform().open_answer = path;
        const double now = later();
        add_logo(app(), now);
        ASSERT_TRUE(app().toast) << path;
        EXPECT_EQ(app().toast->text, text(TextKey::BadPicture));
        EXPECT_DOUBLE_EQ(app().toast->expires_at, now + 6.0);
        EXPECT_EQ(app().design.logo_png, earlier);
        // The log gathers lines over the whole loop; the path in the message ties the line to the
        // file just tried.
        EXPECT_TRUE(log.logged("Zemlitra::app", spdlog::level::warn,
                               "open " + path.string() + ": Not a regular file"))
            << path;
    }
}

TEST_F(AddLogo, RemoveShowsOnlyWithALogoAndTakesItAway) {
    EXPECT_FALSE(drawn("Remove"));
    app().design.logo_png = *prepare_logo_png(testing::red_square_png(16));
    // The button appears with the logo, so a frame has to draw it before it can be clicked.
    next_frame();
    ASSERT_TRUE(click("Remove"));
    EXPECT_FALSE(app().design.logo_png);
}

}  // namespace
}  // namespace zemlitra
