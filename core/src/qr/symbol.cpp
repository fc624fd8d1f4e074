/*
 * Turns text into the module matrix of a QR symbol with the qrcodegen library. ASCII text is cut
 * into segments of mixed modes, anew for each range of versions, while other text goes in whole as
 * UTF-8 bytes. In both cases the smallest version that holds the data is taken, and text that does
 * not fit even the largest version gives nullopt.
 */
#include "zemlitra/qr.hpp"

#include <algorithm>
#include <array>
#include <qrcodegen/qrcodegen.hpp>
#include <string>

namespace zemlitra {

namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

constexpr long kUtf8Eci = 26;

struct VersionRange {
    int first;
    int last;
};

// Ranges of versions that share the widths of the character-count fields.
constexpr std::array<VersionRange, 3> kVersionRanges = {{{1, 9}, {10, 26}, {27, 40}}};

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// below 0x80. Empty text counts as ASCII.
bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QrSegment to_qr_segment(const TextSegment& segment) {
    // The segment is a view without a terminating zero, which the C string functions of the
    // library need, hence the copy.
    const std::string text(segment.text);
    switch (segment.mode) {
        case SegmentMode::Numeric:
            return QrSegment::makeNumeric(text.c_str());
        case SegmentMode::Alphanumeric:
            return QrSegment::makeAlphanumeric(text.c_str());
        case SegmentMode::Byte:
            break;
    }
    return QrSegment::makeBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The smallest version of the range that holds the segments, if any.
std::optional<QrCode> encode_in_range(const std::vector<QrSegment>& segments, QrCode::Ecc level,
                                      VersionRange range) {
    try {
        // The -1 leaves the choice of mask to the library. The false keeps it from raising the
        // error-correction level when there is room, so the level stored by to_matrix stays true.
        return QrCode::encodeSegments(segments, level, range.first, range.last, -1, false);
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

// The best split depends on the width of the count fields, so a split made for the first version
// of a range holds for the whole range. Ranges are tried in rising order, so the first hit is also
// the smallest symbol.
std::optional<QrCode> encode_ascii(std::string_view text, QrCode::Ecc level) {
    for (const VersionRange range : kVersionRanges) {
        std::vector<QrSegment> segments;
        for (const TextSegment& segment : optimal_segments(text, range.first))
            segments.push_back(to_qr_segment(segment));
        if (auto code = encode_in_range(segments, level, range))
            return code;
    }
    return std::nullopt;
}

// One ECI 26 header and one byte segment, never split.
std::optional<QrCode> encode_utf8(std::string_view text, QrCode::Ecc level) {
    const std::vector<QrSegment> segments = {
        QrSegment::makeEci(kUtf8Eci),
        QrSegment::makeBytes(std::vector<std::uint8_t>(text.begin(), text.end()))};
    return encode_in_range(segments, level, {QrCode::MIN_VERSION, QrCode::MAX_VERSION});
}

QrMatrix to_matrix(const QrCode& code, EcLevel level) {
    QrMatrix matrix;
    const int size = code.getSize();
    matrix.width = static_cast<std::uint64_t>(size);
    matrix.ec_level = level;
    matrix.modules.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column)
            matrix.modules.push_back(code.getModule(column, row) ? 1 : 0);
    }
    return matrix;
}

}  // namespace

std::optional<QrMatrix> encode_qr_bits(std::string_view text, bool has_logo) {
    // The logo hides modules in the middle, which level H can make up for best. Both constants
    // must name the same level: one drives the encoder, the other is recorded in the matrix.
    const EcLevel level = has_logo ? EcLevel::H : EcLevel::M;
    const QrCode::Ecc ecc = has_logo ? QrCode::Ecc::HIGH : QrCode::Ecc::MEDIUM;
    const std::optional<QrCode> code =
        is_ascii(text) ? encode_ascii(text, ecc) : encode_utf8(text, ecc);
    if (!code)
        return std::nullopt;
    return to_matrix(*code, level);
}

}  // namespace zemlitra
