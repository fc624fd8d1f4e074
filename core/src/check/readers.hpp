#pragma once

// The two QR code readers, each in a source file of its own (their headers
// do not mix).

#include <optional>
#include <string>
#include <vector>

#include "check/grey_picture.hpp"

namespace zemlitra {

// One QR code, searched thoroughly; its text as UTF-8.
std::optional<std::string> read_first_code(const GreyPicture& picture);

// Every QR code found, in the reader's order; codes whose bytes are not
// valid UTF-8 are left out.
std::vector<std::string> read_every_code(const GreyPicture& picture);

}  // namespace zemlitra
