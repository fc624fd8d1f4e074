/*
 * Searches a picture for QR codes by trying several versions of it until one gives a text.
 * decode_image_qr first shrinks a large picture to the fitted size; decode_fitted_qr then tries it
 * as it is, at about half and a third of its size, and last with its colours inverted. A Passes
 * object runs the attempts through decode_all, tells the observer of each and gathers the distinct
 * texts.
 */
#include "zemlitra/scan_picture.hpp"

#include <algorithm>

#include "zemlitra/resample.hpp"
#include "zemlitra/verify.hpp"

namespace zemlitra {

namespace {

constexpr std::uint32_t kFitSide = 2000;
constexpr std::uint32_t kMinRetrySide = 32;
// Every fit and retry smooths; the triangle filter is the cheapest that does.
constexpr ResizeFilter kScanFilter = ResizeFilter::Triangle;

std::uint32_t scaled_side(std::uint32_t side, float factor) {
    return static_cast<std::uint32_t>(static_cast<float>(side) * factor);
}

bool holds_its_pixels(const Bitmap& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.pixels.size() >=
               std::size_t{picture.width} * picture.height * bytes_per_pixel(picture.format);
}

// Works on its own copy, so the caller's picture is unchanged. The steps of four need Rgba8
// pixels; the fourth byte, alpha, is left as it is.
Bitmap inverted(Bitmap picture) {
    for (std::size_t p = 0; p < picture.pixels.size(); p += 4) {
        for (std::size_t c = 0; c < 3; ++c)
            picture.pixels[p + c] = static_cast<std::uint8_t>(255 - picture.pixels[p + c]);
    }
    return picture;
}

class Passes {
  public:
    explicit Passes(const ScanObserver& observer) : observer_(observer) {}

    void decode(ScanTry::Kind kind, const Bitmap& picture) {
        if (observer_)
            observer_({kind, picture.width, picture.height});
        push_unique_results(texts_, decode_all(picture));
    }

    void decode_scaled(ScanTry::Kind kind, const Bitmap& picture, float factor) {
        // The minimum applies to each side alone, so a narrow picture may change shape: 400 by 40
        // at 0.5 becomes 200 by 32, not 200 by 20.
        const std::uint32_t width = std::max(kMinRetrySide, scaled_side(picture.width, factor));
        const std::uint32_t height = std::max(kMinRetrySide, scaled_side(picture.height, factor));
        decode(kind, resize(picture, width, height, kScanFilter));
    }

    bool found() const { return !texts_.empty(); }
    std::vector<std::string> take() { return std::move(texts_); }

  private:
    // Only a reference is kept, so the observer must outlive this object.
    const ScanObserver& observer_;
    std::vector<std::string> texts_;
};

}  // namespace

// Keeps the order of first appearance and compares each text with those already kept, so
// duplicates within the new batch are dropped as well.
void push_unique_results(std::vector<std::string>& texts, std::vector<std::string> more) {
    for (std::string& text : more) {
        if (std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(std::move(text));
    }
}

Bitmap fit_for_scan(const Bitmap& picture) {
    const std::uint32_t larger = std::max(picture.width, picture.height);
    if (larger <= kFitSide)
        return picture.format == PixelFormat::Rgba8 ? picture : to_rgba8(picture);
    const float factor = static_cast<float>(kFitSide) / static_cast<float>(larger);
    // Truncation can bring the shorter side to 0: 10000 by 3 has the factor 0.2, and 0.6 becomes
    // 0, which is raised to 1.
    return resize(picture, std::max(1u, scaled_side(picture.width, factor)),
                  std::max(1u, scaled_side(picture.height, factor)), kScanFilter);
}

std::vector<std::string> decode_fitted_qr(const Bitmap& fitted, const ScanObserver& observer) {
    if (!holds_its_pixels(fitted))
        return {};
    // Converting here serves all the passes at once, and the inverted pass depends on it because
    // it assumes four bytes per pixel.
    if (fitted.format != PixelFormat::Rgba8)
        return decode_fitted_qr(to_rgba8(fitted), observer);
    Passes passes(observer);
    passes.decode(ScanTry::Kind::Fitted, fitted);
    if (!passes.found())
        passes.decode_scaled(ScanTry::Kind::Half, fitted, 0.5f);
    if (!passes.found())
        passes.decode_scaled(ScanTry::Kind::Third, fitted, 0.33f);
    if (!passes.found())
        passes.decode(ScanTry::Kind::Inverted, inverted(fitted));
    return passes.take();
}

std::vector<std::string> decode_image_qr(const Bitmap& picture, const ScanObserver& observer) {
    if (!holds_its_pixels(picture))
        return {};
    if (std::max(picture.width, picture.height) <= kFitSide)  // fitted already: no copy
        return decode_fitted_qr(picture, observer);
    return decode_fitted_qr(fit_for_scan(picture), observer);
}

}  // namespace zemlitra
