#pragma once

// PDF 1.4 files of full-page RGB pictures, one page raster per page.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "zemlitra/model.hpp"
#include "zemlitra/page_image.hpp"
#include "zemlitra/sheet.hpp"

namespace zemlitra {

struct CompressedPage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Bytes data;  // zlib stream of the RGB bytes
};

// Compresses the page at zlib level 6 and appends it to `pages`.
void deflate_rgb(std::vector<CompressedPage>& pages, const PageImage& page);

// The whole file; each page's picture covers its page of the given paper.
// Only characters below U+0080 other than "(", ")" and "\" of the title are
// kept.
Bytes write_pdf(std::vector<CompressedPage> pages, Paper paper, std::string_view title);

// Records the object's start offset, then writes "N 0 obj", the body and
// "endobj".
void write_pdf_object(Bytes& out, std::vector<std::uint64_t>& offsets,
                      std::span<const std::uint8_t> body);

}  // namespace zemlitra
