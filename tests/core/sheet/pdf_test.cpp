#include "zemlitra/pdf.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace zemlitra {
namespace {

std::string_view text_of(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::uint64_t number_at(std::string_view text, std::size_t pos) {
    std::uint64_t value = 0;
    std::from_chars(text.data() + pos, text.data() + text.size(), value);
    return value;
}

Bytes inflated(const Bytes& data, std::size_t expected_size) {
    Bytes out(expected_size + 16);
    uLongf length = out.size();
    EXPECT_EQ(uncompress(out.data(), &length, data.data(), data.size()), Z_OK);
    out.resize(length);
    return out;
}

PageImage patterned_page(std::uint32_t width, std::uint32_t height) {
    PageImage page = make_white_page(width, height);
    for (std::size_t i = 0; i < page.pixels.size(); ++i)
        page.pixels[i] = static_cast<std::uint8_t>(i * 7 + width);
    return page;
}

// The file read back through its cross-reference table.
class PdfFile {
  public:
    explicit PdfFile(Bytes bytes) : bytes_(std::move(bytes)), text_(text_of(bytes_)) {
        const std::size_t startxref = text_.rfind("startxref\n");
        EXPECT_NE(startxref, std::string_view::npos);
        xref_ = number_at(text_, startxref + 10);
        EXPECT_EQ(text_.substr(xref_, 5), "xref\n");
        const std::size_t count = number_at(text_, xref_ + 7);
        const std::size_t first_entry = text_.find('\n', xref_ + 5) + 1;
        EXPECT_EQ(text_.substr(first_entry, 20), "0000000000 65535 f \n");
        for (std::size_t i = 1; i < count; ++i) {
            const std::string_view entry = text_.substr(first_entry + 20 * i, 20);
            EXPECT_EQ(entry.substr(10), " 00000 n \n");
            offsets_.push_back(number_at(entry, 0));
        }
    }

    std::string_view text() const { return text_; }
    std::size_t object_count() const { return offsets_.size(); }

    // The body of object n, checked to start where the table says.
    std::string_view object(std::size_t n) const {
        const std::string head = std::to_string(n) + " 0 obj\n";
        const std::size_t start = offsets_.at(n - 1);
        EXPECT_EQ(text_.substr(start, head.size()), head) << n;
        const std::size_t body = start + head.size();
        const std::size_t end = n < offsets_.size() ? offsets_[n] : xref_;
        const std::string_view tail = "\nendobj\n";
        EXPECT_EQ(text_.substr(end - tail.size(), tail.size()), tail) << n;
        return text_.substr(body, end - tail.size() - body);
    }

    // The data of a stream object, by its Length.
    Bytes stream_data(std::size_t n) const {
        const std::string_view body = object(n);
        const std::size_t length_at = body.find("/Length ") + 8;
        const std::size_t length = number_at(body, length_at);
        const std::size_t data_at = body.find(">>\nstream\n") + 10;
        EXPECT_EQ(body.substr(data_at + length), "\nendstream") << n;
        const auto* data = reinterpret_cast<const std::uint8_t*>(body.data() + data_at);
        return Bytes(data, data + length);
    }

  private:
    Bytes bytes_;
    std::string_view text_;
    std::uint64_t xref_ = 0;
    std::vector<std::uint64_t> offsets_;
};

TEST(WritePdf, WithoutPagesTheFileIsTheSkeleton) {
    const std::string expected =
        "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"
        "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
        "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"
        "3 0 obj\n<< /Title (Menu) /Producer (Zemlitra by Tarnquill LLC) >>\nendobj\n"
        "xref\n0 4\n0000000000 65535 f \n"
        "0000000015 00000 n \n0000000064 00000 n \n0000000116 00000 n \n"
        "trailer\n<< /Size 4 /Root 1 0 R /Info 3 0 R >>\nstartxref\n189\n%%EOF\n";
    EXPECT_EQ(text_of(write_pdf({}, Paper::Letter, "Menu")), expected);
}

TEST(WritePdf, OneLetterPage) {
    const PageImage page = patterned_page(5, 3);
    std::vector<CompressedPage> pages;
    deflate_rgb(pages, page);
    const PdfFile file(write_pdf(std::move(pages), Paper::Letter, "Menu"));

    EXPECT_EQ(file.text().substr(0, 15), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    ASSERT_EQ(file.object_count(), 6u);
    EXPECT_EQ(file.object(1), "<< /Type /Catalog /Pages 2 0 R >>");
    EXPECT_EQ(file.object(2), "<< /Type /Pages /Kids [4 0 R] /Count 1 >>");
    EXPECT_EQ(file.object(4),
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612.00 792.00] /Contents 5 0 R "
              "/Resources << /XObject << /Im0 6 0 R >> >> >>");
    EXPECT_EQ(file.object(5),
              "<< /Length 36 >>\nstream\nq 612.00 0 0 792.00 0 0 cm /Im0 Do Q\nendstream");
    const Bytes data = file.stream_data(6);
    EXPECT_TRUE(file.object(6).starts_with(
        "<< /Type /XObject /Subtype /Image /Width 5 /Height 3 /ColorSpace /DeviceRGB "
        "/BitsPerComponent 8 /Filter /FlateDecode /Length " +
        std::to_string(data.size()) + " >>\nstream\n"));
    EXPECT_EQ(inflated(data, page.pixels.size()), page.pixels);
    EXPECT_NE(file.text().find("trailer\n<< /Size 7 /Root 1 0 R /Info 3 0 R >>\nstartxref\n"),
              std::string_view::npos);
    EXPECT_TRUE(file.text().ends_with("\n%%EOF\n"));
}

TEST(WritePdf, ThreeA4PagesInOrder) {
    const std::vector<PageImage> rasters{patterned_page(4, 2), patterned_page(3, 3),
                                         patterned_page(2, 5)};
    std::vector<CompressedPage> pages;
    for (const PageImage& raster : rasters)
        deflate_rgb(pages, raster);
    const PdfFile file(write_pdf(std::move(pages), Paper::A4, "Batch"));

    ASSERT_EQ(file.object_count(), 12u);
    EXPECT_EQ(file.object(2), "<< /Type /Pages /Kids [4 0 R 7 0 R 10 0 R] /Count 3 >>");
    EXPECT_EQ(file.object(10),
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.28 841.89] /Contents 11 0 R "
              "/Resources << /XObject << /Im0 12 0 R >> >> >>");
    EXPECT_EQ(file.object(8),
              "<< /Length 36 >>\nstream\nq 595.28 0 0 841.89 0 0 cm /Im0 Do Q\nendstream");
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        const std::size_t image = 6 + 3 * i;
        EXPECT_NE(file.object(image).find("/Width " + std::to_string(rasters[i].width) +
                                          " /Height " + std::to_string(rasters[i].height) + " "),
                  std::string_view::npos);
        EXPECT_EQ(inflated(file.stream_data(image), rasters[i].pixels.size()), rasters[i].pixels);
    }
    EXPECT_NE(file.text().find("<< /Size 13 /Root 1 0 R /Info 3 0 R >>"), std::string_view::npos);
}

