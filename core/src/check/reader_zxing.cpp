// Reads one QR code from a grey picture with ZXing, in at most two attempts. The first takes the
// bytes as UTF-8; if they are not valid UTF-8 and the code names no character set, the second
// leaves the choice of set to ZXing. A failed read, or a standard exception from the library, ends
// as nullopt.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "check/readers.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

std::optional<ZXing::Result> read(const ZXing::ImageView& image, const ZXing::DecodeHints& hints) {
    try {
        ZXing::Result result = ZXing::ReadBarcode(image, hints);
        if (result.isValid())
            return result;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Bytes of another character set with no ECI to say which, as in many
// Shift_JIS codes: the reader's own guess of the set reads them right.
bool needs_guessed_character_set(const ZXing::Result& result) {
    const ZXing::ByteArray& bytes = result.bytes();
    return !result.hasECI() &&
           !is_valid_utf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

std::optional<std::string> read_first_code(const GreyPicture& picture) {
    if (picture.width == 0 || picture.height == 0)
        return std::nullopt;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setCharacterSet("UTF-8");
    // The view only points at the picture's values, so they must stay in place through both reads.
    const ZXing::ImageView image(picture.values.data(), static_cast<int>(picture.width),
                                 static_cast<int>(picture.height), ZXing::ImageFormat::Lum);
    std::optional<ZXing::Result> result = read(image, hints);
    if (result && needs_guessed_character_set(*result)) {
        hints.setCharacterSet("");
        // The first result is replaced only when the second read succeeds, so a failed guess does
        // not lose a code already read.
        if (std::optional<ZXing::Result> guessed = read(image, hints))
            result = std::move(guessed);
    }
    if (!result)
        return std::nullopt;
    return result->text();
}

}  // namespace zemlitra
