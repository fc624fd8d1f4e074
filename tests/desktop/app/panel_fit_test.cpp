// Every tab and window in every language at the smallest window and at the
// usual one, in both looks, with the content that makes it widest: no text
// is cut at a side of the region it is drawn in, nothing reaches past the
// right edge of its panel, and what does not fit in height can be scrolled
// to.

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "desktop/app/make/fixture.hpp"
#include "desktop/headless_app.hpp"
#include "support/code_pictures.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/inspect.hpp"
#include "zemlitra/link_warnings.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

using testing::DrawnGlyph;
using testing::HeadlessApp;

// A glyph's picture may stand a fraction of a pixel outside its advance.
constexpr float kGlyphSlack = 1.0f;
constexpr float kSlack = 0.5f;
const ImVec2 kSizes[] = {ImVec2(720.0f, 520.0f), ImVec2(1180.0f, 780.0f)};
constexpr TextKey kExportKeys[] = {TextKey::SavePng,   TextKey::SaveSvg,       TextKey::SaveEps,
                                   TextKey::CopyImage, TextKey::SaveToMyCodes, TextKey::PrintIt};
constexpr const char* kLangCodes[kLangCount] = {"en", "es", "fr", "pt", "de"};
constexpr const char* kLongKitName = "Sommerkarte Terrasse und Biergarten am Fluss";
// Signs of risk enough for four warnings, in a link that still scans.
constexpr const char* kRiskyLink = "http://paypal.com-login.example@192.168.1.20/invoice.apk";

// The drawn line of text that holds the glyph, for the messages.
std::string line_of(const std::vector<DrawnGlyph>& glyphs, const DrawnGlyph& glyph) {
    std::string line;
    for (const DrawnGlyph& other : glyphs) {
        if (other.window == glyph.window && std::abs(other.min.y - glyph.min.y) < 3.0f) {
            append_utf8(line, other.codepoint);
        }
    }
    return line;
}

// The toolkit's multi-line text boxes are child windows of their own (the
// only ones that cannot move) that scroll their text themselves: sideways
// to the cursor, so the end of a line longer than the box may stand past
// its right edge. Their glyphs are checked all the same.
bool is_text_box(const ImGuiWindow& window) {
    constexpr ImGuiWindowFlags kTextBox = ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_NoMove;
    return (window.Flags & kTextBox) == kTextBox;
}

bool cut_at_a_side(const DrawnGlyph& glyph) {
    const ImGuiWindow* window = ImGui::FindWindowByName(glyph.window);
    const bool text_box = window != nullptr && is_text_box(*window);
    return (glyph.max.x > glyph.clip.z + kGlyphSlack && !text_box) ||
           glyph.min.x < glyph.clip.x - kGlyphSlack;
}

