#include "deflate/row_deflate.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "deflate/blocks.hpp"
#include "deflate/byte_order.hpp"

namespace zemlitra {

namespace {

constexpr std::size_t kHashBits = 15;
constexpr std::size_t kMaxChain = 24;
// The hash search looks at fewer candidates once a match is this long, and
// stops at the second length.
constexpr std::size_t kGoodLength = 32;
constexpr std::size_t kNiceLength = 128;
// Matches at least this long are taken without looking one byte further,
// unless their distance costs extra bits.
constexpr std::size_t kLazyLength = 32;
// Positions inside longer matches are not entered in the hash table.
constexpr std::size_t kInsertLength = 16;
// A three-byte match further back than this costs more than its literals.
constexpr std::size_t kFarThreeByteMatch = 4096;
constexpr std::size_t kBlockSymbols = std::size_t{1} << 14;

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t value;
    std::memcpy(&value, p, 8);
    return value;
}

// Index of the first differing byte of two words that differ.
std::size_t first_difference(std::uint64_t x) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(x)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(x)) / 8;
}

// The hash tables of the match search. Each thread keeps its own between
// calls and clears the part that a call uses: fresh tables for every
// picture cost more than clearing them (and, under a sanitizer's allocator,
// a new mapping of memory each time).
struct MatchTables {
    std::vector<std::uint32_t> head = std::vector<std::uint32_t>(std::size_t{1} << kHashBits);
    std::vector<std::uint32_t> previous = std::vector<std::uint32_t>(kDeflateWindow);
};

// This thread's tables, cleared for `size` bytes; one search at a time.
MatchTables& cleared_tables(std::size_t size) {
    thread_local MatchTables tables;
    std::fill(tables.head.begin(), tables.head.end(), 0u);
    std::fill_n(tables.previous.begin(), std::min(kDeflateWindow, size + 1), 0u);
    return tables;
}

struct Match {
    std::size_t length = 0;
    std::size_t distance = 0;
};

// Bits saved over sending the bytes as literals, roughly: eight a byte less
// the distance's extra bits.
std::size_t score(Match match) {
    return match.length == 0 ? 0 : match.length * 8 - distance_extra_bits(match.distance);
}

class MatchFinder {
  public:
    MatchFinder(std::span<const std::uint8_t> bytes, RowLayout layout)
        : bytes_(bytes),
          pixel_bytes_(layout.pixel_bytes),
          row_bytes_(layout.row_bytes),
          tables_(cleared_tables(bytes.size())) {}

    // The best match at `position`, which is then entered in the hash table.
    Match find(std::size_t position) {
        const std::size_t limit = std::min(kDeflateMaxMatch, bytes_.size() - position);
        Match best;
        if (limit < kDeflateMinMatch)
            return best;
        for (const std::size_t distance : {std::size_t{1}, pixel_bytes_, row_bytes_})
            consider(best, position, distance, limit);
        if (best.length == limit || limit < 4)
            return best;
        const std::uint32_t hash = hash_at(position);
        std::uint32_t candidate = tables_.head[hash];
        tables_.previous[position % kDeflateWindow] = candidate;
        tables_.head[hash] = static_cast<std::uint32_t>(position);
        inserted_until_ = position + 1;
        const auto here = static_cast<std::uint32_t>(position);
        const std::size_t nice = std::min(limit, kNiceLength);
        const std::size_t steps = best.length >= kGoodLength ? kMaxChain / 4 : kMaxChain;
        std::size_t last_distance = 0;
        for (std::size_t step = 0; step < steps && best.length < nice; ++step) {
            const std::size_t distance = static_cast<std::uint32_t>(here - candidate);
            if (distance <= last_distance || distance > kDeflateWindow)
                break;
            consider(best, position, distance, limit);
            last_distance = distance;
            candidate = tables_.previous[candidate % kDeflateWindow];
        }
        return best;
    }

    // Enters the positions of a match that was taken, when it is short.
    void enter_match(std::size_t position, std::size_t length) {
        const std::size_t end = position + length;
        if (length <= kInsertLength) {
            for (std::size_t p = std::max(inserted_until_, position); p < end; ++p)
                enter(p);
        }
        inserted_until_ = end;
    }

  private:
    std::uint32_t hash_at(std::size_t position) const {
        return (load32(bytes_.data() + position) * 2654435761u) >> (32 - kHashBits);
    }

