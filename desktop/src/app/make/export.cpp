#include "app/export.hpp"

namespace zemlitra {

std::optional<Bitmap> render_current(const App&, std::uint32_t) {
    return std::nullopt;
}

std::string export_file_stem(const App&) {
    return "qr-code";
}

std::optional<std::filesystem::path> ask_save_path(App&, std::string_view, std::string_view) {
    return std::nullopt;
}

void write_export_file(App&, const std::filesystem::path&, std::span<const std::uint8_t>, double) {}

void save_png(App&, double) {}

void copy_image_to_clipboard(App&, double) {}

void save_to_library(App&, double) {}

void add_logo(App&, double) {}

}  // namespace zemlitra
