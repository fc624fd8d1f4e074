/*
 * Checks that a raised fault arrives as a FatalFault with its message and the place of the call.
 */
#include "zemlitra/fatal.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace zemlitra {
namespace {

TEST(RaiseFatal, CarriesTheMessageAndTheCallersLocation) {
    // The raise_fatal call must stay exactly two lines below this one.
    const unsigned line = __LINE__ + 2;
    try {
        raise_fatal("in-memory PNG");
    } catch (const FatalFault& fault) {
        EXPECT_EQ(fault.message(), "in-memory PNG");
        EXPECT_EQ(fault.where().line(), line);
        EXPECT_TRUE(std::string_view(fault.where().file_name()).ends_with("fatal_test.cpp"));
        return;
    }
    ADD_FAILURE() << "no fault was raised";
}

}  // namespace
}  // namespace zemlitra
