#include "zemlitra/zip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zemlitra/fatal.hpp"

namespace zemlitra {
namespace {

std::uint32_t read32(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint32_t read16(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

Bytes bytes_of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(WriteZipStored, EmptyArchiveIsTheEndRecordAlone) {
    const Bytes zip = write_zip_stored({});
    const Bytes expected = {0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0,
                            0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(zip, expected);
}

TEST(WriteZipStored, OneEmptyEntryByteForByte) {
    const std::vector<ZipEntry> entries = {{"a.b", {}}};
    const Bytes zip = write_zip_stored(entries);
    Bytes expected = {0x50, 0x4B, 0x03, 0x04, 20, 0, 0x00, 0x08, 0, 0, 0, 0, 0x21, 0x00, 0,   0,  0,
                      0,    0,    0,    0,    0,  0, 0,    0,    0, 3, 0, 0, 0,    'a',  '.', 'b'};
    const Bytes central = {0x50, 0x4B, 0x01, 0x02, 20, 0, 20, 0,   0x00, 0x08, 0, 0, 0,
                           0,    0x21, 0x00, 0,    0,  0, 0,  0,   0,    0,    0, 0, 0,
                           0,    0,    3,    0,    0,  0, 0,  0,   0,    0,    0, 0, 0,
                           0,    0,    0,    0,    0,  0, 0,  'a', '.',  'b'};
    const Bytes end = {0x50, 0x4B, 0x05, 0x06, 0, 0,  0, 0, 1, 0, 1,
                       0,    49,   0,    0,    0, 33, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), central.begin(), central.end());
    expected.insert(expected.end(), end.begin(), end.end());
    EXPECT_EQ(zip, expected);
}

TEST(WriteZipStored, OffsetsSizesAndCrcOfSeveralEntries) {
    const std::string name = "Caf\u00E9.txt";  // 9 bytes, 8 characters
    const std::vector<ZipEntry> entries = {{"one", bytes_of("123456789")}, {name, bytes_of("xy")}};
    const Bytes zip = write_zip_stored(entries);

    // The CRC-32 check value of "123456789".
    EXPECT_EQ(read32(zip, 14), 0xCBF43926u);
    EXPECT_EQ(read32(zip, 18), 9u);
    EXPECT_EQ(read32(zip, 22), 9u);
    EXPECT_EQ(std::string(zip.begin() + 30, zip.begin() + 33), "one");
    EXPECT_EQ(std::string(zip.begin() + 33, zip.begin() + 42), "123456789");

    const std::size_t second = 42;
    EXPECT_EQ(read32(zip, second), 0x04034B50u);
    EXPECT_EQ(read16(zip, second + 6), 0x0800u);
    EXPECT_EQ(read16(zip, second + 26), 9u);
    EXPECT_EQ(std::string(zip.begin() + second + 30, zip.begin() + second + 39), name);

    const std::size_t directory = second + 30 + 9 + 2;
    const std::size_t end = zip.size() - 22;
    EXPECT_EQ(read32(zip, end + 16), directory);
    EXPECT_EQ(read32(zip, end + 12), end - directory);
    EXPECT_EQ(read16(zip, end + 8), 2u);
    EXPECT_EQ(read32(zip, directory + 42), 0u);
    const std::size_t second_central = directory + 46 + 3;
    EXPECT_EQ(read32(zip, second_central), 0x02014B50u);
    EXPECT_EQ(read16(zip, second_central + 8), 0x0800u);
    EXPECT_EQ(read32(zip, second_central + 42), second);
    EXPECT_EQ(second_central + 46 + 9, end);
}

TEST(WriteZipStored, ArchivesBeyondTheFormatAreFaults) {
    const std::vector<ZipEntry> too_many(0x10000);
    EXPECT_THROW(write_zip_stored(too_many), FatalFault);
    const std::vector<ZipEntry> long_name = {{std::string(0x10000, 'n'), {}}};
    EXPECT_THROW(write_zip_stored(long_name), FatalFault);
}

TEST(BatchEntryFileName, Names) {
    struct Case {
        std::size_t index;
        std::string label;
        std::string extension;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {2, "Caf\u00E9 Menu (Main)", "png", "003-Caf\u00E9-Menu-Main.png"},
        {2, "Caf\u00E9 Menu (Main)", "svg", "003-Caf\u00E9-Menu-Main.svg"},
        {2, "(!) --- ?", "png", "003.png"},
        {2, "", "svg", "003.svg"},
        {999, "x", "png", "1000-x.png"},
        {0, "a  b", "png", "001-a-b.png"},
        {0, "a - b", "png", "001-a-b.png"},
        {0, "--Hi--", "png", "001-Hi.png"},
        {0, std::string(50, 'q'), "png", "001-" + std::string(40, 'q') + ".png"},
        {0, std::string(39, 'q') + " z", "png", "001-" + std::string(39, 'q') + "-.png"},
        {0, "\u0417\u0430\u043A\u0430\u0437 \u2116\u0663", "png",
         "001-\u0417\u0430\u043A\u0430\u0437-\u0663.png"},
        {0, "\u00BD price\xFF", "png", "001-\u00BD-price.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batch_entry_file_name(c.index, c.label, c.extension), c.expected) << c.label;
}

TEST(BatchEntryFileName, SlugCutCountsCharacters) {
    const std::string label(45, 'x');
    std::string accented;
    for (int i = 0; i < 45; ++i)
        accented += "\u00E9";
    EXPECT_EQ(batch_entry_file_name(0, accented, "png"), "001-" + accented.substr(0, 80) + ".png");
    EXPECT_EQ(batch_entry_file_name(0, label, "png").size(), 4u + 40u + 4u);
}

}  // namespace
}  // namespace zemlitra
