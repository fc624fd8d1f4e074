#pragma once

// The steps behind the My codes cards, which the tests drive directly.

#include <cstddef>

#include "app/app.hpp"

namespace zemlitra {

// Brings saved code i's thumbnail up to date: rendered again only when the
// code's change key differs from the one it shows.
void refresh_thumbnail(App& app, std::size_t index);
// Open on a card: the code becomes the design being edited.
void open_code(App& app, std::size_t index);
// "Delete" in the delete window; true when it removed the code.
bool delete_chosen_code(App& app);

}  // namespace zemlitra
