/*
 * Decodes a picture with both QR code readers and judges whether it carries an expected text.
 * decode_all turns the picture into grey values once and gives them to each reader in turn.
 * verify_symbol calls it on the full picture and, while the expected text has not turned up, on
 * two smaller versions, then judges all the texts gathered so far.
 */
#include "zemlitra/verify.hpp"

#include <algorithm>

#include "check/readers.hpp"
#include "zemlitra/resample.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kMinPassSide = 64;

std::uint32_t pass_side(std::uint32_t side, float factor) {
    return std::max(kMinPassSide, static_cast<std::uint32_t>(static_cast<float>(side) * factor));
}

bool contains(const std::vector<std::string>& texts, std::string_view expected) {
    return std::find(texts.begin(), texts.end(), expected) != texts.end();
}

// Duplicates stay: a code that both readers see is listed twice, which does not change the outcome
// below.
void append(std::vector<std::string>& texts, std::vector<std::string> more) {
    std::move(more.begin(), more.end(), std::back_inserter(texts));
}

VerifyOutcome outcome_of(const std::vector<std::string>& texts, std::string_view expected) {
    if (texts.empty())
        return {VerifyOutcome::Kind::NotFound, {}};
    // One differing text is enough for a mismatch, even next to the expected one: with "A"
    // expected, the texts "A" and "B" give Mismatch with "B".
    const auto other = std::find_if(texts.begin(), texts.end(),
                                    [&](const std::string& text) { return text != expected; });
    if (other != texts.end())
        return {VerifyOutcome::Kind::Mismatch, *other};
    return {VerifyOutcome::Kind::Match, {}};
}

bool is_empty_or_short(const Bitmap& picture) {
    // The product is formed in size_t so that large sides do not wrap at 32 bits.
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
    const GreyPicture grey = grey_picture(picture);
    std::vector<std::string> texts;
    if (std::optional<std::string> first = read_first_code(grey))
        texts.push_back(std::move(*first));
    append(texts, read_every_code(grey));
    return texts;
}

VerifyOutcome verify_symbol(const Bitmap& picture, std::string_view expected) {
    if (is_empty_or_short(picture))
        return outcome_of({}, expected);
    std::vector<std::string> texts = decode_all(picture);
    // The texts add up over the passes, so a wrong text read at full size still leads to Mismatch
    // when a smaller version gives the expected one.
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