TEST(WritePdf, TheTitleKeepsOnlyAsciiWithoutParenthesesAndBackslashes) {
    struct Case {
        std::string title;
        std::string kept;
    };
    const std::vector<Case> cases{
        {"Caf\u00e9 (menu) \\ 7", "Caf menu  7"},
        {"tab\there", "tab\there"},
        {"\U0001F600 Stickers", " Stickers"},
        {"a)b(c", "abc"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const PdfFile file(write_pdf({}, Paper::A4, c.title));
        EXPECT_EQ(file.object(3),
                  "<< /Title (" + c.kept + ") /Producer (Zemlitra by Tarnquill LLC) >>");
    }
}

TEST(WritePdfObject, RecordsWhereEachObjectStarts) {
    Bytes out{'%', '\n'};
    std::vector<std::uint64_t> offsets;
    const std::string_view first = "<< >>";
    write_pdf_object(out, offsets, {reinterpret_cast<const std::uint8_t*>(first.data()), 5});
    write_pdf_object(out, offsets, {});
    EXPECT_EQ(offsets, (std::vector<std::uint64_t>{2, 23}));
    EXPECT_EQ(text_of(out), "%\n1 0 obj\n<< >>\nendobj\n2 0 obj\n\nendobj\n");
}

TEST(DeflateRgb, AppendsAZlibStreamOfThePixels) {
    std::vector<CompressedPage> pages(1);
    const PageImage page = make_white_page(2550, 3300);
    deflate_rgb(pages, page);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].width, 2550u);
    EXPECT_EQ(pages[1].height, 3300u);
    ASSERT_GE(pages[1].data.size(), 2u);
    // 0x78 0x9C: deflate with a 32 KiB window at the default level.
    EXPECT_EQ(pages[1].data[0], 0x78);
    EXPECT_EQ(pages[1].data[1], 0x9C);
    EXPECT_LT(pages[1].data.size(), 100000u);
    EXPECT_EQ(inflated(pages[1].data, page.pixels.size()), page.pixels);
}

}  // namespace
}  // namespace zemlitra
