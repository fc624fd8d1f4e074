// Reads a QR code from a grey picture with ZXing and returns its text, or nullopt if nothing valid
// is found. The macro must stand before the include, as it makes text() return a UTF-8
// std::string.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "readers.hpp"

namespace zemlitra {

std::optional<std::string> read_first_code(const GreyPicture& picture) {
    if (picture.width == 0 || picture.height == 0)
        return std::nullopt;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setCharacterSet("UTF-8");
    // The view only points at the grey values, one byte per pixel, so the picture must stay alive
    // while it is read.
    const ZXing::ImageView image(picture.values.data(), static_cast<int>(picture.width),
                                 static_cast<int>(picture.height), ZXing::ImageFormat::Lum);
    try {
        const ZXing::Result result = ZXing::ReadBarcode(image, hints);
        if (!result.isValid())
            return std::nullopt;
        return result.text();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace zemlitra
