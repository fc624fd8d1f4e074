#pragma once

// A platform that answers from fields the test sets and records what the
// program asked of it.

#include <string>
#include <vector>

#include "app/texture.hpp"
#include "platform/platform.hpp"

namespace zemlitra::testing {

class FakePlatform final : public Platform {
  public:
    struct SaveCall {
        std::string default_name;
        FileFilter filter;
        std::optional<std::filesystem::path> start_dir;
    };

    std::optional<std::filesystem::path> open_answer;
    std::optional<std::filesystem::path> save_answer;
    std::optional<Bitmap> clipboard;
    std::vector<std::string> clipboard_texts;
    bool clipboard_fails = false;
    std::vector<std::string> opened;
    std::vector<FileFilter> open_calls;
    std::vector<SaveCall> save_calls;
    SystemTheme theme = SystemTheme::Unknown;

    std::optional<std::filesystem::path> open_file(const FileFilter& filter) override {
        open_calls.push_back(filter);
        return open_answer;
    }
    std::optional<std::filesystem::path> save_file(
        std::string_view default_name, const FileFilter& filter,
        const std::optional<std::filesystem::path>& start_dir) override {
        save_calls.push_back({std::string(default_name), filter, start_dir});
        return save_answer;
    }
    bool put_clipboard_image(const Bitmap& rgba) override {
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
    std::optional<Bitmap> clipboard_image() override { return clipboard; }
    SystemTheme system_theme() override { return theme; }
    void open_external(std::string_view target) override { opened.emplace_back(target); }
    void show_fatal_box(const char*, const std::string&) override {}
    void pump() override {}
    bool needs_pumping() const override { return false; }
};

// Hands out distinct ids and counts the live ones and every upload.
class FakeTextures final : public TextureLoader {
  public:
    int live = 0;
    int uploads = 0;

    ImTextureID upload(const Bitmap&) override {
        ++live;
        ++uploads;
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(++next_));
    }
    void release(ImTextureID) override { --live; }

  private:
    std::uintptr_t next_ = 0;
};

}  // namespace zemlitra::testing
