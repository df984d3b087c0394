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

    orvanta::test::Environment environment (ORVANTA_WITH_DISPLAY && ! GTEST_FLAG_GET (list_tests));
    testing::UnitTest::GetInstance()->listeners().Append (new FreshSettings (environment));

    return RUN_ALL_TESTS();
}

#ifdef __has_feature
#if __has_feature(address_sanitizer)
/** Keeps libraries loaded to the end. One of the plugins of Csound does not free its static data when unloaded, and
    a library that is gone has no name to suppress.
*/
extern "C" __attribute__ ((visibility ("default"))) int dlclose (void*) noexcept
{
    return 0;
}
#endif
#endif