    void enter(std::size_t position) {
        if (position + 4 > bytes_.size())
            return;
        const std::uint32_t hash = hash_at(position);
        tables_.previous[position % kDeflateWindow] = tables_.head[hash];
        tables_.head[hash] = static_cast<std::uint32_t>(position);
    }

    std::size_t match_length(std::size_t position, std::size_t distance, std::size_t limit) const {
        const std::uint8_t* here = bytes_.data() + position;
        const std::uint8_t* there = here - distance;
        std::size_t length = 0;
        for (; length + 8 <= limit; length += 8) {
            const std::uint64_t difference = load64(here + length) ^ load64(there + length);
            if (difference != 0)
                return length + first_difference(difference);
        }
        while (length < limit && here[length] == there[length])
            ++length;
        return length;
    }

    void consider(Match& best, std::size_t position, std::size_t distance,
                  std::size_t limit) const {
        if (distance == 0 || distance > position || distance > kDeflateWindow ||
            best.length >= limit)
            return;
        // A longer match must agree at the best one's end.
        if (best.length > 0 &&
            bytes_[position + best.length] != bytes_[position + best.length - distance])
            return;
        const Match match{match_length(position, distance, limit), distance};
        if (match.length < kDeflateMinMatch ||
            (match.length == kDeflateMinMatch && distance > kFarThreeByteMatch))
            return;
        if (score(match) > score(best))
            best = match;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pixel_bytes_;
    std::size_t row_bytes_;
    MatchTables& tables_;
    std::size_t inserted_until_ = 0;
};

// Literals and matches, written a block at a time.
class SymbolStream {
  public:
    SymbolStream(std::span<const std::uint8_t> bytes, Bytes& out) : bytes_(bytes), writer_(out) {
        symbols_.reserve(kBlockSymbols);
    }

    void literal(std::size_t position) {
        symbols_.push_back({bytes_[position], 0});
        flush_when_full(position + 1);
    }

    void match(std::size_t position, Match match) {
        symbols_.push_back(
            {static_cast<std::uint16_t>(match.length), static_cast<std::uint16_t>(match.distance)});
        flush_when_full(position + match.length);
    }

    void finish() { write(bytes_.size(), true); }

  private:
    void flush_when_full(std::size_t end) {
        if (symbols_.size() == kBlockSymbols)
            write(end, false);
    }

    void write(std::size_t end, bool last) {
        writer_.write_block(symbols_, bytes_.subspan(block_start_, end - block_start_), last);
        symbols_.clear();
        block_start_ = end;
    }

    std::span<const std::uint8_t> bytes_;
    DeflateBlockWriter writer_;
    std::vector<DeflateSymbol> symbols_;
    std::size_t block_start_ = 0;
};

// Whether the next position may start a better match: after a short one,
// or one from so far back that its distance costs extra bits.
bool worth_looking_further(Match match) {
    return match.length < kLazyLength || distance_extra_bits(match.distance) > 0;
}

// Greedy parsing that defers a match by one byte when the next position
// starts a better one.
void parse(std::span<const std::uint8_t> bytes, RowLayout layout, SymbolStream& stream) {
    MatchFinder finder(bytes, layout);
    std::size_t position = 0;
    Match match = finder.find(position);
    while (position < bytes.size()) {
        if (match.length == 0) {
            stream.literal(position);
            ++position;
            if (position < bytes.size())
                match = finder.find(position);
            continue;
        }
        if (worth_looking_further(match) && position + 1 < bytes.size()) {
            const Match next = finder.find(position + 1);
            if (score(next) > score(match)) {
                stream.literal(position);
                ++position;
                match = next;
                continue;
            }
        }
        stream.match(position, match);
        finder.enter_match(position, match.length);
        position += match.length;
        if (position < bytes.size())
            match = finder.find(position);
    }
}

}  // namespace

Bytes deflate_rows(std::span<const std::uint8_t> bytes, RowLayout layout) {
    Bytes out;
    out.reserve(bytes.size() / 32 + 64);
    // A 32 KiB window, the default level.
    out.push_back(0x78);
    out.push_back(0x9C);
    SymbolStream stream(bytes, out);
    parse(bytes, layout, stream);
    stream.finish();
    append_be32(out, libdeflate_adler32(1, bytes.data(), bytes.size()));
    return out;
}

}  // namespace zemlitra
