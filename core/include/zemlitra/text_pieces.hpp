#pragma once

// Shared helpers of text pieces: splitting, replacing and UTF-8 boundaries.

#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {

// The pieces of the text between any of the separator bytes; n separators
// give n + 1 pieces.
inline std::vector<std::string_view> split_pieces(std::string_view text,
                                                  std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

inline std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;
         start = found + from.size()) {
        out.append(text.substr(start, found - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

// True when no UTF-8 sequence is cut at byte `pos`.
inline bool is_char_boundary(std::string_view text, std::size_t pos) {
    return pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

}  // namespace zemlitra
