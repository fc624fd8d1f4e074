/*
 * Joins laid-out lines into one string and keeps a byte offset for each shown scalar, so that a
 * range of shown scalars can be cut from the source text, which is held as a view and must outlive
 * the object.
 */
#include "app/shell/shown_text.hpp"

#include <algorithm>

#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr char32_t kNulPicture = 0x2400;

}  // namespace

ShownText::ShownText(std::string_view text, const std::vector<std::string_view>& lines)
    : text_(text) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t start = static_cast<std::size_t>(lines[i].data() - text.data());
        if (i > 0) {
            // A line feed of the text, or none at a wrap.
            origin_.push_back(end);
            shown_ += '\n';
        }
        for_each_scalar(lines[i], [&](const DecodedScalar& decoded, std::size_t pos) {
            origin_.push_back(start + pos);
            if (decoded.valid && decoded.scalar != 0) {
                shown_.append(lines[i].substr(pos, decoded.length));
            } else {
                append_utf8(shown_, decoded.valid ? kNulPicture : decoded.scalar);
            }
        });
        end = start + lines[i].size();
    }
    origin_.push_back(end);
}

// "ab" wrapped after "a" has the offsets 0, 1, 1, 2, so selecting just the added line feed gives
// an empty view. Ranges past the end or reversed are clamped.
std::string_view ShownText::original(std::size_t first, std::size_t last) const {
    const std::size_t count = origin_.size() - 1;
    first = std::min(first, count);
    last = std::clamp(last, first, count);
    return text_.substr(origin_[first], origin_[last] - origin_[first]);
}

}  // namespace zemlitra
