/*
 * Writes deflate blocks from a list of literals and matches. write_block counts the symbols,
 * builds Huffman codes for them and a compact header describing those codes, then computes the
 * size of the dynamic, fixed and stored forms and writes the one it finds smallest. The size
 * estimate and the writer must agree on which symbols are sent, including the single end-of-block
 * symbol. Bits that do not fill a byte stay in the writer between blocks, so blocks must be
 * written in stream order, and the last one pads the stream to a whole byte.
 */
#include "deflate/blocks.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace zemlitra {

namespace {

constexpr std::size_t kLiteralLengthSymbols = 286;
constexpr std::size_t kFixedLiteralLengthSymbols = 288;  // two of them never used
constexpr std::size_t kDistanceSymbols = 30;
constexpr std::size_t kCodeLengthSymbols = 19;
constexpr unsigned kMaxCodeBits = 15;
// These lengths are sent in three bits each, so 7 is the largest that fits.
constexpr unsigned kMaxCodeLengthBits = 7;
constexpr std::uint16_t kEndOfBlock = 256;
constexpr std::size_t kFirstLengthSymbol = 257;
// A stored block gives its length in 16 bits.
constexpr std::size_t kMaxStoredBytes = 65535;

// Entry i is the shortest match of symbol 257 + i, and kLengthExtra says how many bits select a
// length above it. Entry 8 is 11 with one extra bit, so symbol 265 covers lengths 11 and 12.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Works like the length tables: code 4 starts at distance 5 and has one extra bit, so it covers 5
// and 6.
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The format's order for sending the lengths of the code-length code. The lengths least often
// needed come last, so that trailing zeros can be cut off.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr std::array<std::uint8_t, 3> kRepeatExtraBits = {2, 3, 7};  // symbols 16, 17, 18

// The length code (0 to 28) of every match length; 258 has a code of its own.
constexpr std::array<std::uint8_t, kDeflateMaxMatch + 1> kLengthCode = [] {
    // Codes must be filled in ascending order: code 27 spans 227 to 258, and code 28 then
    // overwrites the entry for 258. Entries 0 to 2 are no match lengths and stay 0.
    std::array<std::uint8_t, kDeflateMaxMatch + 1> codes{};
    for (std::size_t code = 0; code < kLengthBase.size(); ++code) {
        const std::size_t end = kLengthBase[code] + (std::size_t{1} << kLengthExtra[code]);
        for (std::size_t length = kLengthBase[code]; length < end && length <= kDeflateMaxMatch;
             ++length)
            codes[length] = static_cast<std::uint8_t>(code);
    }
    return codes;
}();

// The distance code of distance d: entry d - 1 below 256, else 256 + (d - 1) / 128.
constexpr std::array<std::uint8_t, 512> kDistanceCode = [] {
    // One table of 512 serves all 32768 distances because, from distance 257 on, each code spans
    // whole groups of 128. Distance 300 gives d = 299, entry 256 + 2, and so code 16, which covers
    // 257 to 384.
    std::array<std::uint8_t, 512> codes{};
    for (std::size_t code = 0; code < kDistanceBase.size(); ++code) {
        const std::size_t first = kDistanceBase[code] - 1;
        const std::size_t end = first + (std::size_t{1} << kDistanceExtra[code]);
        for (std::size_t d = first; d < end; ++d)
            codes[d < 256 ? d : 256 + (d >> 7)] = static_cast<std::uint8_t>(code);
    }
    return codes;
}();

// distance must be 1 to 32768; zero, which marks a literal, would wrap around.
unsigned distance_code(std::size_t distance) {
    const std::size_t d = distance - 1;
    return kDistanceCode[d < 256 ? d : 256 + (d >> 7)];
}

// Deflate sends a Huffman code from its top bit, while put sends the lowest bit first, so codes
// are turned round: 110 becomes 011.
std::uint16_t reversed(std::uint32_t code, unsigned bits) {
    std::uint32_t out = 0;
    for (unsigned i = 0; i < bits; ++i, code >>= 1)
        out = out << 1 | (code & 1);
    return static_cast<std::uint16_t>(out);
}

// Depth in a Huffman tree of each weight, lightest first (two-queue method).
std::vector<std::uint32_t> tree_depths(const std::vector<std::uint64_t>& sorted_weights) {
    // Needs at least one weight, in ascending order. Leaves take the indices below `leaves` and
    // inner nodes follow as they are made; their weights also ascend, so the lightest node is at
    // the front of one of the two queues.
    const std::size_t leaves = sorted_weights.size();
    std::vector<std::uint64_t> weight(sorted_weights);
    weight.resize(2 * leaves - 1);
    std::vector<std::size_t> parent(2 * leaves - 1);
    std::size_t next_leaf = 0;
    std::size_t next_inner = leaves;
    for (std::size_t node = leaves; node < weight.size(); ++node) {
        std::size_t pair[2];
        for (std::size_t& taken : pair) {
            // next_inner == node means that no inner node is waiting. A tie takes the leaf, which
            // keeps the tree shallow: weights 1, 1, 2, 4 give depths 3, 3, 2, 1.
            const bool leaf_first = next_leaf < leaves &&
                                    (next_inner == node || weight[next_leaf] <= weight[next_inner]);
            taken = leaf_first ? next_leaf++ : next_inner++;
        }
        weight[node] = weight[pair[0]] + weight[pair[1]];
        parent[pair[0]] = parent[pair[1]] = node;
    }
    std::vector<std::uint32_t> depth(weight.size(), 0);
    // A parent has a higher index than its children, so going down from the root, the last node at
    // depth 0, finds each parent's depth already set.
    for (std::size_t node = weight.size() - 1; node-- > 0;)
        depth[node] = depth[parent[node]] + 1;
    depth.resize(leaves);
    return depth;
}

// Code lengths of a Huffman code for the frequencies, none longer than
// `limit`. Unused symbols get none, but at least two symbols get a code, so
// that the code is always complete. Frequencies are halved until the
// longest code fits.
template <std::size_t N>
std::array<std::uint8_t, N> code_lengths(std::array<std::uint32_t, N> frequencies, unsigned limit) {
    // Gives a count of 1 to the lowest unused symbols until two are in use. A block without
    // matches thus gets distance codes for symbols 0 and 1 of one bit each. The array is a copy,
    // so the caller's counts do not change.
    for (std::size_t s = 0, used = std::count_if(frequencies.begin(), frequencies.end(),
                                                 [](std::uint32_t f) { return f > 0; });
         used < 2; ++s) {
        if (frequencies[s] == 0) {
            frequencies[s] = 1;
            ++used;
        }
    }
    std::vector<std::size_t> symbols;
    for (std::size_t s = 0; s < N; ++s) {
        if (frequencies[s] > 0)
            symbols.push_back(s);
    }
    std::array<std::uint8_t, N> lengths{};
    for (;;) {
        // The stable sort makes the order of equal frequencies, and so the output, the same on
        // every run.
        std::stable_sort(symbols.begin(), symbols.end(), [&](std::size_t a, std::size_t b) {
            return frequencies[a] < frequencies[b];
        });
        std::vector<std::uint64_t> weights;
        for (const std::size_t s : symbols)
            weights.push_back(frequencies[s]);
        const std::vector<std::uint32_t> depth = tree_depths(weights);
        if (*std::max_element(depth.begin(), depth.end()) <= limit) {
            // Depths are in sorted order, so symbols maps each one back to its symbol.
            for (std::size_t i = 0; i < symbols.size(); ++i)
                lengths[symbols[i]] = static_cast<std::uint8_t>(depth[i]);
            return lengths;
        }
        // Rounding up keeps a used symbol at 1 or more, so none loses its code. Repeated halving
        // brings all counts to 1, where the tree is balanced: at most 9 bits for 286 symbols and 5
        // for 19, within the limits of 15 and 7, so the loop ends.
        for (const std::size_t s : symbols)
            frequencies[s] = (frequencies[s] + 1) / 2;
    }
}

// Canonical codes of the lengths, bit-reversed as deflate sends them.
template <std::size_t N>
std::array<std::uint16_t, N> canonical_codes(const std::array<std::uint8_t, N>& lengths) {
    std::array<std::uint32_t, kMaxCodeBits + 2> count{};
    for (const std::uint8_t length : lengths)
        ++count[length];
    // Unused symbols have length 0 and must not move the first one-bit code.
    count[0] = 0;
    std::array<std::uint32_t, kMaxCodeBits + 2> next{};
    std::uint32_t code = 0;
    for (unsigned bits = 1; bits <= kMaxCodeBits; ++bits) {
        // The first code of each length follows the last of the shorter ones, with a zero
        // appended. Lengths 1, 3, 3, 2 give first codes 0, 10 and 110, so the four symbols get 0,
        // 110, 111 and 10.
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    std::array<std::uint16_t, N> codes{};
    for (std::size_t s = 0; s < N; ++s) {
        // Symbols of equal length take consecutive codes in symbol order. A decoder rebuilds the
        // codes from the lengths by the same rule, so this order cannot change.
        if (lengths[s] > 0)
            codes[s] = reversed(next[lengths[s]]++, lengths[s]);
    }
    return codes;
}

struct Frequencies {
    std::array<std::uint32_t, kLiteralLengthSymbols> literal_length{};
    std::array<std::uint32_t, kDistanceSymbols> distance{};
    // Bits sent after length and distance codes. They cost the same under fixed and dynamic codes,
    // so they are summed once.
    std::uint64_t extra_bits = 0;
};

Frequencies count_symbols(std::span<const DeflateSymbol> symbols) {
    Frequencies counts;
    for (const DeflateSymbol& symbol : symbols) {
        // Distance 0 marks a literal, whose value is the byte itself; otherwise value is the match
        // length.
        if (symbol.distance == 0) {
            ++counts.literal_length[symbol.value];
            continue;
        }
        const unsigned length = kLengthCode[symbol.value];
        const unsigned distance = distance_code(symbol.distance);
        ++counts.literal_length[kFirstLengthSymbol + length];
        ++counts.distance[distance];
        counts.extra_bits += kLengthExtra[length] + kDistanceExtra[distance];
    }
    // write_symbols ends a block with this symbol, so it is counted once. It also ensures that
    // symbol 256 gets a code.
    ++counts.literal_length[kEndOfBlock];
    return counts;
}

// M may be larger than N: 286 counted symbols are priced against tables of 288 entries.
template <std::size_t N, std::size_t M>
std::uint64_t coded_bits(const std::array<std::uint32_t, N>& frequencies,
                         const std::array<std::uint8_t, M>& lengths) {
    std::uint64_t bits = 0;
    for (std::size_t s = 0; s < N; ++s)
        bits += std::uint64_t{frequencies[s]} * lengths[s];
    return bits;
}

// One code-length symbol of the dynamic header with its repeat count.
struct LengthRun {
    std::uint8_t symbol;
    // The repeat count less the smallest count of its symbol; 0 for a plain length.
    std::uint8_t extra;
};

// The code lengths of both alphabets as one sequence, runs shortened with
// symbols 16 (repeat the previous), 17 and 18 (zeros).
std::vector<LengthRun> length_runs(const std::vector<std::uint8_t>& lengths) {
    std::vector<LengthRun> runs;
    for (std::size_t i = 0; i < lengths.size();) {
        const std::uint8_t value = lengths[i];
        std::size_t run = 1;
        // A run may cross from the literal and length part into the distance part, as the format
        // treats both as one sequence.
        while (i + run < lengths.size() && lengths[i + run] == value)
            ++run;
        i += run;
        if (value == 0) {
            // Symbol 18 stands for 11 to 138 zeros. A run of 140 becomes one 18 for 138 zeros, and
            // the two left over are sent singly.
            for (; run >= 11; run -= std::min<std::size_t>(run, 138))
                runs.push_back(
                    {18, static_cast<std::uint8_t>(std::min<std::size_t>(run, 138) - 11)});
            if (run >= 3) {
                runs.push_back({17, static_cast<std::uint8_t>(run - 3)});
                run = 0;
            }
        } else {
            // Symbol 16 repeats the length before it, so the value itself must go first. It covers
            // 3 to 6 repeats: nine 8s become 8, a repeat of 6, then 8, 8.
            runs.push_back({value, 0});
            --run;
            for (; run >= 3; run -= std::min<std::size_t>(run, 6))
                runs.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(run, 6) - 3)});
        }
        for (; run > 0; --run)
            runs.push_back({value, 0});
    }
    return runs;
}

