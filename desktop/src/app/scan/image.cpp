/*
 * Takes a picture from a file or the clipboard, decodes the QR codes in it and keeps the outcome
 * in App for the Scan tab. Opening and pasting both end in scan_image, which runs scan_picture, a
 * step without App, and then show_scanned_picture, which replaces the scan state. A picture that
 * cannot be read stops earlier with a toast, and the previous results stay.
 */
#include <algorithm>
#include <cstdint>

#include "app/shell/texts.hpp"
#include "app/tabs.hpp"
#include "file_io.hpp"
#include "log.hpp"
#include "zemlitra/picture.hpp"
#include "zemlitra/resample.hpp"
#include "zemlitra/scan_picture.hpp"

namespace zemlitra {

namespace {

constexpr float kPreviewSide = 480.0f;

// The picture with its larger side at most 480 px, in 8-bit RGBA, made from
// the smaller fitted picture.
Bitmap scan_preview(const ScannedPicture& scanned) {
    const float larger = static_cast<float>(std::max(scanned.width, scanned.height));
    // A 1920 by 960 picture gets the scale 0.25 and becomes 480 by 240. The cap of 1 keeps a small
    // picture at its own size.
    const float scale = std::min(kPreviewSide / larger, 1.0f);
    const auto side = [&](std::uint32_t length) {
        // A very long, thin picture would round its short side down to 0, so each side is at least
        // 1 px.
        return std::max(1u, static_cast<std::uint32_t>(static_cast<float>(length) * scale));
    };
    const std::uint32_t width = side(scanned.width);
    const std::uint32_t height = side(scanned.height);
    if (width == scanned.fitted.width && height == scanned.fitted.height) {
        return scanned.fitted;
    }
    return resize(scanned.fitted, width, height, ResizeFilter::Triangle);
}

bool holds_its_pixels(const Bitmap& rgba) {
    // The product starts as a size_t, so on 64-bit builds width times height does not wrap at 32
    // bits. 100 by 50 px need 20000 bytes; a longer buffer is accepted.
    return rgba.width > 0 && rgba.height > 0 && rgba.format == PixelFormat::Rgba8 &&
           rgba.pixels.size() >= std::size_t{rgba.width} * rgba.height * 4;
}

void show_warning(App& app, TextKey key, double now) {
    app.show_toast(std::string(tr(app.lang, key)), ToastKind::Warning, now);
}

}  // namespace

ScannedPicture scan_picture(const Bitmap& picture) {
    Bitmap fitted = fit_for_scan(picture);
    // Decoded before `fitted` is moved into the result below.
    std::vector<std::string> texts = decode_fitted_qr(fitted);
    return {picture.width, picture.height, std::move(fitted), std::move(texts)};
}

void show_scanned_picture(App& app, const ScannedPicture& scanned) {
    log::get(log::Target::Scan).info("scan: {} code(s) found", scanned.texts.size());
    app.scan_texture.emplace(app.textures, scan_preview(scanned));
    app.scan_results.clear();
    for (const std::string& text : scanned.texts) {
        app.scan_results.push_back(inspect(text));
    }
    // Tells a scan without a code from no scan at all, as scan_results is empty in both cases.
    app.scan_found_nothing = scanned.texts.empty();
    app.tab = Tab::Scan;
}

void scan_image(App& app, const Bitmap& picture) {
    show_scanned_picture(app, scan_picture(picture));
}

void open_scan_picture(App& app, double now) {
    const auto path =
        app.platform.open_file(FileFilter{"Image", {"png", "jpg", "jpeg", "gif", "bmp", "webp"}});
    // A cancelled dialog is no error, so it shows no toast.
    if (!path) {
        return;
    }
    const auto bytes = read_user_file(*path, kMaxPictureFileBytes, log::Target::Scan);
    if (!bytes) {
        show_warning(app, TextKey::BadPicture, now);
        return;
    }
    const auto picture = decode_image_bytes(file_bytes(*bytes));
    if (!picture) {
        show_warning(app, TextKey::BadPicture, now);
        return;
    }
    scan_image(app, *picture);
}

void paste_scan_picture(App& app, double now) {
    const std::optional<Bitmap> picture = app.platform.clipboard_image();
    // The pixel count is checked before the scan reads the bitmap. An empty clipboard and a
    // malformed picture get the same toast.
    if (!picture || !holds_its_pixels(*picture)) {
        show_warning(app, TextKey::NoCodeFound, now);
        return;
    }
    scan_image(app, *picture);
}

}  // namespace zemlitra
