#pragma once

// A platform that answers from fields the test sets and records what the
// program asked of it.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/texture.hpp"
#include "platform/platform.hpp"

namespace zemlitra::testing {

// What the program passed to one save dialog.
struct SaveRequest {
    std::string default_name;
    FileFilter filter;
    std::optional<std::filesystem::path> start_dir;
};

class FakePlatform final : public Platform {
  public:
    std::optional<std::filesystem::path> open_answer;
    std::optional<std::filesystem::path> save_answer;
    std::vector<FileFilter> open_requests;
    std::vector<SaveRequest> save_requests;
    std::optional<Bitmap> clipboard;
    bool clipboard_fails = false;
    std::vector<std::string> clipboard_texts;  // put by the program, the last one on top
    std::optional<std::string> pasted_text;    // the clipboard's text for pastes
    std::vector<std::string> opened;
    SystemTheme theme = SystemTheme::Unknown;
    // The steady clock, which only the dialogs move on: each takes as long
    // as a person who waits that long in it.
    double clock = 0.0;
    double dialog_seconds = 0.0;

    std::optional<std::filesystem::path> open_file(const FileFilter& filter) override {
        open_requests.push_back(filter);
        clock += dialog_seconds;
        return open_answer;
    }
    std::optional<std::filesystem::path> save_file(
        std::string_view default_name, const FileFilter& filter,
        const std::optional<std::filesystem::path>& start_dir) override {
        save_requests.push_back({std::string(default_name), filter, start_dir});
        clock += dialog_seconds;
        return save_answer;
    }
    bool put_clipboard_image(const Bitmap& rgba) override {
        if (clipboard_fails) {
            return false;
        }
        clipboard = rgba;
        return true;
    }
    bool put_clipboard_text(std::string_view text) override {
        if (clipboard_fails) {
            return false;
        }
        clipboard_texts.emplace_back(text);
        return true;
    }
    std::optional<std::string> clipboard_text() override {
        return clipboard_fails ? std::nullopt : pasted_text;
    }
    std::optional<Bitmap> clipboard_image() override { return clipboard; }
    SystemTheme system_theme() override { return theme; }
    double steady_seconds() override { return clock; }
    void open_external(std::string_view target) override { opened.emplace_back(target); }
    void show_fatal_box(const char*, const std::string&) override {}
    void pump() override {}
    bool needs_pumping() const override { return false; }
};

// Hands out distinct ids, counts the live ones and keeps the width of every
// picture uploaded. With `keep_pixels` it holds a copy of each live picture,
// as a graphics driver that draws from main memory does.
class FakeTextures final : public TextureLoader {
  public:
    int live = 0;
    std::vector<std::uint32_t> upload_widths;
    bool keep_pixels = false;

    // Uploads of pictures of this width so far.
    long uploads_of_width(std::uint32_t width) const {
        return std::count(upload_widths.begin(), upload_widths.end(), width);
    }

    // The picture of a live texture, kept with `keep_pixels`.
    const Bitmap* picture(ImTextureID id) const {
        const auto found = pictures_.find(id);
        return found == pictures_.end() ? nullptr : &found->second;
    }

    ImTextureID upload(const Bitmap& rgba) override {
        ++live;
        upload_widths.push_back(rgba.width);
        const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(++next_));
        if (keep_pixels) {
            pictures_.emplace(id, rgba);
        }
        return id;
    }
    void release(ImTextureID id) override {
        --live;
        pictures_.erase(id);
    }

  private:
    std::uintptr_t next_ = 0;
    std::map<ImTextureID, Bitmap> pictures_;
};

}  // namespace zemlitra::testing
