#include "check/grey_picture.hpp"

#include <bit>
#include <cstring>

namespace zemlitra {

namespace {

constexpr std::size_t kChunk = 16;  // pixels

// Where each byte of an RGBA pixel sits in a 32-bit word read from memory.
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr unsigned kRedShift = kLittle ? 0 : 24;
constexpr unsigned kGreenShift = kLittle ? 8 : 16;
constexpr unsigned kBlueShift = kLittle ? 16 : 8;
constexpr unsigned kAlphaShift = kLittle ? 24 : 0;
constexpr std::uint32_t kAlphaMask = std::uint32_t{0xFF} << kAlphaShift;

float channel(std::uint32_t word, unsigned shift) {
    return static_cast<float>((word >> shift) & 0xFF);
}

// The weighted sums below never leave 0 to 255.001, so truncation alone
// also clamps them.
std::uint8_t truncated(float value) {
    return static_cast<std::uint8_t>(value);
}

// Composited over white and weighted by the Rec. 601 luma coefficients.
[[gnu::always_inline]] inline std::uint8_t grey_value(std::uint32_t word) {
    const float a = channel(word, kAlphaShift) / 255.0f;
    const float w = (1.0f - a) * 255.0f;
    return truncated(0.299f * (channel(word, kRedShift) * a + w) +
                     0.587f * (channel(word, kGreenShift) * a + w) +
                     0.114f * (channel(word, kBlueShift) * a + w));
}

// The same steps for opaque pixels, where a is 1 and w is 0 exactly.
std::uint8_t opaque_grey_value(std::uint32_t word) {
    return truncated(0.299f * channel(word, kRedShift) + 0.587f * channel(word, kGreenShift) +
                     0.114f * channel(word, kBlueShift));
}

// A chunk of pixels all of one colour, or all opaque, or of any kind.
void grey_chunk(const std::uint32_t (&words)[kChunk], std::uint8_t* out, std::uint32_t& last_colour,
                std::uint8_t& last_grey) {
    std::uint32_t differs = 0;
    std::uint32_t alpha = kAlphaMask;
    for (const std::uint32_t word : words) {
        differs |= word ^ words[0];
        alpha &= word;
    }
    if (differs == 0) {
        if (words[0] != last_colour) {
            last_colour = words[0];
            last_grey = grey_value(words[0]);
        }
        std::memset(out, last_grey, kChunk);
        return;
    }
    std::uint8_t values[kChunk];
    if (alpha == kAlphaMask) {
        for (std::size_t p = 0; p < kChunk; ++p)
            values[p] = opaque_grey_value(words[p]);
    } else {
        for (std::size_t p = 0; p < kChunk; ++p)
            values[p] = grey_value(words[p]);
    }
    std::memcpy(out, values, kChunk);
}

// One row, a chunk at a time; chunks equal to the row above copy its greys.
void grey_row(const std::uint8_t* pixels, const std::uint8_t* above, std::size_t width,
              std::uint8_t* out, std::uint32_t& last_colour, std::uint8_t& last_grey) {
    std::size_t x = 0;
    for (; x + kChunk <= width; x += kChunk) {
        if (above != nullptr && std::memcmp(pixels + x * 4, above + x * 4, kChunk * 4) == 0) {
            std::memcpy(out + x, out + x - width, kChunk);
            continue;
        }
        std::uint32_t words[kChunk];
        std::memcpy(words, pixels + x * 4, sizeof words);
        grey_chunk(words, out + x, last_colour, last_grey);
    }
    for (; x < width; ++x) {
        std::uint32_t word;
        std::memcpy(&word, pixels + x * 4, 4);
        out[x] = grey_value(word);
    }
}

}  // namespace

GreyPicture grey_picture(const Bitmap& rgba) {
    GreyPicture grey{rgba.width, rgba.height, {}};
    const std::size_t width = rgba.width;
    grey.values.resize(width * rgba.height);
    // Rendered codes are mostly rows equal to the row above and runs of one
    // colour, each worked out once; opaque pixels skip the division.
    std::uint32_t last_colour = 0;
    std::uint8_t last_grey = grey_value(0);
    for (std::size_t y = 0; y < rgba.height; ++y) {
        const std::uint8_t* row = rgba.pixels.data() + y * width * 4;
        std::uint8_t* out = grey.values.data() + y * width;
        const std::uint8_t* above = y > 0 ? row - width * 4 : nullptr;
        if (above != nullptr && std::memcmp(row, above, width * 4) == 0)
            std::memcpy(out, out - width, width);
        else
            grey_row(row, above, width, out, last_colour, last_grey);
    }
    return grey;
}

}  // namespace zemlitra
