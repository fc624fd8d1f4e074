#pragma once

// The App driven frame by frame through ImGui with no renderer: the test
// chooses each frame's time and input and reads back the text that was drawn.

#include <imgui.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/keys.hpp"
#include "desktop/fake_platform.hpp"

namespace zemlitra::testing {

// What the user does in one frame.
struct FrameInput {
    bool ctrl = false;
    bool shift = false;
    std::vector<Key> keys;  // held down in this frame; all others are up
    std::vector<std::filesystem::path> dropped_files;
    std::optional<ImVec2> mouse;  // the pointer, when over the window
    bool mouse_down = false;
    std::string typed;  // characters typed in this frame
};

// Keys pressed together, with Ctrl and Shift held or not.
FrameInput key_press(std::vector<Key> keys, bool ctrl = true, bool shift = false);
FrameInput files_dropped(std::vector<std::filesystem::path> files);
FrameInput pointer_at(ImVec2 at, bool down = false);
FrameInput typed(std::string text);

class HeadlessApp {
  public:
    explicit HeadlessApp(const std::filesystem::path& data_dir);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Runs one frame at `now` seconds (later than the last frame).
    Frame frame_at(double now, const FrameInput& input = {});

    // A click, frame by frame 10 ms apart from `now`: the pointer arrives,
    // the button goes down, then up. Returns the time of the last frame.
    double click(double now, ImVec2 at);
    // A click on the middle of a drawn occurrence of the text, the first by
    // default.
    double click_text(double now, std::string_view text, std::size_t occurrence = 0);
    // Types the text one character a frame, 10 ms apart; returns the time of
    // the last frame.
    double type(double now, std::string_view text);

    // The glyphs of the last frame in drawing order; spaces are not drawn.
    const std::string& drawn_text() const { return drawn_; }
    bool shows(std::string_view text) const;
    // The middle of a drawn occurrence of the text (spaces left out).
    std::optional<ImVec2> text_centre(std::string_view text, std::size_t occurrence = 0) const;
    std::size_t occurrences(std::string_view text) const;

    App& app() { return *app_; }
    FakePlatform platform;
    FakeTextures textures;

    struct Glyph {
        std::size_t byte;  // where it starts in drawn_text()
        ImVec2 min;
        ImVec2 max;
    };

  private:
    ImGuiContext* context_;
    double last_ = 0.0;
    std::string drawn_;
    std::vector<Glyph> glyphs_;
    std::unique_ptr<App> app_;
};

// The text without its spaces, as it shows in drawn_text().
std::string without_spaces(std::string_view text);

}  // namespace zemlitra::testing
