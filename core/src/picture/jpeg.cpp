/*
 * Decodes a JPEG with TurboJPEG after estimating what the decoding will cost. decode_jpeg() reads
 * the header through the library, then JpegScanReader walks the file's markers and adds up the
 * work of its scans without decoding them. Only when that work and the memory needed are within
 * bounds is the bitmap allocated and filled. Unsupported colour spaces and data that the decoder
 * warns about give none.
 */
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "picture/codecs.hpp"

namespace zemlitra {

namespace {

// tjInitDecompress returns an untyped handle, so the smart pointer holds void and needs this
// deleter.
struct TjDestroy {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDestroy>;

// Decoding work, in units of about a nanosecond on a desktop processor of
// today. A progressive decoder visits every block of a scan however few bits
// the scan holds, and a refinement looks at every coefficient of its band:
// each scan costs a fixed amount, and each block it covers a fixed amount
// plus one a coefficient of its band.
constexpr std::uint64_t kScanWork = 10'000;
constexpr std::uint64_t kBlockWork = 40;
// About three quarters of a second.
constexpr std::uint64_t kMostWork = 800'000'000;

constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

// The three markers left out lie in the same range but start no frame: 0xC4 defines Huffman
// tables, 0xC8 is reserved and 0xCC sets arithmetic coding conditions.
bool is_start_of_frame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool is_progressive_frame(std::uint8_t marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

bool is_restart(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// These markers have no length field after them, so read() must step over just their two bytes.
bool is_standalone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// `blocks` counts the 8 x 8 blocks of one component at its own, possibly reduced, resolution;
// scans refer to the component by `id`.
struct FrameComponent {
    std::uint8_t id = 0;
    std::uint64_t blocks = 0;
};

// What the decoder will do, from the frame header and every scan header up
// to the end of the picture.
struct JpegScans {
    bool progressive = false;
    // Whether the decoder keeps the coefficients of the whole picture.
    bool whole_picture = false;
    std::uint64_t work = 0;
};

// Walks the segments of one JPEG and sums up its scans. The components and totals build up in the
// object, so it serves for a single read(). It holds only a view, and the bytes must outlive it.
class JpegScanReader {
  public:
    explicit JpegScanReader(ByteSpan bytes) : bytes_(bytes) {}

    JpegScans read() {
        // Starts behind the two-byte marker that opens the file.
        std::size_t position = 2;
        while (position + 4 <= bytes_.size() && bytes_[position] == 0xFF) {
            const std::uint8_t marker = bytes_[position + 1];
            if (marker == kEndOfImage)
                break;
            if (marker == 0xFF || is_standalone(marker)) {
                // A 0xFF followed by another may be padding, so only one byte is skipped and the
                // second can still begin a marker.
                position += marker == 0xFF ? 1 : 2;
                continue;
            }
            const std::size_t body = position + 4;
            // The length field counts its own two bytes but not the marker. A length below 2 would
            // put `end` before `body`, and one that runs past the file has no complete segment;
            // both stop the walk with the totals so far.
            const std::size_t end =
                position + 2 + (std::size_t{bytes_[position + 2]} << 8 | bytes_[position + 3]);
            if (end > bytes_.size() || end < body)
                break;
            // Once a frame has given components, later frame headers are ignored, so blocks are
            // not counted twice.
            if (is_start_of_frame(marker) && components_.empty())
                read_frame(marker, body, end);
            if (marker == kStartOfScan)
                add_scan(body, end);
            position = marker == kStartOfScan ? after_entropy_data(end) : end;
        }
        return scans_;
    }

  private:
    void read_frame(std::uint8_t marker, std::size_t body, std::size_t end) {
        if (end - body < 6)
            return;
        const std::uint64_t height = std::uint64_t{bytes_[body + 1]} << 8 | bytes_[body + 2];
        const std::uint64_t width = std::uint64_t{bytes_[body + 3]} << 8 | bytes_[body + 4];
        // Each component takes three bytes after the first six, so a count larger than the segment
        // can hold is cut down and the loops stay inside it.
        const std::size_t count = std::min<std::size_t>(bytes_[body + 5], (end - body - 6) / 3);
        // Starting at 1 keeps the divisions below from dividing by zero when all sampling factors
        // are 0.
        std::uint64_t most_h = 1;
        std::uint64_t most_v = 1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t sampling = bytes_[body + 7 + 3 * i];
            most_h = std::max<std::uint64_t>(most_h, sampling >> 4);
            most_v = std::max<std::uint64_t>(most_v, sampling & 0x0F);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t sampling = bytes_[body + 7 + 3 * i];
            // Sizes are scaled by the component's share of the largest factor and rounded up, then
            // rounded up again to whole blocks. At 100 x 50, a 2 x 2 component beside 1 x 1 ones
            // has 13 * 7 = 91 blocks, and each 1 x 1 component covers 50 x 25 samples in 7 * 4 =
            // 28.
            const std::uint64_t columns = (width * (sampling >> 4) + most_h - 1) / most_h;
            const std::uint64_t rows = (height * (sampling & 0x0F) + most_v - 1) / most_v;
            components_.push_back({bytes_[body + 6 + 3 * i], (columns + 7) / 8 * ((rows + 7) / 8)});
        }
        scans_.progressive = is_progressive_frame(marker);
        scans_.whole_picture = scans_.progressive;
    }

    void add_scan(std::size_t body, std::size_t end) {
        if (end == body)
            return;
        const std::size_t count = std::min<std::size_t>(bytes_[body], (end - body - 1) / 2);
        std::uint64_t blocks = 0;
        for (std::size_t i = 0; i < count; ++i) {
            for (const FrameComponent& component : components_) {
                if (component.id == bytes_[body + 1 + 2 * i])
                    blocks += component.blocks;
            }
        }
        // When a scan leaves out a component, the picture is spread over several scans, and the
        // decoder has to keep the coefficients until the last one.
        if (count < components_.size())
            scans_.whole_picture = true;
        // A sequential scan carries all 64 coefficients of a block. A progressive one names its
        // first and last: 1 and 5 make a band of 5. A pair that is cut off or reversed is charged
        // the full 64.
        std::uint64_t band = 64;
        const std::size_t selection = body + 1 + 2 * count;
        if (scans_.progressive && selection + 2 <= end &&
            bytes_[selection + 1] >= bytes_[selection])
            band = std::min<std::uint64_t>(64, bytes_[selection + 1] - bytes_[selection] + 1u);
        // A progressive scan of 91 blocks with a band of 5 costs 10000 + 91 * 45 = 14095. The
        // fixed part counts even without any block, so a file made of very many tiny scans still
        // reaches kMostWork.
        scans_.work += kScanWork + blocks * (kBlockWork + band);
    }

    // The next marker after entropy-coded data, which holds stuffed zero
    // bytes and restart markers.
    std::size_t after_entropy_data(std::size_t position) const {
        while (position < bytes_.size()) {
            const auto* found = static_cast<const std::uint8_t*>(
                std::memchr(bytes_.data() + position, 0xFF, bytes_.size() - position));
            if (!found)
                return bytes_.size();
            // A 0xFF as the very last byte has no second byte to examine, so the data counts as
            // finished. Returning the size ends the loop in read().
            position = static_cast<std::size_t>(found - bytes_.data());
            if (position + 1 >= bytes_.size())
                return bytes_.size();
            const std::uint8_t next = bytes_[position + 1];
            // The position returned is that of the 0xFF itself, where read() expects the next
            // marker to begin.
            if (next != 0 && !is_restart(next))
                return position;
            position += 2;
        }
        return position;
    }

    ByteSpan bytes_;
    std::vector<FrameComponent> components_;
    JpegScans scans_;
};

// Counts one short for each pixel and component and leaves subsampling out of account: 1000 x 1000
// pixels with 3 components come to 6000000 bytes where a short has two.
std::uint64_t coefficient_bytes(int width, int height, std::size_t components) {
    return std::uint64_t(width) * std::uint64_t(height) * components * sizeof(short);
}

}  // namespace

std::optional<Bitmap> decode_jpeg(ByteSpan bytes) {
    const TjHandle decoder(tjInitDecompress());
    if (!decoder)
        return std::nullopt;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colour_space = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling,
                            &colour_space) != 0)
        return std::nullopt;
    // CMYK and YCCK pictures have no conversion to RGB in the decoder.
    if (colour_space == TJCS_CMYK || colour_space == TJCS_YCCK || width <= 0 || height <= 0)
        return std::nullopt;
    const bool grey = colour_space == TJCS_GRAY;
    const PixelFormat format = grey ? PixelFormat::Gray8 : PixelFormat::Rgb8;
    const std::size_t components = grey ? 1 : 3;
    const JpegScans scans = JpegScanReader(bytes).read();
    // A decoder that works through a single sequential scan needs no store for the whole picture,
    // so nothing is added in that case.
    const std::uint64_t extra =
        scans.whole_picture ? coefficient_bytes(width, height, components) : 0;
    // Both limits are tested before blank_bitmap allocates, as that function requires.
    if (scans.work > kMostWork ||
        !within_picture_limits(std::uint64_t(width), std::uint64_t(height), components, extra))
        return std::nullopt;
    Bitmap bitmap =
        blank_bitmap(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), format);
    // The pitch of 0 means rows without padding, the layout of the bitmap. The flag turns a
    // warning about damaged data into a failure, so a partly decoded picture is not returned.
    if (tjDecompress2(decoder.get(), data, size, bitmap.pixels.data(), width, 0, height,
                      grey ? TJPF_GRAY : TJPF_RGB, TJFLAG_STOPONWARNING) != 0)
        return std::nullopt;
    return bitmap;
}

}  // namespace zemlitra
