#pragma once

// How the C library's allocator serves the program: set once at start-up,
// before any other thread runs.

namespace zemlitra {

void set_allocator_options();

}  // namespace zemlitra
