/*
 * Builds a ZIP archive in memory with its entries stored uncompressed. write_zip_stored makes one
 * pass over the entries, appending header, name and data to the output while it collects the
 * matching central directory in a second buffer. That directory and the end record follow once the
 * entry data is complete. batch_entry_file_name makes entry names from a row index and its label.
 */
#include "zemlitra/zip.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

#include "zemlitra/fatal.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr std::uint32_t kCentralEntrySignature = 0x02014B50;
constexpr std::uint32_t kEndRecordSignature = 0x06054B50;
constexpr std::uint16_t kVersion = 20;
constexpr std::uint16_t kUtf8NameFlag = 0x0800;
// The day sits in the low 5 bits, the month in the next 4 and the years since 1980 above them, so
// 0x0021 is year 0, month 1, day 1. With a fixed date and time, equal entries give equal bytes.
constexpr std::uint16_t kDosDate1980 = 0x0021;
constexpr std::size_t kMaxSlugCharacters = 40;

// There is no ZIP64 form: counts and name lengths have 16 bits, sizes and
// offsets 32. A batch stays far inside; anything beyond is a fault.
void require_fits(std::size_t value, std::size_t limit) {
    if (value > limit)
        raise_fatal("ZIP archive over the limits of its format");
}

void put16(Bytes& out, std::size_t value) {
    require_fits(value, 0xFFFF);
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, and low byte first within it: 0x04034B50 is written as 50 4B 03 04.
void put32(Bytes& out, std::size_t value) {
    require_fits(value, 0xFFFFFFFF);
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void put_bytes(Bytes& out, std::string_view bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// zlib takes the length as uInt, which can be narrower than size_t, so large data goes in chunks
// that carry the running value on. Empty data skips the loop and gives 0.
std::uint32_t crc32_of(const Bytes& data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const Bytef* cursor = data.data();
    for (std::size_t left = data.size(); left > 0;) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(left, 1U << 30));
        crc = crc32(crc, cursor, chunk);
        cursor += chunk;
        left -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// The fields shared by the local header and the central entry, from the
// version needed to extract to the extra field length.
void put_entry_fields(Bytes& out, const ZipEntry& entry, std::uint32_t crc) {
    put16(out, kVersion);
    put16(out, kUtf8NameFlag);
    put16(out, 0);  // stored
    put16(out, 0);  // time
    put16(out, kDosDate1980);
    put32(out, crc);
    // Compressed size, then uncompressed size; they are equal because the data is stored as it is.
    put32(out, entry.data.size());
    put32(out, entry.data.size());
    put16(out, entry.name.size());
    put16(out, 0);  // extra field length
}

// Each run of other characters becomes one hyphen, and hyphens at the ends are cut: "Café & Bar!"
// gives "Café-Bar". Letters beyond ASCII keep their UTF-8 bytes, which the name flag announces.
std::string slug(std::string_view label) {
    std::string kept;
    for_each_scalar(label, [&](const DecodedScalar& d, std::size_t pos) {
        if (is_alphanumeric(d)) {
            kept.append(label.substr(pos, d.length));
        } else if (!kept.ends_with('-')) {
            kept += '-';
        }
    });
    std::string_view trimmed = kept;
    while (trimmed.starts_with('-'))
        trimmed.remove_prefix(1);
    while (trimmed.ends_with('-'))
        trimmed.remove_suffix(1);
    return std::string(prefix_scalars(trimmed, kMaxSlugCharacters));
}

}  // namespace

Bytes write_zip_stored(std::span<const ZipEntry> entries) {
    Bytes out;
    Bytes directory;
    for (const ZipEntry& entry : entries) {
        // Taken before the local header is written, because the central entry must point at that
        // header.
        const std::size_t offset = out.size();
        const std::uint32_t crc = crc32_of(entry.data);

        put32(out, kLocalHeaderSignature);
        put_entry_fields(out, entry, crc);
        put_bytes(out, entry.name);
        out.insert(out.end(), entry.data.begin(), entry.data.end());

        put32(directory, kCentralEntrySignature);
        put16(directory, kVersion);  // made by
        put_entry_fields(directory, entry, crc);
        put16(directory, 0);  // comment length
        put16(directory, 0);  // disk number start
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        put_bytes(directory, entry.name);
    }
    const std::size_t directory_offset = out.size();
    // The directory's offset had to be read before this append, which moves the end of the output.
    out.insert(out.end(), directory.begin(), directory.end());
    put32(out, kEndRecordSignature);
    put16(out, 0);  // this disk
    put16(out, 0);  // disk of the central directory
    // The count on this disk, then the total; a single-disk archive has the same number in both.
    put16(out, entries.size());
    put16(out, entries.size());
    put32(out, directory.size());
    put32(out, directory_offset);
    put16(out, 0);  // comment length
    return out;
}

// Index 0 with the label "Café & Bar" and "png" gives "001-Café-Bar.png". The number keeps rows
// with equal labels apart and grows past three digits from 1000 on. A label without letters or
// digits leaves just "001.png".
std::string batch_entry_file_name(std::size_t index, std::string_view label,
                                  std::string_view extension) {
    const std::string name = slug(label);
    if (name.empty())
        return fmt::format("{:03}.{}", index + 1, extension);
    return fmt::format("{:03}-{}.{}", index + 1, name, extension);
}

}  // namespace zemlitra
