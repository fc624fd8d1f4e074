/*
 * Checks archives from write_zip_stored with two outside readers, unzip and Python's zipfile.
 * Before each test the fixture writes a fresh archive of the sample entries into a temporary
 * directory, and the test then runs its tool on that path, so both tools must be installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/command.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "zemlitra/zip.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

using testing::CommandResult;
using testing::run_command;

std::vector<ZipEntry> sample_entries() {
    std::vector<ZipEntry> entries;
    const std::vector<std::string> labels = {"Caf\u00E9 Menu (Main)",
                                             "\u0417\u0430\u043A\u0430\u0437",
                                             "\u6771\u4EAC \u30E1\u30CB\u30E5\u30FC", "Plain"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Bytes data;
        // Sizes grow from 1000 to 4000 bytes and the pattern starts at i, so data stored under the
        // wrong entry shows: for i = 1 the bytes run 1, 32, 63.
        for (std::size_t b = 0; b < 1000 * (i + 1); ++b)
            data.push_back(static_cast<std::uint8_t>((b * 31 + i) & 0xFF));
        entries.push_back({batch_entry_file_name(i, labels[i], "png"), data});
        entries.push_back({batch_entry_file_name(i, labels[i], "svg"), Bytes{'<', 's', '/', '>'}});
    }
    // An entry without data: its line in the Python listing has two spaces between name and date.
    entries.push_back({"empty.txt", {}});
    return entries;
}

class ZipArchiveFile : public ::testing::Test {
  protected:
    void SetUp() override { testing::write_file(path_, write_zip_stored(entries_)); }

    // Members initialise in declaration order: dir_ needs temp_, and path_ needs dir_.
    std::vector<ZipEntry> entries_ = sample_entries();
    testing::TempDir temp_;
    fs::path dir_ = temp_.path();
    fs::path path_ = dir_ / "batch.zip";
};

TEST_F(ZipArchiveFile, PassesUnzipTest) {
    const CommandResult result = run_command("unzip -t '" + path_.string() + "'");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("No errors detected"), std::string::npos) << result.output;
}

TEST_F(ZipArchiveFile, ReadsBackInPythonWithNamesAndData) {
    // For each entry: its name and its data as hex, after Python checked every CRC.
    const std::string script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in z.infolist():\n"
        "    assert i.flag_bits & 0x800 and i.compress_type == zipfile.ZIP_STORED\n"
        "    print(i.filename.encode('utf-8').hex(), z.read(i).hex(), i.date_time[:3])\n";
    const fs::path script_path = dir_ / "read.py";
    testing::write_file(script_path, script);
    const CommandResult result =
        run_command("python3 '" + script_path.string() + "' '" + path_.string() + "'");
    // Stop here on failure: the output would then hold Python's error text, not a listing to
    // compare.
    ASSERT_EQ(result.status, 0) << result.output;

    std::string expected;
    // Hex makes the comparison independent of Python's output encoding: byte 0xC3 becomes "c3".
    // Reading each byte as unsigned char keeps the digit index from going negative.
    const auto hex = [](std::string_view bytes) {
        std::string out;
        for (unsigned char c : bytes) {
            constexpr char kDigits[] = "0123456789abcdef";
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
        return out;
    };
    for (const ZipEntry& entry : entries_) {
        const std::string data(entry.data.begin(), entry.data.end());
        expected += hex(entry.name) + " " + hex(data) + " (1980, 1, 1)\n";
    }
    EXPECT_EQ(result.output, expected);
}

}  // namespace
}  // namespace zemlitra
