// The engine's zlib streams of picture rows, decoded again by zlib: rows of
// any layout, made from the input by a few steps that give the encoder what
// pictures give it (runs, repeated pixels, rows like the one above, copies
// from far back and noise).
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "deflate/row_deflate.hpp"

namespace {

// At most this many bytes of rows, and at most kBytesPerInputByte for each
// byte of input: the cost of an input grows with its length, and longer
// rows come from longer inputs.
constexpr std::size_t kMostBytes = std::size_t{1} << 17;
constexpr std::size_t kBytesPerInputByte = 16;

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::size_t word() { return std::size_t{byte()} << 8 | byte(); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Row and pixel sizes from one byte each plus a wider choice for rows.
zemlitra::RowLayout layout_of(Input& in) {
    const std::size_t pixel = in.byte() % 16 + 1;
    const std::uint8_t row_kind = in.byte();
    const std::size_t row = row_kind < 128   ? pixel * (row_kind % 64 + 1) + row_kind / 64
                            : row_kind < 250 ? in.word() % 70000 + 1
                                             : std::size_t{1};
    return {row, pixel};
}

void append_from(std::vector<std::uint8_t>& out, std::size_t distance, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        out.push_back(out[out.size() - distance]);
}

std::vector<std::uint8_t> rows_of(Input& in, const zemlitra::RowLayout& layout, std::size_t most) {
    std::vector<std::uint8_t> out;
    while (!in.empty() && out.size() < most) {
        switch (in.byte() % 6) {
            case 0:  // bytes as given
                for (std::size_t n = in.byte() + 1u; n > 0 && !in.empty(); --n)
                    out.push_back(in.byte());
                break;
            case 1:  // a run of one byte
                out.insert(out.end(), in.word() % 1024 + 1, in.byte());
                break;
            case 2:  // a copy from any distance, overlapping or not
                if (!out.empty()) {
                    const std::size_t far = in.word() << 6 | in.byte() % 64;
                    append_from(out, far % out.size() + 1, in.word() % 1100 + 1);
                }
                break;
            case 3:  // rows equal to the one above but for a few bytes
                if (out.size() >= layout.row_bytes) {
                    const std::size_t start = out.size();
                    append_from(out, layout.row_bytes, layout.row_bytes * (in.byte() % 4 + 1));
                    for (std::size_t n = in.byte() % 8; n > 0; --n)
                        out[start + in.word() * 31 % (out.size() - start)] = in.byte();
                }
                break;
            case 4:  // the last pixel repeated
                if (out.size() >= layout.pixel_bytes)
                    append_from(out, layout.pixel_bytes, layout.pixel_bytes * (in.word() % 256));
                break;
            default: {  // noise, which no match shortens; the costliest bytes to
                        // compress (some thirty times a run's), so a few at a time
                std::uint32_t state = static_cast<std::uint32_t>(in.word()) + 1;
                for (std::size_t n = in.word() % 1024; n > 0; --n) {
                    state = state * 1103515245 + 12345;
                    out.push_back(static_cast<std::uint8_t>(state >> 24));
                }
            }
        }
    }
    if (out.size() > most)
        out.resize(most);
    return out;
}

// A zlib header of deflate with a 32 KiB window and no dictionary.
bool valid_header(const zemlitra::Bytes& stream) {
    return stream.size() >= 6 && (stream[0] & 0x0F) == 8 && (stream[0] >> 4) <= 7 &&
           (stream[1] & 0x20) == 0 && (stream[0] * 256 + stream[1]) % 31 == 0;
}

bool stored_adler32_matches(const zemlitra::Bytes& stream, const std::vector<std::uint8_t>& rows) {
    const auto adler = static_cast<std::uint32_t>(
        adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size())));
    const std::uint8_t* tail = stream.data() + stream.size() - 4;
    return (std::uint32_t{tail[0]} << 24 | std::uint32_t{tail[1]} << 16 |
            std::uint32_t{tail[2]} << 8 | tail[3]) == adler;
}

// Decodes to exactly the rows, ends with the stream and checks its Adler-32.
bool inflates_to(const zemlitra::Bytes& stream, const std::vector<std::uint8_t>& rows) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    std::vector<std::uint8_t> out(rows.size() + 1);
    z.next_in = const_cast<std::uint8_t*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    const bool whole = status == Z_STREAM_END && z.avail_in == 0 && z.total_out == rows.size();
    inflateEnd(&z);
    return whole && std::equal(rows.begin(), rows.end(), out.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const zemlitra::RowLayout layout = layout_of(in);
    const std::vector<std::uint8_t> rows =
        rows_of(in, layout, std::min(kMostBytes, size * kBytesPerInputByte));
    const zemlitra::Bytes stream = zemlitra::deflate_rows(rows, layout);
    if (!valid_header(stream) || !stored_adler32_matches(stream, rows) ||
        !inflates_to(stream, rows))
        std::abort();
    return 0;
}
