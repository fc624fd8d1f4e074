/*
 * Finds a system font for a character by walking fontconfig's sorted sans-serif list until a font
 * covers it and loads. One SystemFonts object, built on the first call, holds that list and two
 * caches: the answer for each scalar and the mapping of each file path. Failures are cached as
 * well, so a missing glyph or unusable file costs its search once. Mappings are not undone, which
 * keeps the spans handed out valid.
 */
#include "system_fonts.hpp"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <stb/stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zemlitra {

namespace {

// Larger files are no fonts to map.
constexpr off_t kMaxFontBytes = 64 << 20;

// The whole file, mapped read-only, or none for a file that is not a
// regular file of a sensible size.
std::optional<std::span<const std::uint8_t>> map_file(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    // Starts as failed, so a refused file and a failed mmap leave by the same path below. The
    // mapping outlives the descriptor, which is closed at once.
    void* mapped = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        info.st_size <= kMaxFontBytes) {
        mapped =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (mapped == MAP_FAILED) {
        return std::nullopt;
    }
    return std::span(static_cast<const std::uint8_t*>(mapped),
                     static_cast<std::size_t>(info.st_size));
}

// An outline font that the toolkit's rasterizer can read.
bool is_outline_font(FcPattern* font) {
    // A property the pattern lacks leaves its default: no scalable flag rejects the font, no
    // colour flag counts as not coloured.
    FcBool scalable = FcFalse;
    FcBool colour = FcFalse;
    FcChar8* format = nullptr;
    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
    FcPatternGetBool(font, FC_COLOR, 0, &colour);
    FcPatternGetString(font, FC_FONTFORMAT, 0, &format);
    const std::string_view kind = format != nullptr ? reinterpret_cast<const char*>(format) : "";
    return scalable && !colour && (kind == "TrueType" || kind == "CFF");
}

bool rasterizer_reads(const SystemFont& font) {
    // The offset is negative when the file has no such face, so it is checked before the font is
    // parsed there.
    const int offset = stbtt_GetFontOffsetForIndex(font.data.data(), font.face);
    stbtt_fontinfo info;
    return offset >= 0 && stbtt_InitFont(&info, font.data.data(), offset) != 0;
}

class SystemFonts {
  public:
    SystemFonts() {
        if (!FcInit()) {
            return;
        }
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        order_ = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
    }
    ~SystemFonts() {
        if (order_ != nullptr) {
            FcFontSetDestroy(order_);
        }
    }
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    std::optional<SystemFont> covering(char32_t scalar) {
        // One lookup both finds and reserves the slot; a scalar already there, even with none,
        // skips the search.
        const auto [entry, added] = found_.try_emplace(scalar);
        if (added) {
            entry->second = first_covering(scalar);
        }
        return entry->second;
    }

  private:
    std::optional<SystemFont> first_covering(char32_t scalar) {
        for (int i = 0; order_ != nullptr && i < order_->nfont; ++i) {
            FcPattern* font = order_->fonts[i];
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
                !FcCharSetHasChar(charset, scalar) || !is_outline_font(font)) {
                continue;
            }
            // A covering font that cannot be loaded does not end the search; the next in order is
            // tried.
            if (auto loaded = load(font)) {
                return loaded;
            }
        }
        return std::nullopt;
    }

    // The font's file and face; a face that the rasterizer cannot read, or
    // a named instance of a variable font, gives none.
    std::optional<SystemFont> load(FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        // Fontconfig keeps the face in the low 16 bits of the index and a variable font's named
        // instance above them. Index 2 is face 2 and passes; 65538 is instance 1 of face 2 and is
        // refused.
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch || (index >> 16) != 0) {
            return std::nullopt;
        }
        const std::string path(reinterpret_cast<const char*>(file));
        // Keyed by path alone, so the faces of one collection share a mapping.
        auto [entry, added] = files_.try_emplace(path);
        if (added) {
            entry->second = map_file(path.c_str());
        }
        if (!entry->second) {
            return std::nullopt;
        }
        const SystemFont found{*entry->second, index};
        return rasterizer_reads(found) ? std::optional(found) : std::nullopt;
    }

    FcFontSet* order_ = nullptr;
    std::map<std::string, std::optional<std::span<const std::uint8_t>>> files_;
    std::unordered_map<char32_t, std::optional<SystemFont>> found_;
};

}  // namespace

std::optional<SystemFont> system_font_for(char32_t scalar) {
    static SystemFonts fonts;
    return fonts.covering(scalar);
}

}  // namespace zemlitra
