/*
 * Sets the C library's locale from the environment, with UTF-8 characters as the fallback.
 */
#include "environment_locale.hpp"

#include <clocale>

namespace zemlitra {

void use_environment_locale() {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace zemlitra
