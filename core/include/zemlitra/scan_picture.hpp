#pragma once

// Every QR code in a picture to scan, with retries for codes that are too
// small, too large or light on dark.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zemlitra/model.hpp"

namespace zemlitra {

// One decoding pass of decode_image_qr, in the order they may run.
struct ScanTry {
    enum class Kind : std::uint8_t { Fitted, Half, Third, Inverted };
    Kind kind = Kind::Fitted;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const ScanTry&, const ScanTry&) = default;
};
// Told of every pass before it runs.
using ScanObserver = std::function<void(const ScanTry&)>;

// Appends each new text not already in `texts`, keeping their order.
void push_unique_results(std::vector<std::string>& texts, std::vector<std::string> more);

// The distinct texts of every QR code found, in first-seen order. Pictures
// over 2000 px are fitted to 2000 px first; only when nothing is found are the
// half, the third (both at least 32 px a side) and the inverted picture tried.
std::vector<std::string> decode_image_qr(const Bitmap& picture, const ScanObserver& observer = {});

// The two steps of decode_image_qr, for callers that want the fitted picture
// too: the picture in 8-bit RGBA with its larger side at most 2000 px, and the
// tries on it.
Bitmap fit_for_scan(const Bitmap& picture);
std::vector<std::string> decode_fitted_qr(const Bitmap& fitted, const ScanObserver& observer = {});

}  // namespace zemlitra
