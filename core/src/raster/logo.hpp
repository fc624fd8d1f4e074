#pragma once

#include "zemlitra/model.hpp"

namespace zemlitra {

// The logo plate with its hard edge and the logo on it, in the middle of a
// square code picture.
void draw_logo(Bitmap& canvas, const Bitmap& logo, const Style& style);

}  // namespace zemlitra
