/*
 * Splits a text into numeric, alphanumeric and byte segments that take the fewest bits in a QR
 * code of the given version. It keeps, character by character, the cheapest cost of ending in each
 * mode, then follows the recorded predecessors back from the cheapest end. Neighbouring characters
 * of equal mode finally become one segment. The tables are indexed by the numeric value of
 * SegmentMode, so they depend on its values being 0, 1 and 2 in the order numeric, alphanumeric,
 * byte.
 */
#include <array>
#include <cstddef>
#include <limits>

#include "zemlitra/qr.hpp"

namespace zemlitra {

namespace {

constexpr std::size_t kModeCount = 3;
// Half the maximum, so that adding a header and a character cost cannot wrap round to a small
// value.
constexpr std::uint32_t kUnreachable = std::numeric_limits<std::uint32_t>::max() / 2;

// Costs are counted in sixths of a bit so that numeric (10 bits per 3
// digits) and alphanumeric (11 bits per 2 characters) characters are whole.
constexpr std::array<std::uint32_t, kModeCount> kCharacterCost = {20, 33, 48};

bool is_alphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '$' || c == '%' ||
           c == '*' || c == '+' || c == '-' || c == '.' || c == '/' || c == ':';
}

bool encodable(SegmentMode mode, char c) {
    switch (mode) {
        case SegmentMode::Numeric:
            return c >= '0' && c <= '9';
        case SegmentMode::Alphanumeric:
            return is_alphanumeric(c);
        case SegmentMode::Byte:
            return true;
    }
    return false;
}

std::uint32_t count_field_bits(SegmentMode mode, std::uint32_t version) {
    // The width of the count field changes at versions 10 and 27: numeric takes 10 bits in version
    // 9 and 12 in version 10.
    const std::size_t range = version <= 9 ? 0 : version <= 26 ? 1 : 2;
    static constexpr std::uint32_t kBits[kModeCount][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}};
    return kBits[static_cast<std::size_t>(mode)][range];
}

std::uint32_t round_up_to_bit(std::uint32_t sixths) {
    // A finished segment fills whole bits: five digits cost 100 sixths, rounded up to 102, which
    // is 17 bits.
    return (sixths + 5) / 6 * 6;
}

SegmentMode mode_at(std::size_t index) {
    return static_cast<SegmentMode>(index);
}

}  // namespace

std::vector<TextSegment> optimal_segments(std::string_view text, std::uint32_t version) {
    if (text.empty())
        return {};
    std::array<std::uint32_t, kModeCount> header{};
    // Four bits of mode indicator plus the count field; numeric in version 1 gives (4 + 10) * 6 =
    // 84.
    for (std::size_t m = 0; m < kModeCount; ++m)
        header[m] = (4 + count_field_bits(mode_at(m), version)) * 6;

    // cost[m]: the cheapest encoding of the characters so far whose last
    // segment is in mode m; previous[i][m]: the mode of character i - 1 on it.
    std::array<std::uint32_t, kModeCount> cost{};
    std::vector<std::array<SegmentMode, kModeCount>> previous(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::array<std::uint32_t, kModeCount> next{};
        for (std::size_t to = 0; to < kModeCount; ++to) {
            next[to] = kUnreachable;
            if (!encodable(mode_at(to), text[i]))
                continue;
            if (i == 0) {
                next[to] = header[to] + kCharacterCost[to];
                continue;
            }
            // Staying in the mode needs no new header. If the mode was unreachable the sum stays
            // huge, and a switch from byte mode, which takes any character, beats it.
            next[to] = cost[to] + kCharacterCost[to];
            previous[i][to] = mode_at(to);
            for (std::size_t from = 0; from < kModeCount; ++from) {
                if (from == to || cost[from] >= kUnreachable)
                    continue;
                // Switching closes the old segment, hence the rounding, and pays for a new header.
                // In version 1, six letters cost 78 + 198 = 276. Seven digits after them end at
                // 276 + 84 + 140 = 500 as numeric, 84 bits, against 507 as alphanumeric, 85 bits.
                // With six digits staying wins, 474 to 480.
                const std::uint32_t switched =
                    round_up_to_bit(cost[from]) + header[to] + kCharacterCost[to];
                // Strictly less, so a tie stays in the current mode and adds no segment.
                if (switched < next[to]) {
                    next[to] = switched;
                    previous[i][to] = mode_at(from);
                }
            }
        }
        cost = next;
    }

    std::size_t last = 0;
    for (std::size_t m = 1; m < kModeCount; ++m) {
        // Compared in whole bits, since the last segment is rounded up too; a tie keeps the lower
        // mode.
        if (round_up_to_bit(cost[m]) < round_up_to_bit(cost[last]))
            last = m;
    }
    std::vector<SegmentMode> modes(text.size());
    modes.back() = mode_at(last);
    // Runs backwards because each entry names only the mode of the character before it.
    // previous[0] is never read.
    for (std::size_t i = text.size() - 1; i > 0; --i)
        modes[i - 1] = previous[i][static_cast<std::size_t>(modes[i])];

    std::vector<TextSegment> segments;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // The loop goes one step past the text to close the last segment; the end test comes first
        // so that modes[i] is not read there.
        if (i == text.size() || modes[i] != modes[start]) {
            segments.push_back({modes[start], text.substr(start, i - start)});
            start = i;
        }
    }
    return segments;
}

}  // namespace zemlitra