unsigned repeat_extra_bits(std::uint8_t symbol) {
    return symbol >= 16 ? kRepeatExtraBits[symbol - 16] : 0;
}

}  // namespace

// Stands outside the unnamed namespace because a member function of DeflateBlockWriter takes it as
// a parameter. The tables have room for the fixed code; in a dynamic code the last two entries
// stay 0, meaning no code.
struct DeflateCodes {
    std::array<std::uint8_t, kFixedLiteralLengthSymbols> literal_length_bits{};
    std::array<std::uint16_t, kFixedLiteralLengthSymbols> literal_length_code{};
    std::array<std::uint8_t, kDistanceSymbols> distance_bits{};
    std::array<std::uint16_t, kDistanceSymbols> distance_code{};

    // Must run after both length tables are filled, as the codes are derived from them.
    void make_codes() {
        literal_length_code = canonical_codes(literal_length_bits);
        distance_code = canonical_codes(distance_bits);
    }
};

namespace {

const DeflateCodes& fixed_codes() {
    static const DeflateCodes codes = [] {
        DeflateCodes fixed;
        // Symbols 286 and 287 are never sent but must have lengths here: they count among the
        // 8-bit codes, and without them all 9-bit codes would shift.
        for (std::size_t s = 0; s < kFixedLiteralLengthSymbols; ++s)
            fixed.literal_length_bits[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        fixed.distance_bits.fill(5);
        fixed.make_codes();
        return fixed;
    }();
    return codes;
}

// The dynamic block's codes and everything its header sends.
struct DynamicHeader {
    DeflateCodes codes;
    std::size_t literal_length_count = 0;
    std::size_t distance_count = 0;
    std::vector<LengthRun> runs;
    std::array<std::uint8_t, kCodeLengthSymbols> run_bits{};
    std::array<std::uint16_t, kCodeLengthSymbols> run_code{};
    std::size_t run_bits_count = 0;
    std::uint64_t bits = 0;
};

DynamicHeader dynamic_header(const Frequencies& counts) {
    DynamicHeader header;
    const auto literal_lengths = code_lengths(counts.literal_length, kMaxCodeBits);
    std::copy(literal_lengths.begin(), literal_lengths.end(),
              header.codes.literal_length_bits.begin());
    header.codes.distance_bits = code_lengths(counts.distance, kMaxCodeBits);
    header.codes.make_codes();
    const auto& literal_bits = header.codes.literal_length_bits;
    const auto& distance_bits = header.codes.distance_bits;
    header.literal_length_count = kLiteralLengthSymbols;
    // Trailing unused symbols are not sent. The count cannot fall below 257, because the
    // end-of-block symbol has to be included.
    while (header.literal_length_count > kFirstLengthSymbol &&
           literal_bits[header.literal_length_count - 1] == 0)
        --header.literal_length_count;
    header.distance_count = kDistanceSymbols;
    while (header.distance_count > 1 && distance_bits[header.distance_count - 1] == 0)
        --header.distance_count;
    // The cut-down tables are joined without a mark between them; the two counts in the header
    // tell a decoder where to split.
    std::vector<std::uint8_t> sequence(literal_bits.begin(),
                                       literal_bits.begin() + header.literal_length_count);
    sequence.insert(sequence.end(), distance_bits.begin(),
                    distance_bits.begin() + header.distance_count);
    header.runs = length_runs(sequence);
    std::array<std::uint32_t, kCodeLengthSymbols> run_counts{};
    for (const LengthRun& run : header.runs)
        ++run_counts[run.symbol];
    header.run_bits = code_lengths(run_counts, kMaxCodeLengthBits);
    header.run_code = canonical_codes(header.run_bits);
    header.run_bits_count = kCodeLengthSymbols;
    // The header sends this count less 4, so at least four lengths go out even if they are zero.
    // Trailing means last in kCodeLengthOrder, not the highest symbol.
    while (header.run_bits_count > 4 &&
           header.run_bits[kCodeLengthOrder[header.run_bits_count - 1]] == 0)
        --header.run_bits_count;
    // The two symbol counts take 5 bits each, the number of code-length lengths 4, and each of
    // those lengths 3. The three bits that open a block are left out here and in the fixed size,
    // so these two compare evenly.
    header.bits = 5 + 5 + 4 + 3 * header.run_bits_count;
    for (const LengthRun& run : header.runs)
        header.bits += header.run_bits[run.symbol] + repeat_extra_bits(run.symbol);
    return header;
}

std::uint64_t block_bits(const Frequencies& counts, const DeflateCodes& codes) {
    return coded_bits(counts.literal_length, codes.literal_length_bits) +
           coded_bits(counts.distance, codes.distance_bits) + counts.extra_bits;
}

}  // namespace

// Appends the lowest `count` bits, first bit lowest. Bits above `count` must be zero, or they
// would mix with later ones. Fewer than 32 bits wait between calls, so up to 32 more fit in the
// 64-bit buffer.
void DeflateBlockWriter::put(std::uint32_t bits, unsigned count) {
    buffer_ |= std::uint64_t{bits} << filled_;
    filled_ += count;
    if (filled_ >= 32) {
        const auto word = static_cast<std::uint32_t>(buffer_);
        // The bytes are taken out by shifts, lowest first, so the output does not depend on the
        // machine's byte order.
        const std::uint8_t bytes[4] = {
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
        out_.insert(out_.end(), bytes, bytes + 4);
        buffer_ >>= 32;
        filled_ -= 32;
    }
}

void DeflateBlockWriter::align_to_byte() {
    // Rounds up to whole bytes; the padding bits are zero because the buffer holds nothing above
    // filled_. With 13 bits waiting, two bytes go out. On a byte boundary nothing is added.
    filled_ = (filled_ + 7) / 8 * 8;
    for (; filled_ > 0; filled_ -= 8, buffer_ >>= 8)
        out_.push_back(static_cast<std::uint8_t>(buffer_));
}

void DeflateBlockWriter::write_symbols(std::span<const DeflateSymbol> symbols,
                                       const DeflateCodes& codes) {
    for (const DeflateSymbol& symbol : symbols) {
        if (symbol.distance == 0) {
            put(codes.literal_length_code[symbol.value], codes.literal_length_bits[symbol.value]);
            continue;
        }
        const unsigned length = kLengthCode[symbol.value];
        const std::size_t length_symbol = kFirstLengthSymbol + length;
        const unsigned length_bits = codes.literal_length_bits[length_symbol];
        // The code and its extra bits go out in one call, the extra bits above the code and not
        // reversed. Length 12 sends symbol 265 followed by a 1, its offset from the base of 11.
        put(codes.literal_length_code[length_symbol] |
                static_cast<std::uint32_t>(symbol.value - kLengthBase[length]) << length_bits,
            length_bits + kLengthExtra[length]);
        const unsigned distance = distance_code(symbol.distance);
        const unsigned distance_bits = codes.distance_bits[distance];
        // At most 15 code bits and 13 extra bits, 28 in all, which put can take in one call.
        put(codes.distance_code[distance] |
                static_cast<std::uint32_t>(symbol.distance - kDistanceBase[distance])
                    << distance_bits,
            distance_bits + kDistanceExtra[distance]);
    }
    put(codes.literal_length_code[kEndOfBlock], codes.literal_length_bits[kEndOfBlock]);
}

// Splits the source into pieces of at most 65535 bytes. The loop runs once even for an empty
// source, which still needs a block of length 0 to carry the last flag.
void DeflateBlockWriter::write_stored(std::span<const std::uint8_t> source, bool last) {
    do {
        const std::size_t length = std::min(source.size(), kMaxStoredBytes);
        // Only the final piece may carry the last flag, as a decoder stops after it. The block
        // type bits are 00.
        put(last && length == source.size() ? 1 : 0, 3);
        // Must come before the direct writes to out_, or the waiting bits would land after the raw
        // bytes.
        align_to_byte();
        // The length, low byte first, then its bitwise complement, which the format requires as a
        // check.
        const std::uint8_t sizes[4] = {
            static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)};
        out_.insert(out_.end(), sizes, sizes + 4);
        out_.insert(out_.end(), source.begin(), source.begin() + length);
        source = source.subspan(length);
    } while (!source.empty());
}

// symbols and source must describe the same bytes, since either one may be what is written.
void DeflateBlockWriter::write_block(std::span<const DeflateSymbol> symbols,
                                     std::span<const std::uint8_t> source, bool last) {
    const Frequencies counts = count_symbols(symbols);
    const DynamicHeader dynamic = dynamic_header(counts);
    const std::uint64_t dynamic_bits = dynamic.bits + block_bits(counts, dynamic.codes);
    const std::uint64_t fixed_bits = block_bits(counts, fixed_codes());
    // Rounds up, so 70000 bytes need two blocks, and an empty source still needs one.
    const std::size_t stored_blocks =
        std::max<std::size_t>(1, (source.size() + kMaxStoredBytes - 1) / kMaxStoredBytes);
    // Per block 3 opening bits, up to 7 bits of padding and 32 bits of length fields; the padding
    // is taken at its largest.
    const std::uint64_t stored_bits =
        stored_blocks * (3 + 7 + 32) + 8 * std::uint64_t{source.size()};
    if (stored_bits < std::min(dynamic_bits, fixed_bits)) {
        write_stored(source, last);
        return;
    }
    if (fixed_bits <= dynamic_bits) {
        // The lowest bit is the last flag, and the two above it are the type: 01 for fixed codes,
        // 10 for dynamic ones.
        put(last ? 0b011 : 0b010, 3);
        write_symbols(symbols, fixed_codes());
    } else {
        put(last ? 0b101 : 0b100, 3);
        // The counts are sent less their smallest allowed values, 257, 1 and 4, so that they fit
        // their fields.
        put(static_cast<std::uint32_t>(dynamic.literal_length_count - kFirstLengthSymbol), 5);
        put(static_cast<std::uint32_t>(dynamic.distance_count - 1), 5);
        put(static_cast<std::uint32_t>(dynamic.run_bits_count - 4), 4);
        for (std::size_t i = 0; i < dynamic.run_bits_count; ++i)
            put(dynamic.run_bits[kCodeLengthOrder[i]], 3);
        for (const LengthRun& run : dynamic.runs) {
            put(dynamic.run_code[run.symbol], dynamic.run_bits[run.symbol]);
            // A plain length has no extra bits, so this call then writes nothing.
            put(run.extra, repeat_extra_bits(run.symbol));
        }
        write_symbols(symbols, dynamic.codes);
    }
    // An earlier block may end inside a byte, and the next one continues there. Padding after it
    // would be read as the start of a block.
    if (last)
        align_to_byte();
}

}  // namespace zemlitra
