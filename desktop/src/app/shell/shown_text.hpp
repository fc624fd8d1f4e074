#pragma once

// A text laid out in lines for a read-only box, and the way back from what
// the box shows to the text: a selection copies exactly the bytes behind it,
// never the line feeds added at the wraps.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

class ShownText {
  public:
    // `lines` are consecutive views into `text` that cover it, as
    // wrapped_lines gives them. The lines are joined by line feeds; NUL shows
    // as U+2400 and each invalid sequence as U+FFFD.
    ShownText(std::string_view text, const std::vector<std::string_view>& lines);

    const std::string& shown() const { return shown_; }
    // The bytes of the text behind the shown scalars [first, last).
    std::string_view original(std::size_t first, std::size_t last) const;

  private:
    std::string_view text_;
    std::string shown_;
    // Per shown scalar, and one past the last: its offset in the text.
    std::vector<std::size_t> origin_;
};

}  // namespace zemlitra