// What of the last frame does not fit, one line each. A glyph wholly
// outside its region is not drawn at all, and a button's label cut by its
// own frame is not read back; the item they belong to then reaches past its
// window's edge.
std::vector<std::string> misfits(const HeadlessApp& app) {
    std::vector<std::string> found;
    const std::vector<DrawnGlyph>& glyphs = app.drawn_glyphs();
    for (const DrawnGlyph& glyph : glyphs) {
        if (cut_at_a_side(glyph)) {
            found.push_back(std::string(glyph.window) + " cuts \"" + line_of(glyphs, glyph) + "\"");
        }
    }
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (!window->Active || is_text_box(*window)) {
            continue;
        }
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        if ((window->Flags & ImGuiWindowFlags_ChildWindow) == 0 &&
            (window->Pos.x < -kSlack || window->Pos.y < -kSlack ||
             window->Pos.x + window->Size.x > display.x + kSlack ||
             window->Pos.y + window->Size.y > display.y + kSlack)) {
            found.push_back(std::string(window->Name) + " leaves the window");
        }
        // Right: what shows of the window, inside its parent's; bottom: its
        // own, which its parent may have scrolled out of view.
        const ImVec2 reach = window->DC.CursorMaxPos;
        if (reach.x > window->InnerClipRect.Max.x + kSlack && !window->ScrollbarX) {
            found.push_back(std::string(window->Name) + " reaches past its right edge");
        }
        if (reach.y > window->InnerRect.Max.y + kSlack && !window->ScrollbarY) {
            found.push_back(std::string(window->Name) + " reaches below its bottom unscrolled");
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

// One App shown in every language, size and look in turn.
class Tour {
  public:
    explicit Tour(const std::function<void(App&)>& content) {
        app_.frame_at(0.0);
        content(app_.app());
    }

    // Calls check(where) for every language, size and look, after the
    // frames that settle the layout (a scroll bar shows a frame after it is
    // needed).
    template <class Check>
    void each(Check check) {
        for (int l = 0; l < kLangCount; ++l) {
            for (const ImVec2 size : kSizes) {
                for (const Theme theme : {Theme::Light, Theme::Dark}) {
                    app_.app().lang = static_cast<Lang>(l);
                    app_.app().theme = theme;
                    app_.set_display_size(size);
                    settle();
                    check(std::string(kLangCodes[l]) + " " +
                          std::to_string(static_cast<int>(size.x)) +
                          (theme == Theme::Dark ? " dark" : " light"));
                }
            }
        }
    }

    void expect_all_fits() {
        each([&](const std::string& where) { expect_fits(where); });
    }

    void expect_fits(const std::string& where) {
        const auto found = misfits(app_);
        EXPECT_TRUE(found.empty()) << where << joined(found);
    }

    // Turns the mouse wheel over the central panel (negative: down).
    void scroll(float notches) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        scroll_at(ImVec2(display.x - 100.0f, display.y / 2.0f), notches);
    }
    void scroll_at(ImVec2 pos, float notches) {
        app_.scroll(pos, notches, later());
        settle();
    }
    // Clicks the drawn text; false when it is not drawn.
    [[nodiscard]] bool click(TextKey key) {
        if (!app_.click_text(tr(app_.app().lang, key), later())) {
            return false;
        }
        settle();
        return true;
    }
    double later() { return now_ += 0.3; }

    bool shows(TextKey key) {
        return app_.drawn_text().find(testing::without_spaces(tr(app_.app().lang, key))) !=
               std::string::npos;
    }

    HeadlessApp& app() { return app_; }

  private:
    void settle() {
        for (int frame = 0; frame < 3; ++frame) {
            app_.frame_at(later());
        }
    }

    testing::TempDir temp_;
    HeadlessApp app_{temp_.path()};
    double now_ = 1.0;
};

Design saved_link(std::string url, std::string name) {
    Design design;
    design.payload = Link{std::move(url)};
    design.name = std::move(name);
    return design;
}

void with_kits(App& app) {
    app.kits = {BrandKit{"Sommer", {}, {}}, BrandKit{kLongKitName, {}, {}}};
}

// The Make tab of a risky link with a small margin, a logo and two kits.
void risky_code(App& app) {
    app.design.payload = Link{kRiskyLink};
    app.design.style.quiet_zone = 1;
    app.design.logo_png = testing::red_square_png(64);
    with_kits(app);
}

// The six buttons, scrolled to when the panel is too short for them.
void expect_export_row_shown(Tour& tour, const std::string& where) {
    tour.scroll(-40.0f);
    for (const TextKey key : kExportKeys) {
        EXPECT_TRUE(tour.shows(key)) << where << ": " << tr(Lang::En, key);
    }
    tour.expect_fits(where + " scrolled down");
    tour.scroll(40.0f);
}

TEST(PanelFit, MakeTabWithARiskyCodeFitsAndShowsItsExportRow) {
    Tour tour(risky_code);
    ASSERT_GE(url_warnings(kRiskyLink).size(), 4u);
    tour.each([&](const std::string& where) {
        tour.expect_fits(where);
        expect_export_row_shown(tour, where);
    });
}

TEST(PanelFit, MakeTabShowsItsWholeMessageAndExportRow) {
    Tour tour([](App& app) { app.design.payload = Link{"https://example.com/menu"}; });
    tour.each([&](const std::string& where) {
        tour.expect_fits(where);
        expect_export_row_shown(tour, where);
    });
    tour.app().app().design.payload = Link{};
    tour.each([&](const std::string& where) {
        EXPECT_TRUE(tour.shows(TextKey::FillInDetails)) << where;
        tour.expect_fits(where);
        expect_export_row_shown(tour, where + " (disabled)");
    });
}

TEST(PanelFit, EveryFormOfTheMakeTabFits) {
    for (std::size_t kind = 0; kind < kPayloadKindCount; ++kind) {
        Tour([&](App& app) {
            app.design.payload = empty_payload(static_cast<PayloadKind>(kind));
            with_kits(app);
        }).expect_all_fits();
    }
}

// How wide the texture was drawn in the last frame; 0 when it was not.
float drawn_width(ImTextureID texture) {
    const ImDrawData& data = *ImGui::GetDrawData();
    float left = FLT_MAX;
    float right = -FLT_MAX;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            for (unsigned i = 0; cmd.TextureId == texture && i < cmd.ElemCount; ++i) {
                const int index = list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
                const float x = list.VtxBuffer[static_cast<int>(cmd.VtxOffset) + index].pos.x;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right > left ? right - left : 0.0f;
}

TEST(PanelFit, PrintTabWithASheetFits) {
    Tour tour([](App& app) {
        app.design.payload = Link{"https://example.com/menu"};
        app.tab = Tab::Print;
    });
    tour.each([&](const std::string& where) {
        ASSERT_TRUE(tour.app().app().sheet_texture) << where;
        EXPECT_TRUE(tour.shows(TextKey::SavePdf)) << where;
        // A label cut at the panel's edge loses the glyphs past it.
        for (const TextKey key : {TextKey::Sign, TextKey::TableTent, TextKey::Flyers,
                                  TextKey::MiniSigns, TextKey::BusinessCards, TextKey::Stickers}) {
            EXPECT_TRUE(tour.shows(key)) << where << ": " << tr(Lang::En, key);
        }
        EXPECT_GE(drawn_width(tour.app().app().sheet_texture->id()),
                  ImGui::GetIO().DisplaySize.x / 3.0f - kSlack)
            << where << ": the sheet preview is narrower than a third of the window";
        tour.expect_fits(where);
    });
}

TEST(PanelFit, BatchTabWithRowsThatNeedAFixFits) {
    Tour tour([](App& app) {
        app.tab = Tab::Batch;
        app.batch_input =
            "name,url\n"
            "Table 1,https://corner-cafe.example/t/1\n"
            "Terrace by the river,not a web address\n"
            "Garden tables at the far end,https://corner-cafe.example/far\n"
            "Counter,\n";
    });
    tour.each([&](const std::string& where) {
        tour.expect_fits(where);
        tour.scroll(-40.0f);  // to the row list, when the results leave it no room
        EXPECT_TRUE(tour.shows(TextKey::BadUrl)) << where;
        tour.expect_fits(where + " scrolled down");
        tour.scroll(40.0f);
    });
}

// True when every glyph of the text drawn in the last frame is whole inside
// the region it is clipped to, and some is drawn.
bool wholly_shown(const HeadlessApp& app, std::string_view text) {
    const std::string wanted = testing::without_spaces(text);
    const std::size_t at = app.drawn_text().find(wanted);
    if (at == std::string::npos) {
        return false;
    }
    const std::size_t first = count_scalars(std::string_view(app.drawn_text()).substr(0, at));
    for (std::size_t i = first; i < first + count_scalars(wanted); ++i) {
        const DrawnGlyph& glyph = app.drawn_glyphs()[i];
        if (glyph.max.y > glyph.clip.w + kGlyphSlack || glyph.min.y < glyph.clip.y - kGlyphSlack) {
            return false;
        }
    }
    return true;
}

TEST(PanelFit, BatchOutputButtonsShowWithoutScrolling) {
    Tour tour([](App& app) {
        app.tab = Tab::Batch;
        app.batch_input =
            "Table 1,https://corner-cafe.example/t/1\n"
            "Terrace by the river,not a web address\n";
    });
    tour.each([&](const std::string& where) {
        for (const TextKey key : {TextKey::SaveZip, TextKey::PrintSheetsPdf}) {
            EXPECT_TRUE(wholly_shown(tour.app(), tr(tour.app().app().lang, key)))
                << where << ": " << tr(Lang::En, key);
        }
    });
}

TEST(PanelFit, ScanTabWithLongWarnedResultsFits) {
    Tour([](App& app) {
        scan_image(app, testing::code_picture(kRiskyLink, 300));
        app.scan_results.push_back(inspect("http://bit.ly/" + std::string(120, 'a') +
                                           "/menu-of-the-day-with-all-the-prices"));
        app.scan_results.push_back(inspect(
            "BEGIN:VCARD\nVERSION:3.0\nN:Oberholzer-Wainwright;Maximiliane\nORG:Konditorei und "
            "Kaffeehaus am Marktplatz GmbH\nEND:VCARD"));
    }).expect_all_fits();
    Tour([](App& app) {
        app.tab = Tab::Scan;
        app.scan_found_nothing = true;
    }).expect_all_fits();
}

TEST(PanelFit, MyCodesTabFitsWithAndWithoutCodes) {
    Tour([](App& app) {
        app.tab = Tab::MyCodes;
        app.codes = {saved_link("https://a.example", "Menu"),
                     saved_link("https://b.example", "Wi-Fi"),
                     saved_link("https://c.example", "Reviews")};
    }).expect_all_fits();
    Tour([](App& app) { app.tab = Tab::MyCodes; }).expect_all_fits();
}

TEST(PanelFit, TheDropHintStaysInsideTheOverlaysOutline) {
    constexpr float kInset = 16.0f;
    Tour tour([](App&) {});
    tour.app().files_hovering = true;
    tour.each([&](const std::string& where) {
        EXPECT_TRUE(tour.shows(TextKey::DropHint)) << where;
        const float right = ImGui::GetIO().DisplaySize.x - kInset;
        std::size_t on_overlay = 0;
        for (const DrawnGlyph& glyph : tour.app().drawn_glyphs()) {
            if (std::string_view(glyph.window) == "##Foreground") {
                ++on_overlay;
                EXPECT_GE(glyph.min.x, kInset) << where;
                EXPECT_LE(glyph.max.x, right) << where;
            }
        }
        EXPECT_GT(on_overlay, 0u) << where;
    });
}

// The hint of an unnamed code's name field shows whole, or cut short with
// "…" inside the field.
TEST(PanelFit, TheNameHintOfACardFitsItsField) {
    Tour tour([](App& app) {
        app.tab = Tab::MyCodes;
        app.codes = {saved_link("https://a.example", "")};
    });
    const std::string ellipsis = "\xE2\x80\xA6";
    tour.each([&](const std::string& where) {
        const std::string hint =
            testing::without_spaces(tr(tour.app().app().lang, TextKey::CodeNameHint));
        const std::string& drawn = tour.app().drawn_text();
        const std::size_t at = drawn.find(hint.substr(0, 4));
        ASSERT_NE(at, std::string::npos) << where;
        if (drawn.compare(at, hint.size(), hint) == 0) {
            return;
        }
        const std::size_t end = drawn.find(ellipsis, at);
        ASSERT_NE(end, std::string::npos) << where << ": the hint is cut without an ellipsis";
        EXPECT_TRUE(hint.starts_with(drawn.substr(at, end - at))) << where;
        const std::size_t glyph = count_scalars(std::string_view(drawn).substr(0, end));
        const DrawnGlyph& mark = tour.app().drawn_glyphs()[glyph];
        EXPECT_LE(mark.max.x, mark.clip.z + kGlyphSlack) << where;
    });
}

TEST(PanelFit, SettingsMenuFitsTheWindowAndScrollsToItsLastEntry) {
    Tour tour([](App&) {});
    tour.each([&](const std::string& where) {
        ASSERT_TRUE(tour.click(TextKey::Settings)) << where;
        tour.expect_fits(where);
        tour.scroll_at(ImVec2(ImGui::GetIO().DisplaySize.x - 150.0f, 200.0f), -40.0f);
        EXPECT_TRUE(tour.shows(TextKey::Licenses)) << where;
        tour.expect_fits(where + " scrolled down");
        tour.app().click(ImVec2(10.0f, ImGui::GetIO().DisplaySize.y - 10.0f), tour.later());
    });
}

TEST(PanelFit, InformationAndDeleteWindowsFit) {
    const std::function<void(App&)> windows[] = {
        [](App& app) { app.about_open = true; },
        [](App& app) { app.shortcuts_open = true; },
        [](App& app) { app.licenses_open = true; },
        [](App& app) {
            app.codes = {saved_link("https://a.example", "Menu")};
            app.delete_code_index = 0;
        },
        [](App& app) {
            const std::string name = kLongKitName;
            app.kits = {BrandKit{name + " " + name + " " + name, {}, {}}};
            app.delete_kit_index = 0;
        },
    };
    for (const auto& open : windows) {
        Tour([&](App& app) {
            app.tab = Tab::Scan;  // a panel that fits in any case
            open(app);
        }).expect_all_fits();
    }
}

}  // namespace
}  // namespace zemlitra
