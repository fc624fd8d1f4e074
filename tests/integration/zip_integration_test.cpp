#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zemlitra/zip.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
    int status;
    std::string output;
};

CommandResult run(const std::string& command) {
    CommandResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    result.status = pclose(pipe);
    return result;
}

std::vector<ZipEntry> sample_entries() {
    std::vector<ZipEntry> entries;
    const std::vector<std::string> labels = {"Caf\u00E9 Menu (Main)",
                                             "\u0417\u0430\u043A\u0430\u0437",
                                             "\u6771\u4EAC \u30E1\u30CB\u30E5\u30FC", "Plain"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Bytes data;
        for (std::size_t b = 0; b < 1000 * (i + 1); ++b)
            data.push_back(static_cast<std::uint8_t>((b * 31 + i) & 0xFF));
        entries.push_back({batch_entry_file_name(i, labels[i], "png"), data});
        entries.push_back({batch_entry_file_name(i, labels[i], "svg"), Bytes{'<', 's', '/', '>'}});
    }
    entries.push_back({"empty.txt", {}});
    return entries;
}

class ZipArchiveFile : public testing::Test {
  protected:
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::path(testing::TempDir()) /
               ("zemlitra_zip_" + test + "_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        path_ = dir_ / "batch.zip";
        const Bytes zip = write_zip_stored(entries_);
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(zip.data()),
                   static_cast<std::streamsize>(zip.size()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<ZipEntry> entries_ = sample_entries();
    fs::path dir_;
    fs::path path_;
};

TEST_F(ZipArchiveFile, PassesUnzipTest) {
    const CommandResult result = run("unzip -t '" + path_.string() + "' 2>&1");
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
    std::ofstream(script_path) << script;
    const CommandResult result =
        run("python3 '" + script_path.string() + "' '" + path_.string() + "' 2>&1");
    ASSERT_EQ(result.status, 0) << result.output;

    std::string expected;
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
