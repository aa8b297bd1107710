#include "foundation/app_context.h"
#include "foundation/significant_digits.h"

#include <gtest/gtest.h>

namespace {
TEST(SignificantDigits, DefaultWithoutAContext)
{
    ASSERT_EQ(AppContext::current(), nullptr);
    EXPECT_EQ(SignificantDigitsSetting(), sdDefaultDigits);
}

TEST(SignificantDigits, ReadsTheCurrentContext)
{
    AppContext outer;
    EXPECT_EQ(SignificantDigitsSetting(), sdDefaultDigits);
    outer.SignificantDigits = sdUserSelectedDigits;
    EXPECT_EQ(SignificantDigitsSetting(), sdUserSelectedDigits);
    {
        AppContext fresh;
        EXPECT_EQ(SignificantDigitsSetting(), sdDefaultDigits);
    }
    EXPECT_EQ(SignificantDigitsSetting(), sdUserSelectedDigits);
}
} // namespace
