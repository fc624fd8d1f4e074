#pragma once

// The App driven frame by frame through ImGui with no renderer: the test
// chooses each frame's time and reads back the text that was drawn.

#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "desktop/fake_platform.hpp"

namespace zemlitra::testing {

// One glyph drawn in the last frame, with the box of its picture.
struct DrawnGlyph {
    ImWchar codepoint;
    ImVec2 min;
    ImVec2 max;
};

class HeadlessApp {
  public:
    explicit HeadlessApp(const std::filesystem::path& data_dir);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Runs one frame at `now` seconds (later than the last frame).
    Frame frame_at(double now);

    // The glyphs of the last frame in drawing order; spaces are not drawn.
    const std::string& drawn_text() const { return drawn_; }
    const std::vector<DrawnGlyph>& drawn_glyphs() const { return glyphs_; }

    App& app() { return *app_; }
    FakePlatform platform;
    FakeTextures textures;

  private:
    ImGuiContext* context_;
    double last_ = 0.0;
    std::string drawn_;
    std::vector<DrawnGlyph> glyphs_;
    std::unique_ptr<App> app_;
};

// The text without its spaces, as it shows in drawn_text().
std::string without_spaces(std::string_view text);

}  // namespace zemlitra::testing
