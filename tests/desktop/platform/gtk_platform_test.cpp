/*
 * Checks the desktop's services at their edges: colour scheme values as GVariants, a recording
 * program in place of the link opener, and the clipboard both without a display and on a private X
 * server. Each test that needs a platform sets the environment first and makes the platform
 * afterwards, so that it starts under the test's display and PATH. ScopedEnv puts the old values
 * back when the test ends.
 */
#include "platform/gtk_platform.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "desktop/scoped_env.hpp"
#include "platform/system_theme.hpp"
#include "support/command.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "support/xvfb.hpp"

namespace zemlitra {
namespace {

namespace fs = std::filesystem;

TEST(ColorScheme, PortalValuesMapToDarkLightOrUnknown) {
    struct Case {
        GVariant* value;
        SystemTheme theme;
    };
    // The number 1 means dark also when it is wrapped in another variant. The value 0 and a
    // string, even "dark", leave the theme unknown.
    for (const Case& c : {Case{g_variant_new_uint32(1), SystemTheme::Dark},
                          Case{g_variant_new_uint32(2), SystemTheme::Light},
                          Case{g_variant_new_uint32(0), SystemTheme::Unknown},
                          Case{g_variant_new_variant(g_variant_new_uint32(1)), SystemTheme::Dark},
                          Case{g_variant_new_string("dark"), SystemTheme::Unknown}}) {
        // New variants carry a floating reference; sinking it makes this loop the owner, so the
        // unref below frees the value.
        g_variant_ref_sink(c.value);
        EXPECT_EQ(theme_from_color_scheme(c.value), c.theme);
        g_variant_unref(c.value);
    }
}

// Runs with a PATH whose only xdg-open records its arguments.
TEST(OpenExternal, HandsTheTextToXdgOpenAsItsOnlyArgumentWithoutAShell) {
    testing::TempDir dir;
    const fs::path recorded = dir.path() / "args";
    const fs::path opener = dir.path() / "xdg-open";
    // The script writes to a temporary name and then renames it, so the wait below cannot find a
    // half-written file.
    testing::write_file(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + recorded.string() +
                                    ".tmp'\nmv '" + recorded.string() + ".tmp' '" +
                                    recorded.string() + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    // The test's folder comes first, and the system folders stay for the script's mv.
    const testing::ScopedEnv env{{"DISPLAY", nullptr},
                                 {"PATH", (dir.path().string() + ":/usr/bin:/bin").c_str()}};

    auto platform = make_gtk_platform();
    // A shell would split this at the semicolon and run touch, which would leave the file "owned"
    // behind.
    const std::string link =
        "mailto:a@b.example?subject=x; touch '" + dir.path().string() + "/owned'";
    platform->open_external(link);
    // The opener runs as a separate process, so its record is awaited for up to 200 times 10 ms,
    // about two seconds.
    for (int i = 0; i < 200 && !fs::exists(recorded); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // The first line is the number of arguments, the second the whole link.
    EXPECT_EQ(testing::read_file(recorded), "1\n" + link + "\n");
    EXPECT_FALSE(fs::exists(dir.path() / "owned"));
}

TEST(GtkPlatform, WithoutADisplayDialogsAndClipboardReportFailure) {
    const testing::ScopedEnv env{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
    auto platform = make_gtk_platform();
    EXPECT_FALSE(platform->open_file({"Image", {"png"}}));
    EXPECT_FALSE(platform->save_file("code.png", {"PNG", {"png"}}, std::nullopt));
    EXPECT_FALSE(platform->put_clipboard_image(make_rgba(2, 2)));
    EXPECT_FALSE(platform->put_clipboard_text("text"));
    EXPECT_FALSE(platform->clipboard_text());
    EXPECT_FALSE(platform->clipboard_image());
    EXPECT_FALSE(platform->needs_pumping());
    platform->pump();
}

// X11 hands a selection larger than one request in parts (INCR), as xclip
// does past about 1 MB.
TEST(GtkPlatform, TakesALargeTextOfAnotherProgramWholeFromTheClipboard) {
    testing::XvfbDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const testing::ScopedEnv env{{"DISPLAY", display.name().c_str()}, {"WAYLAND_DISPLAY", nullptr}};
    testing::TempDir dir;
    std::string rows;
    // Stops just past 2.3 million bytes, more than twice the size at which xclip starts to send
    // parts.
    for (int i = 1; rows.size() < 2'300'000; ++i) {
        rows += "Table " + std::to_string(i) + "\thttps://corner-cafe.example/t/" +
                std::to_string(i) + "\n";
    }
    testing::write_file(dir.path() / "rows.tsv", rows);
    // xclip stays in the background to serve the selection; with its output sent away, the command
    // can still end.
    const auto offered =
        testing::run_command("DISPLAY=" + display.name() + " xclip -selection clipboard -i '" +
                             (dir.path() / "rows.tsv").string() + "' >/dev/null 2>&1");
    ASSERT_EQ(offered.status, 0) << offered.output;

    auto platform = make_gtk_platform();
    const auto text = platform->clipboard_text();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), rows.size());
    // Compared as a bool, so that a failure does not print megabytes of text.
    EXPECT_TRUE(*text == rows);

    ASSERT_TRUE(platform->put_clipboard_text("Hi \xF0\x9F\x98\x80"));
    EXPECT_TRUE(platform->needs_pumping()) << "the program now serves the clipboard";
    EXPECT_EQ(platform->clipboard_text(), "Hi \xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace zemlitra
