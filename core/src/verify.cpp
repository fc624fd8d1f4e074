/*
 * Checks that a picture of a code reads back as the expected text. verify_symbol decodes it at
 * full size, then at up to two reduced sizes, and stops as soon as the expected text has turned
 * up. decode_all brings a picture to RGBA, then to grey, and collects what both readers find.
 * outcome_of judges all the texts gathered, not just those of the last pass.
 */
#include "zemlitra/verify.hpp"

#include <algorithm>
#include <cstring>

#include "readers.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kMinPassSide = 64;

// Composited over white and weighted by the Rec. 601 luma coefficients.
std::uint8_t grey_value(const std::uint8_t* rgba) {
    const float a = static_cast<float>(rgba[3]) / 255.0f;
    const float w = (1.0f - a) * 255.0f;
    const float value = 0.299f * (static_cast<float>(rgba[0]) * a + w) +
                        0.587f * (static_cast<float>(rgba[1]) * a + w) +
                        0.114f * (static_cast<float>(rgba[2]) * a + w);
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

GreyPicture to_grey(const Bitmap& rgba) {
    GreyPicture grey{rgba.width, rgba.height, {}};
    grey.values.resize(std::size_t{rgba.width} * rgba.height);
    // Rendered codes hold long runs of one colour: each run is worked out once.
    std::uint32_t last_rgba = 0;
    // Starts the pair in step, so a first pixel of all zero bytes also gets its right grey.
    std::uint8_t last_grey = grey_value(reinterpret_cast<const std::uint8_t*>(&last_rgba));
    for (std::size_t p = 0; p < grey.values.size(); ++p) {
        std::uint32_t value;
        // Copied because the pixel bytes need not be aligned for a 32-bit read. The value is only
        // compared, so byte order does not matter.
        std::memcpy(&value, rgba.pixels.data() + p * 4, 4);
        if (value != last_rgba) {
            last_rgba = value;
            last_grey = grey_value(rgba.pixels.data() + p * 4);
        }
        grey.values[p] = last_grey;
    }
    return grey;
}

std::uint32_t pass_side(std::uint32_t side, float factor) {
    // Each side is raised to the minimum on its own: 100 by 400 at 0.5 becomes 64 by 200, which
    // changes the proportions.
    return std::max(kMinPassSide, static_cast<std::uint32_t>(static_cast<float>(side) * factor));
}

bool contains(const std::vector<std::string>& texts, std::string_view expected) {
    return std::find(texts.begin(), texts.end(), expected) != texts.end();
}

void append(std::vector<std::string>& texts, std::vector<std::string> more) {
    std::move(more.begin(), more.end(), std::back_inserter(texts));
}

// One differing text makes a mismatch even when the expected one was read too: "A" and "B" against
// "A" report "B". Repeats of the expected text do no harm.
VerifyOutcome outcome_of(const std::vector<std::string>& texts, std::string_view expected) {
    if (texts.empty())
        return {VerifyOutcome::Kind::NotFound, {}};
    const auto other = std::find_if(texts.begin(), texts.end(),
                                    [&](const std::string& text) { return text != expected; });
    if (other != texts.end())
        return {VerifyOutcome::Kind::Mismatch, *other};
    return {VerifyOutcome::Kind::Match, {}};
}

// Keeps the pixel loops from reading past the end of a buffer smaller than its dimensions claim.
bool is_empty_or_short(const Bitmap& picture) {
    return picture.width == 0 || picture.height == 0 ||
           picture.pixels.size() <
               std::size_t{picture.width} * picture.height * bytes_per_pixel(picture.format);
}

}  // namespace

std::vector<std::string> decode_all(const Bitmap& picture) {
    if (is_empty_or_short(picture))
        return {};
    if (picture.format != PixelFormat::Rgba8)
        return decode_all(to_rgba8(picture));
    const GreyPicture grey = to_grey(picture);
    std::vector<std::string> texts;
    if (std::optional<std::string> first = read_first_code(grey))
        texts.push_back(std::move(*first));
    // This may list the first code again, so the result can hold duplicates.
    append(texts, read_every_code(grey));
    return texts;
}

VerifyOutcome verify_symbol(const Bitmap& picture, std::string_view expected) {
    if (is_empty_or_short(picture))
        return outcome_of({}, expected);
    std::vector<std::string> texts = decode_all(picture);
    for (const float factor : {0.5f, 0.35f}) {
        if (contains(texts, expected))
            break;
        append(texts,
               decode_all(resize(picture, pass_side(picture.width, factor),
                                 pass_side(picture.height, factor), ResizeFilter::Triangle)));
    }
    return outcome_of(texts, expected);
}

}  // namespace zemlitra
