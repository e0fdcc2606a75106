// A library opened at its first use: its functions typed by their declarations, and a missing
// library or function found out rather than called.

#include "platform/dynlib/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zelvo;

namespace {

// The C library's maths, which every process has: opening it again only counts a reference.
struct Maths {
    dynlib::SharedLibrary library{"libm.so.6"};
    ZELVO_LIBRARY_FUNCTION(hypot);
};

}  // namespace

TEST(SharedLibrary, FunctionsOfAnInstalledLibraryAreCalledAsDeclared)
{
    Maths maths;
    ASSERT_NE(maths.hypot, nullptr);
    EXPECT_TRUE(maths.library.allFound());
    EXPECT_EQ(maths.hypot(3.0, 4.0), 5.0);
}

TEST(SharedLibrary, AMissingFunctionOrLibraryIsNamedAndNothingIsFound)
{
    Maths maths;
    EXPECT_EQ(maths.library.function<double(double)>("no_such_function"), nullptr);
    EXPECT_FALSE(maths.library.allFound());
    EXPECT_NE(maths.library.error().find("no_such_function"), std::string::npos);
    EXPECT_NE(maths.hypot, nullptr);  // what was found stays usable

    dynlib::SharedLibrary missing("libzelvo-no-such-library.so.1");
    EXPECT_EQ(missing.function<double(double)>("cos"), nullptr);
    EXPECT_FALSE(missing.allFound());
    EXPECT_NE(missing.error().find("libzelvo-no-such-library.so.1"), std::string::npos);
}
