#pragma once

// The My codes tab (my_codes/): its entry points and the steps behind its
// cards, which the tests drive directly.

#include <cstddef>

#include "app/app.hpp"

namespace zemlitra {

// The grid of cards (codes_grid.cpp, thumbnails.cpp).
// One thumbnail entry per saved code: new ones empty, surplus ones dropped.
void fit_thumbnails(App& app);
void library_tab_ui(App& app, Frame& frame);

// The cards [begin, end) in list order.
struct CardRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Brings the thumbnails of the `visible` cards, then those of the cards
// `near` the view, up to date: rendered again only when a code's change key
// differs from the one its thumbnail was made from, and only for as long as
// the frame's time for it lasts. Asks for a repaint while any of them is
// missing. Of the other cards' thumbnails only the most recently seen stay.
void fill_thumbnails(App& app, CardRange visible, CardRange near, Frame& frame);
// Open on a card: the code becomes the design being edited.
void open_code(App& app, std::size_t index);
// "Delete" in the delete window; true when it removed the code.
bool delete_chosen_code(App& app);

}  // namespace zemlitra
