/*
 * Drives the batch tab in a headless window: text arrives through enter, a paste or typed keys, a
 * frame runs, and the tests then read the parsed rows, the toast and the drawn text. The fixture's
 * clock now_ is moved on within the call that sends an event, so events come in rising time order.
 * State in app() carries over from step to step within a test, which is why a toast is reset
 * before a second check.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "app/app.hpp"
#include "app/shell/card.hpp"
#include "app/shell/texts.hpp"
#include "app/shell/theme.hpp"
#include "app/tabs.hpp"
#include "desktop/app/batch/fixture.hpp"
#include "support/batch_work.hpp"

namespace zemlitra {
namespace {

using testing::table_rows;
using testing::without_spaces;

class BatchTab : public testing::BatchTest {
  protected:
    // A text that is not drawn records a failure but returns 0, so the test runs on. In the button
    // test that 0 has alpha 0 and reads as dimmed.
    ImU32 color_of(std::string_view text) const {
        const auto color = headless_.text_color(text);
        EXPECT_TRUE(color.has_value()) << text;
        return color.value_or(0);
    }
    // Clicks into the empty input box, on its hint.
    void focus_empty_box() {
        // The box must be empty first, because the text clicked next belongs to the sample rows
        // shown for empty input.
        enter("");
        // ASSERT_TRUE leaves just this helper when it fails. The calling test goes on, and its
        // later checks then fail as well.
        ASSERT_TRUE(headless_.click_text("Table 1,", now_ += 0.1));
    }
    void paste(std::string text) {
        headless_.platform.pasted_text = std::move(text);
        // The flag is Ctrl, making this Ctrl+V. One more frame follows before the caller looks at
        // the state.
        headless_.press_editing_key(ImGuiKey_V, true, now_ += 0.1);
        headless_.frame_at(now_ += 0.1);
    }
};

// Three rows of spreadsheet cells: a name, then a link.
const std::string kCells =
    "Table A\thttps://corner-cafe.example/a\nTable B\thttps://corner-cafe.example/b\n"
    "Table C\thttps://corner-cafe.example/c\n";

// The tab character has to survive the paste, since it is what divides label from link in these
// rows.
TEST_F(BatchTab, PastedCellsKeepTheirTabsAndGiveTheRowsOfTheSameTextAsAFile) {
    focus_empty_box();
    paste(kCells);
    EXPECT_EQ(app().batch_input, kCells);
    ASSERT_EQ(app().batch_rows.size(), 3u);
    EXPECT_EQ(app().batch_rows[0].label, "Table A");
    EXPECT_EQ(*app().batch_rows[0].result, Payload(Link{"https://corner-cafe.example/a"}));
    EXPECT_TRUE(drawn("Codes ready: 3"));

    const auto rows = [this] {
        // Label, line number and payload are compared together, so a row that moved to another
        // line would also show. The result is dereferenced unchecked, so this suits input whose
        // rows are valid, as the three here are.
        std::vector<std::tuple<std::string, std::size_t, Payload>> rows;
        for (const BatchRow& row : app().batch_rows) {
            rows.emplace_back(row.label, row.line, *row.result);
        }
        return rows;
    };
    const auto pasted = rows();
    // Passes the same text through set_batch_text, then enters what that stored, so both routes
    // end in the same parse.
    set_batch_text(app(), kCells);
    enter(app().batch_input);
    EXPECT_EQ(rows(), pasted);
}

// In ImGui the Tab key usually moves the focus to the next widget. Here it has to stay in the box,
// or the link typed afterwards would be lost.
TEST_F(BatchTab, TheTabKeyTypesATabInTheBox) {
    focus_empty_box();
    headless_.type("Patio", now_ += 0.1);
    headless_.press_editing_key(ImGuiKey_Tab, false, now_ += 0.1);
    headless_.type("https://corner-cafe.example/patio", now_ += 0.1);
    headless_.frame_at(now_ += 0.1);
    EXPECT_EQ(app().batch_input, "Patio\thttps://corner-cafe.example/patio");
    ASSERT_EQ(app().batch_rows.size(), 1u);
    EXPECT_EQ(app().batch_rows[0].label, "Patio");
}

TEST_F(BatchTab, APasteLargerThanABatchFileGivesNothingButAToast) {
    focus_empty_box();
    std::string rows;
    // Stops at the first size above the limit. The cells are 114 bytes long, so the text ends up 1
    // to 114 bytes too large.
    while (rows.size() <= kMaxBatchFileBytes) {
        rows += kCells;
    }
    paste(rows);
    EXPECT_TRUE(app().batch_input.empty());
    ASSERT_TRUE(app().toast);
    EXPECT_EQ(app().toast->text, tr(Lang::En, TextKey::CannotUseFile));
    EXPECT_EQ(app().toast->kind, ToastKind::Warning);

    // Cleared so that the last check can see only a toast of the second paste. The box is still
    // empty and focused, so no new click is needed.
    app().toast.reset();
    rows.resize(kMaxBatchFileBytes);  // as large as a file may be
    paste(rows);
    EXPECT_EQ(app().batch_input.size(), kMaxBatchFileBytes);
    EXPECT_FALSE(app().toast);
}

TEST_F(BatchTab, EmptyInputShowsTheIntroAndTwoSampleRowsOfTheShopSite) {
    enter("");
    EXPECT_TRUE(drawn("Table 1, https://www.yourshop.com/t/1"));
    EXPECT_TRUE(drawn("Table 2, https://www.yourshop.com/t/2"));
    EXPECT_TRUE(drawn(tr(Lang::En, TextKey::BatchUsesMakeStyle)));
    const std::string intro = without_spaces(tr(Lang::En, TextKey::BatchIntro));
    const std::string& text = headless_.drawn_text();
    // Wrapped, so only its first words are one run of glyphs: the side
    // panel's hint and the central paragraph.
    const std::string start = intro.substr(0, 12);
    // The second search starts one character after the first hit, so it succeeds only if the words
    // are drawn twice.
    ASSERT_NE(text.find(start), std::string::npos);
    EXPECT_NE(text.find(start, text.find(start) + 1), std::string::npos);
    EXPECT_FALSE(drawn("Codes ready"));
}

TEST_F(BatchTab, BadgesCountTheRowsAndTheOutputButtonsNeedAValidRow) {
    struct Case {
        const char* input;
        int ready;
        int to_fix;
    };
    // The header line "name,email" is counted neither as ready nor as wrong: the second input has
    // three lines but two rows to correct. "Open 8 to 10" is no link, yet the row is ready.
    const Case cases[] = {
        {"Menu,https://cafe.example/menu\nHours,Open 8 to 10\n", 2, 0},
        {"name,email\nAnn,not-an-address\nBob,also wrong\n", 0, 2},
        {"name,email\nAnn,ann@cafe.example\nBob,wrong\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        enter(c.input);
        EXPECT_TRUE(drawn("Codes ready: " + std::to_string(c.ready)));
        // With a count of 0 the badge must be absent, not drawn with a zero.
        EXPECT_EQ(drawn("Rows that need a fix (skipped): " + std::to_string(c.to_fix)),
                  c.to_fix > 0);
        // Disabled buttons are drawn dimmed.
        const bool enabled = c.ready > 0;
        for (const TextKey key : {TextKey::SaveZip, TextKey::PrintSheetsPdf}) {
            // Shifts the alpha byte down to 0..255. Only full opacity counts as enabled.
            const ImU32 alpha = color_of(tr(Lang::En, key)) >> IM_COL32_A_SHIFT;
            EXPECT_EQ(alpha == 255, enabled) << static_cast<int>(key) << " alpha " << alpha;
        }
    }
}

TEST_F(BatchTab, SixHundredPastedRowsGiveFiveHundredAndListTheFirstThreeHundred) {
    ImGui::GetIO().DisplaySize = ImVec2(1180.0f, 14000.0f);
    enter(table_rows(600));
    EXPECT_EQ(app().batch_rows.size(), 500u);
    EXPECT_TRUE(drawn("Codes ready: 500"));
    EXPECT_TRUE(drawn("Line 300"));
    EXPECT_FALSE(drawn("Line 301"));
}

TEST_F(BatchTab, RowListCutsTextsToFortyEightCharactersInTheColoursOfTheOutcome) {
    // Wide enough that the long cells are not cut by the window's edge as well.
    ImGui::GetIO().DisplaySize = ImVec2(3000.0f, 780.0f);
    const std::string label(60, 'x');
    // 13 characters plus 60 make 73, so the cut at 48 keeps the host part and 35 of the p's.
    const std::string summary = "cafe.example/" + std::string(60, 'p');
    enter(label + ",https://" + summary + "\nname phone,12\n");
    // Each cut text is followed by the next cell's.
    EXPECT_TRUE(drawn("Line 1" + label.substr(0, 48) + "Link \xC2\xB7 " + summary.substr(0, 48) +
                      "Line 2"));
    EXPECT_EQ(color_of("Link \xC2\xB7 cafe"), ImGui::ColorConvertFloat4ToU32(ok_text_color()));
}

TEST_F(BatchTab, RowErrorsShowTheirTextInAmber) {
    enter("name,email\nAnn,not-an-address\n");
    const std::string error(tr(Lang::En, TextKey::BadEmail));
    EXPECT_TRUE(drawn("Line 2Ann" + error));
    EXPECT_EQ(color_of(error), ImGui::ColorConvertFloat4ToU32(warning_text_color()));
}

TEST_F(BatchTab, InputIsParsedOnlyWhileTheTabIsShown) {
    // The same text is entered twice, and just the tab differs, so the empty rows are down to the
    // hidden tab.
    app().tab = Tab::Make;
    enter("Menu,https://cafe.example/menu");
    EXPECT_TRUE(app().batch_rows.empty());
    app().tab = Tab::Batch;
    enter("Menu,https://cafe.example/menu");
    ASSERT_EQ(app().batch_rows.size(), 1u);
    EXPECT_EQ(app().batch_rows[0].label, "Menu");
    EXPECT_EQ(app().batch_parsed_text, app().batch_input);
}

TEST_F(BatchTab, ProgressBarReplacesTheButtonsWhileARunGoes) {
    enter(table_rows(40));
    // The future stays unready until the promise is given a value, which holds the run open
    // without a thread.
    std::promise<BatchOutcome> sender;
    app().batch_job =
        RunningBatch{sender.get_future(), std::make_shared<BatchCounter>(12), std::size_t{40}};
    const Frame frame = headless_.frame_at(now_ += 0.1);
    EXPECT_TRUE(drawn("Working\xE2\x80\xA6 12 / 40"));
    EXPECT_FALSE(drawn(tr(Lang::En, TextKey::SaveZip)));
    ASSERT_TRUE(frame.repaint_after.has_value());
    // The next frame must come within 0.1 seconds without user input, or the bar would stand
    // still.
    EXPECT_LE(*frame.repaint_after, 0.1);

    sender.set_value(std::filesystem::path("/tmp/tables.zip"));
    // This frame collects the outcome and clears the job. The buttons are looked for in the frame
    // after it.
    headless_.frame_at(now_ += 0.1);
    EXPECT_FALSE(app().batch_job.has_value());
    headless_.frame_at(now_ += 0.1);
    EXPECT_TRUE(drawn(tr(Lang::En, TextKey::SaveZip)));
}

}  // namespace
}  // namespace zemlitra
