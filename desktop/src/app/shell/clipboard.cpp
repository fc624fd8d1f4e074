/*
 * Connects ImGui's clipboard callbacks to the platform: the constructor registers two static
 * functions with this object as their user data, and the destructor takes them back. PasteLimit
 * and CopyFilter set fields of the clipboard while they live, and the callbacks read those fields
 * at each paste or copy.
 */
#include "app/shell/clipboard.hpp"

#include <imgui.h>

#include <utility>

namespace zemlitra {

TextClipboard::TextClipboard(Platform& platform) : platform_(platform) {
    ImGuiIO& io = ImGui::GetIO();
    io.GetClipboardTextFn = &TextClipboard::get_text;
    io.SetClipboardTextFn = &TextClipboard::set_text;
    io.ClipboardUserData = this;
}

TextClipboard::~TextClipboard() {
    // By now the context may be gone, or another clipboard may serve it; only a registration that
    // still points to this object is cleared.
    if (ImGui::GetCurrentContext() == nullptr || ImGui::GetIO().ClipboardUserData != this) {
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    io.GetClipboardTextFn = nullptr;
    io.SetClipboardTextFn = nullptr;
    io.ClipboardUserData = nullptr;
}

const char* TextClipboard::get_text(void* self) {
    auto& clipboard = *static_cast<TextClipboard*>(self);
    clipboard.pasted_ = clipboard.platform_.clipboard_text().value_or("");
    // Counted in bytes of UTF-8, not characters; a text of exactly the limit passes.
    if (clipboard.paste_limit_ && clipboard.pasted_.size() > *clipboard.paste_limit_) {
        clipboard.paste_refused_ = true;
        clipboard.pasted_.clear();
    }
    return clipboard.pasted_.c_str();
}

void TextClipboard::set_text(void* self, const char* text) {
    auto& clipboard = *static_cast<TextClipboard*>(self);
    if (clipboard.copy_filter_) {
        clipboard.platform_.put_clipboard_text(clipboard.copy_filter_(text));
    } else {
        clipboard.platform_.put_clipboard_text(text);
    }
}

PasteLimit::PasteLimit(TextClipboard& clipboard, std::size_t limit) : clipboard_(clipboard) {
    clipboard_.paste_limit_ = limit;
    // Each new limit starts without a refusal; the destructor leaves the flag as it is.
    clipboard_.paste_refused_ = false;
}

PasteLimit::~PasteLimit() {
    clipboard_.paste_limit_.reset();
}

CopyFilter::CopyFilter(TextClipboard& clipboard,
                       std::function<std::string(std::string_view)> filter)
    : clipboard_(clipboard) {
    clipboard_.copy_filter_ = std::move(filter);
}

CopyFilter::~CopyFilter() {
    clipboard_.copy_filter_ = nullptr;
}

}  // namespace zemlitra
