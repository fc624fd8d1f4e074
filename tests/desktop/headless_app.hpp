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
#include "app/keys.hpp"
#include "desktop/fake_platform.hpp"

namespace zemlitra::testing {

// One glyph drawn in the last frame, with the box of its picture, the
// region it was clipped to and the window that drew it.
struct DrawnGlyph {
    ImWchar codepoint;
    ImVec2 min;
    ImVec2 max;
    ImU32 color;
    ImVec4 clip;  // left, top, right, bottom
    const char* window;
};

// A run of vertices of one colour drawn in the last frame, with the box
// around them: a filled shape, an outline or a picture.
struct DrawnShape {
    ImU32 rgb;  // the colour without its alpha
    ImTextureID texture;
    ImVec2 min;
    ImVec2 max;
    const char* window;
};

class HeadlessApp {
  public:
    explicit HeadlessApp(const std::filesystem::path& data_dir);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // The window's size from the next frame on (1180 x 780 at first).
    void set_display_size(ImVec2 size) { ImGui::GetIO().DisplaySize = size; }

    // Runs one frame at `now` seconds (later than the last frame).
    Frame frame_at(double now);

    // The glyphs of the last frame in drawing order; spaces are not drawn.
    const std::string& drawn_text() const { return drawn_; }
    const std::vector<DrawnGlyph>& drawn_glyphs() const { return glyphs_; }
    // Everything else that was drawn, in drawing order.
    const std::vector<DrawnShape>& drawn_shapes() const { return shapes_; }
    // Where the first glyph of the text (spaces left out) was drawn in the
    // last frame, at its `occurrence`-th appearance; none when not drawn.
    std::optional<ImVec2> text_position(std::string_view text, std::size_t occurrence = 0) const;
    // The colour of that glyph; none when not drawn.
    std::optional<ImU32> text_color(std::string_view text, std::size_t occurrence = 0) const;
    // That glyph itself; none when not drawn.
    std::optional<DrawnGlyph> first_glyph(std::string_view text, std::size_t occurrence = 0) const;

    // Input for the next frames. A click presses in one frame at `now` and
    // releases in a second one 0.05 s later; both frames run.
    void move_mouse(ImVec2 pos);
    void click(ImVec2 pos, double now);
    // Presses at `from`, moves to `to` and releases there, over three frames
    // 0.05 s apart from `now`.
    void drag(ImVec2 from, ImVec2 to, double now);
    // Clicks the drawn text; false when it is not drawn.
    [[nodiscard]] bool click_text(std::string_view text, double now, std::size_t occurrence = 0);
    // Types into the focused field during one frame at `now`.
    void type(std::string_view text, double now);
    // Presses and releases Enter over two frames from `now`.
    void press_enter(double now);
    // Presses and releases a key of text editing (Tab, A, C, V, X, End),
    // with Ctrl when asked, over two frames from `now`.
    void press_editing_key(ImGuiKey key, bool ctrl, double now);
    // Turns the mouse wheel over `pos` by `notches` (negative: down) during
    // one frame at `now`.
    void scroll(ImVec2 pos, float notches, double now);
    // Holds the keys down, Ctrl and Shift as asked and every other key up,
    // during one frame at `now`; they stay so until the next key input.
    Frame hold_keys(const std::vector<Key>& keys, bool ctrl, bool shift, double now);
    // Holds the keys in one frame at `now` and lets them and the modifiers go
    // in a second one 0.05 s later.
    void press_keys(const std::vector<Key>& keys, bool ctrl, bool shift, double now);
    // One frame at `now` in which the files were dropped on the window.
    Frame drop_files(std::vector<std::filesystem::path> files, double now);

    App& app() { return *app_; }
    FakePlatform platform;
    // Files dragged over the window in the frames that follow.
    bool files_hovering = false;
    // Off for benchmarks: the frames are then not read back.
    bool read_back_text = true;
    FakeTextures textures;

  private:
    Frame run_frame(double now, std::vector<std::filesystem::path> dropped);
    Fonts load_fonts();

    ImGuiContext* context_;
    double last_ = 0.0;
    std::size_t glyphs_loaded_ = 0;  // of noted_count()
    std::string drawn_;
    std::vector<DrawnGlyph> glyphs_;  // one per code point of drawn_
    std::vector<DrawnShape> shapes_;
    std::unique_ptr<App> app_;
};

// The text without its spaces, as it shows in drawn_text().
std::string without_spaces(std::string_view text);

}  // namespace zemlitra::testing
