/*
 * Writes a PDF in which each page is one full-page image. deflate_rgb compresses the pages one by
 * one into a list, and write_pdf then turns the list into the finished bytes. Objects are numbered
 * by the order in which they are written: 1 is the catalog, 2 the page tree, 3 the document info,
 * and page i takes 4 + 3i for itself, 5 + 3i for its content and 6 + 3i for its image. Those
 * numbers are also written out as references, so the order of the write calls must not change.
 */
#include "zemlitra/pdf.hpp"

#include <fmt/format.h>

#include <new>

#include "deflate/row_deflate.hpp"
#include "zemlitra/fatal.hpp"

namespace zemlitra {

namespace {

struct PointSize {
    float width;
    float height;
};

PointSize page_points(Paper paper) {
    // In points of 1/72 inch: Letter is 612 / 72 = 8.5 inches wide, so its 2550 pixels print at
    // 300 per inch.
    return paper == Paper::Letter ? PointSize{612.0f, 792.0f} : PointSize{595.2756f, 841.8898f};
}

void append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void append(Bytes& out, std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void write_text_object(Bytes& out, std::vector<std::uint64_t>& offsets, std::string_view body) {
    write_pdf_object(out, offsets,
                     std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

std::string title_text(std::string_view title) {
    std::string kept;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        // Parentheses and the backslash have a meaning inside a PDF string and would break the
        // title object. Bytes from 0x80 up are dropped too, so a UTF-8 "Café (1)" becomes "Caf 1".
        if (byte < 0x80 && c != '(' && c != ')' && c != '\\')
            kept += c;
    }
    return kept;
}

std::string page_tree(std::size_t page_count) {
    std::string kids;
    // Two pages give "4 0 R 7 0 R", the numbers write_page will get for its first objects.
    for (std::size_t i = 0; i < page_count; ++i)
        kids += fmt::format("{}{} 0 R", i == 0 ? "" : " ", 4 + 3 * i);
    return fmt::format("<< /Type /Pages /Kids [{}] /Count {} >>", kids, page_count);
}

void write_page(Bytes& out, std::vector<std::uint64_t>& offsets, const CompressedPage& page,
                std::size_t index, PointSize points) {
    write_text_object(out, offsets,
                      fmt::format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {:.2f} {:.2f}] "
                                  "/Contents {} 0 R /Resources << /XObject << /Im0 {} 0 R >> >> >>",
                                  points.width, points.height, 5 + 3 * index, 6 + 3 * index));

    // An image fills a square of one by one unit, so the matrix stretches it to the page size.
    const std::string content =
        fmt::format("q {:.2f} 0 0 {:.2f} 0 0 cm /Im0 Do Q", points.width, points.height);
    write_text_object(
        out, offsets,
        fmt::format("<< /Length {} >>\nstream\n{}\nendstream", content.size(), content));

    Bytes image;
    // The length counts the compressed bytes alone, without the line break before endstream.
    append(image, fmt::format("<< /Type /XObject /Subtype /Image /Width {} /Height {} "
                              "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode "
                              "/Length {} >>\nstream\n",
                              page.width, page.height, page.data.size()));
    append(image, page.data);
    append(image, std::string_view("\nendstream"));
    write_pdf_object(out, offsets, image);
}

void write_xref_and_trailer(Bytes& out, const std::vector<std::uint64_t>& offsets) {
    // Taken before the table is appended, because startxref must point at the word xref.
    const std::uint64_t xref_offset = out.size();
    // The count includes the free entry 0. Readers find entries by position, so each must be
    // exactly 20 bytes; the space before the line break is part of that.
    append(out, fmt::format("xref\n0 {}\n0000000000 65535 f \n", offsets.size() + 1));
    for (const std::uint64_t offset : offsets)
        append(out, fmt::format("{:010} 00000 n \n", offset));
    append(out,
           fmt::format("trailer\n<< /Size {} /Root 1 0 R /Info 3 0 R >>\nstartxref\n{}\n%%EOF\n",
                       offsets.size() + 1, xref_offset));
}

}  // namespace

void deflate_rgb(std::vector<CompressedPage>& pages, const PageImage& page) {
    Bytes data;
    try {
        data = deflate_rows(page.pixels, {std::size_t{page.width} * 3, 3});
    } catch (const std::bad_alloc&) {
        raise_fatal("in-memory write");
    }
    // The pages wait in the list until write_pdf, so spare capacity would add up.
    data.shrink_to_fit();
    pages.push_back({page.width, page.height, std::move(data)});
}

void write_pdf_object(Bytes& out, std::vector<std::uint64_t>& offsets,
                      std::span<const std::uint8_t> body) {
    // The offset is stored before the object header is written, and the new length of the list is
    // the object number.
    offsets.push_back(out.size());
    append(out, fmt::format("{} 0 obj\n", offsets.size()));
    append(out, body);
    append(out, std::string_view("\nendobj\n"));
}

Bytes write_pdf(std::vector<CompressedPage> pages, Paper paper, std::string_view title) {
    Bytes out;
    std::vector<std::uint64_t> offsets;
    // The bytes above 0x7F in the comment mark the file as binary for programs that look at its
    // start.
    append(out, std::string_view("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
    write_text_object(out, offsets, "<< /Type /Catalog /Pages 2 0 R >>");
    write_text_object(out, offsets, page_tree(pages.size()));
    write_text_object(
        out, offsets,
        fmt::format("<< /Title ({}) /Producer (Zemlitra by Tarnquill LLC) >>", title_text(title)));
    const PointSize points = page_points(paper);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        write_page(out, offsets, pages[i], i, points);
        // The bytes are already copied into out. Assigning a new Bytes gives up the old buffer, so
        // the compressed pages are not held twice until the end.
        pages[i].data = Bytes();
    }
    write_xref_and_trailer(out, offsets);
    return out;
}

}  // namespace zemlitra
