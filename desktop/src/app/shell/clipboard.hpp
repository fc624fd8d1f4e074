#pragma once

// The toolkit's text clipboard, served by the platform. A field drawn while a
// PasteLimit or a CopyFilter is alive has its pastes or copies pass through it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace zemlitra {

class TextClipboard {
  public:
    // Serves the current ImGui context until it goes.
    explicit TextClipboard(Platform& platform);
    ~TextClipboard();
    TextClipboard(const TextClipboard&) = delete;
    TextClipboard& operator=(const TextClipboard&) = delete;

  private:
    friend class PasteLimit;
    friend class CopyFilter;

    static const char* get_text(void* self);
    static void set_text(void* self, const char* text);

    Platform& platform_;
    std::string pasted_;  // what the last paste got, kept until the next
    std::optional<std::size_t> paste_limit_;
    bool paste_refused_ = false;
    std::function<std::string(std::string_view)> copy_filter_;
};

// While alive, a paste of more than `limit` bytes gives nothing.
class PasteLimit {
  public:
    PasteLimit(TextClipboard& clipboard, std::size_t limit);
    ~PasteLimit();
    PasteLimit(const PasteLimit&) = delete;
    PasteLimit& operator=(const PasteLimit&) = delete;

    // True when a paste was refused meanwhile.
    bool refused() const { return clipboard_.paste_refused_; }

  private:
    TextClipboard& clipboard_;
};

// While alive, a copy puts on the clipboard what `filter` makes of the text
// the field copied.
class CopyFilter {
  public:
    CopyFilter(TextClipboard& clipboard, std::function<std::string(std::string_view)> filter);
    ~CopyFilter();
    CopyFilter(const CopyFilter&) = delete;
    CopyFilter& operator=(const CopyFilter&) = delete;

  private:
    TextClipboard& clipboard_;
};

}  // namespace zemlitra
