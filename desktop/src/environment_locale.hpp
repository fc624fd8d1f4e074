#pragma once

// The C library's locale, taken from the environment at start-up.

namespace zemlitra {

// Sets every category from the environment. When the environment names a
// locale that is not installed, characters are still handled as UTF-8
// (C.UTF-8), so that the fatal-error box and the dialogs show every text
// whole. The interface language is read from the environment apart.
void use_environment_locale();

}  // namespace zemlitra
