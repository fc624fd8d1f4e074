// The thumbnails of the saved codes: made for the cards in and near the
// view within a time budget per frame, and kept for the most recently seen.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "app/my_codes/my_codes.hpp"
#include "app/tabs.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kThumbnailPixels = 180;
// What one frame may spend on making thumbnails; one is always made.
constexpr auto kFrameBudget = std::chrono::milliseconds(8);
// Thumbnails kept for cards that the frame did not come near.
constexpr std::size_t kKeptThumbnails = 240;

std::optional<std::size_t> logo_size(const Design& code) {
    return code.logo_png ? std::optional<std::size_t>(code.logo_png->size()) : std::nullopt;
}

Design without_logo(const Design& code) {
    return Design{code.name, code.payload, code.style, std::nullopt};
}

// True when the thumbnail was checked against this code as it is: equal
// designs have equal change keys.
bool checked_against(const Thumbnail& thumbnail, const Design& code) {
    return !thumbnail.recheck && thumbnail.logo_size == logo_size(code) &&
           thumbnail.checked.name == code.name && thumbnail.checked.style == code.style &&
           thumbnail.checked.payload == code.payload;
}

// Compares the change keys, and renders the code when they differ. A code
// that cannot be rendered gets an entry without a texture, so that it is
// tried again only once it changes.
void refresh_thumbnail(App& app, std::size_t index) {
    std::optional<Thumbnail>& entry = app.thumbnails[index];
    const Design& code = app.codes[index];
    std::string key;
    serialize_design_compact(code, key);
    if (entry && entry->key == key) {
        entry->checked = without_logo(code);
        entry->logo_size = logo_size(code);
        entry->recheck = false;
        return;
    }
    auto rendered = render_design(code, kThumbnailPixels);
    entry.reset();
    entry.emplace(Thumbnail{std::move(key), std::nullopt, without_logo(code), logo_size(code)});
    if (rendered) {
        entry->texture.emplace(app.textures, rendered->image);
    }
}

// Drops the thumbnails of the cards that this frame did not come near,
// beyond the most recently seen.
void forget_unseen_thumbnails(App& app, double now) {
    std::vector<std::pair<double, std::size_t>> unseen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < app.thumbnails.size(); ++i) {
        if (const auto& entry = app.thumbnails[i]) {
            ++kept;
            if (entry->seen_at < now) {
                unseen.emplace_back(entry->seen_at, i);
            }
        }
    }
    if (kept <= kKeptThumbnails) {
        return;
    }
    const std::size_t surplus = std::min(unseen.size(), kept - kKeptThumbnails);
    std::nth_element(unseen.begin(), unseen.begin() + static_cast<std::ptrdiff_t>(surplus),
                     unseen.end());
    for (std::size_t i = 0; i < surplus; ++i) {
        app.thumbnails[unseen[i].second].reset();
    }
}

}  // namespace

void fit_thumbnails(App& app) {
    app.thumbnails.resize(app.codes.size());
}

void fill_thumbnails(App& app, CardRange visible, CardRange near, Frame& frame) {
    const Clock::time_point deadline = Clock::now() + kFrameBudget;
    bool missing = false;
    const auto visit = [&](std::size_t i) {
        std::optional<Thumbnail>& entry = app.thumbnails[i];
        if (!entry || !checked_against(*entry, app.codes[i])) {
            if (Clock::now() < deadline) {
                refresh_thumbnail(app, i);
            } else {
                missing = true;
            }
        }
        if (entry) {
            entry->seen_at = frame.now;
        }
    };
    for (std::size_t i = visible.begin; i < visible.end; ++i) {
        visit(i);
    }
    for (std::size_t i = near.begin; i < near.end; ++i) {
        if (i < visible.begin || i >= visible.end) {
            visit(i);
        }
    }
    if (missing) {
        frame.request_repaint();
    }
    forget_unseen_thumbnails(app, frame.now);
}

}  // namespace zemlitra
