#pragma once

// The App driven frame by frame through ImGui with no renderer: the test
// chooses each frame's time and reads back the text that was drawn.

#include <imgui.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "desktop/fake_platform.hpp"

namespace zemlitra::testing {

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

    // Where the first glyph of the first drawing of the text (spaces left
    // out) was drawn and in which colour; none when it was not drawn.
    struct DrawnGlyph {
        ImVec2 centre;
        ImU32 color;
    };
    std::optional<DrawnGlyph> find_drawn(std::string_view text) const;

    // Presses and releases the left button at the point over the frames at
    // `now` and a little later; returns the time of the last frame.
    double click(ImVec2 point, double now);

    App& app() { return *app_; }
    FakePlatform platform;
    FakeTextures textures;

  private:
    ImGuiContext* context_;
    double last_ = 0.0;
    std::string drawn_;
    std::vector<DrawnGlyph> glyphs_;  // one per scalar of drawn_
    std::unique_ptr<App> app_;
};

// The text without its spaces, as it shows in drawn_text().
std::string without_spaces(std::string_view text);

}  // namespace zemlitra::testing
