#include "environment_locale.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "app/shell/texts.hpp"
#include "desktop/scoped_env.hpp"
#include "fatal_error.hpp"

namespace zemlitra {
namespace {

// The characters of the text as the C library's current locale reads them;
// -1 when it stops at a byte it cannot read.
long characters_read(const std::string& text) {
    const std::size_t count = std::mbstowcs(nullptr, text.c_str(), 0);
    return count == static_cast<std::size_t>(-1) ? -1 : static_cast<long>(count);
}

long code_points(const std::string& text) {
    long count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return count;
}

// The locale is the whole process's, so each case runs in a child process
// that ends with status 0 when it holds.
[[noreturn]] void read_the_fatal_text_under_a_locale_that_is_not_installed() {
    const testing::ScopedEnv env{{"LC_ALL", nullptr},
                                 {"LC_CTYPE", nullptr},
                                 {"LC_MESSAGES", nullptr},
                                 {"LANG", "de_ZZ.UTF-8"}};
    const std::string text = fatal_error_text();
    if (!text.starts_with(tr(Lang::De, TextKey::FatalError)) ||
        std::setlocale(LC_ALL, "") != nullptr || characters_read(text) != -1) {
        std::exit(2);  // not the situation under test
    }
    use_environment_locale();
    std::exit(characters_read(text) == code_points(text) ? 0 : 1);
}

[[noreturn]] void take_an_installed_locale() {
    const testing::ScopedEnv env{{"LC_ALL", "C"}, {"LANG", "de_ZZ.UTF-8"}};
    use_environment_locale();
    std::exit(std::string(std::setlocale(LC_CTYPE, nullptr)) == "C" ? 0 : 1);
}

TEST(EnvironmentLocale, LocaleThatIsNotInstalledStillReadsTheFatalTextWhole) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(read_the_fatal_text_under_a_locale_that_is_not_installed(),
                ::testing::ExitedWithCode(0), "");
}

TEST(EnvironmentLocale, InstalledLocaleIsTakenAsItIs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(take_an_installed_locale(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zemlitra
