/*
 * Opens the licences window in a headless app, resizes it to a wide and a narrow width, and checks
 * that two long passages are still drawn to their ends.
 */
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <string>

#include "desktop/headless_app.hpp"
#include "support/temp_dir.hpp"

namespace zemlitra {
namespace {

ImGuiWindow* licences_window() {
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        // Dear ImGui takes a window's identity from "###" onwards, so the visible title before it
        // may change without breaking this search.
        if (std::string(window->Name).ends_with("###licenses")) {
            return window;
        }
    }
    return nullptr;
}

TEST(LicensesWindow, LinesWrapAtTheWindowsWidth) {
    testing::TempDir dir;
    testing::HeadlessApp headless(dir.path());
    headless.frame_at(0.0);
    headless.app().licenses_open = true;
    headless.frame_at(1.0);
    ImGuiWindow* window = licences_window();
    ASSERT_NE(window, nullptr);
    // Glyphs beyond a window's edge are not drawn at all, so a line that
    // does not wrap loses its end.
    const std::string first_paragraph = testing::without_spaces(
        "Zemlitra is free software made by Tarnquill. This page lists its own licence and "
        "every outside component that the program links or carries inside it, with their "
        "licence texts.");
    // Compared without spaces, a passage matches wherever its lines happen to break.
    const std::string first_licence_line = testing::without_spaces(
        "Permission is hereby granted, free of charge, to any person obtaining a copy");
    for (const float width : {600.0f, 320.0f}) {
        ImGui::SetWindowSize(window, ImVec2(width, 760.0f));
        // The size is set between frames, so the window has to be drawn again before its text is
        // read at the new width.
        headless.frame_at(1.1);
        headless.frame_at(1.2);
        const std::string& drawn = headless.drawn_text();
        EXPECT_NE(drawn.find(first_paragraph), std::string::npos) << width;
        EXPECT_NE(drawn.find(first_licence_line), std::string::npos) << width;
    }
}

}  // namespace
}  // namespace zemlitra
