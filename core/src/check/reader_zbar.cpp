/*
 * Finds the QR codes in a grey picture with ZBar and returns their texts. Each call builds its own
 * scanner and image, held in unique_ptrs so that every return path frees them, and then walks the
 * symbols that the scan leaves on the image. An empty picture, a failed allocation or a failed
 * scan gives an empty list, just as a picture without codes does.
 */
#include <zbar.h>

#include <memory>

#include "check/readers.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

struct ScannerDestroy {
    void operator()(zbar::zbar_image_scanner_t* scanner) const {
        zbar::zbar_image_scanner_destroy(scanner);
    }
};
struct ImageDestroy {
    void operator()(zbar::zbar_image_t* image) const { zbar::zbar_image_destroy(image); }
};

constexpr unsigned long kGreyFourcc = 0x30303859;  // "Y800"

// QR codes only, handing back their raw bytes.
std::unique_ptr<zbar::zbar_image_scanner_t, ScannerDestroy> make_scanner() {
    std::unique_ptr<zbar::zbar_image_scanner_t, ScannerDestroy> scanner(
        zbar::zbar_image_scanner_create());
    if (!scanner)
        return scanner;
    // ZBAR_NONE addresses all symbologies at once, so this call must come first; after the next
    // one it would switch QR codes off again.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    return scanner;
}

}  // namespace

std::vector<std::string> read_every_code(const GreyPicture& picture) {
    std::vector<std::string> texts;
    if (picture.width == 0 || picture.height == 0)
        return texts;
    const auto scanner = make_scanner();
    const std::unique_ptr<zbar::zbar_image_t, ImageDestroy> image(zbar::zbar_image_create());
    if (!scanner || !image)
        return texts;
    zbar::zbar_image_set_format(image.get(), kGreyFourcc);
    zbar::zbar_image_set_size(image.get(), picture.width, picture.height);
    // The image borrows the picture's values: without a cleanup handler ZBar does not free them,
    // so the picture must outlive the image.
    zbar::zbar_image_set_data(image.get(), picture.values.data(), picture.values.size(), nullptr);
    if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0)
        return texts;
    for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image.get()); symbol;
         symbol = zbar::zbar_symbol_next(symbol)) {
        if (zbar::zbar_symbol_get_type(symbol) != zbar::ZBAR_QRCODE)
            continue;
        // The length is passed on because raw QR data may hold zero bytes, which would end a C
        // string early.
        std::string text(zbar::zbar_symbol_get_data(symbol),
                         zbar::zbar_symbol_get_data_length(symbol));
        if (is_valid_utf8(text))
            texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace zemlitra
