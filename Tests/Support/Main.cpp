/*
 * Runs all tests in one Environment, with a listener that resets the settings before each of them.
 */
#include "Support/Environment.h"

#include <gtest/gtest.h>

namespace
{

struct FreshSettings : testing::EmptyTestEventListener
{
    explicit FreshSettings (orvanta::test::Environment& toReset) : environment (toReset) {}
    void OnTestStart (const testing::TestInfo&) override { environment.resetSettings(); }

    orvanta::test::Environment& environment;
};

} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // InitGoogleTest has to come first, as it sets the flag read here: listing the tests needs no
    // display.
    orvanta::test::Environment environment (ORVANTA_WITH_DISPLAY && ! GTEST_FLAG_GET (list_tests));
    testing::UnitTest::GetInstance()->listeners().Append (new FreshSettings (environment));

    return RUN_ALL_TESTS();
}
