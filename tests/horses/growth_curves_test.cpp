#include "foundation/vandrel_date.h"
#include "horses/growth_curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A date before the birth date (a birth date typed centuries ahead) stands for the day of birth:
// the curves give the birth weight and the gain at birth, never a number that is not finite.
TEST(GrowthCurves, ADateBeforeTheBirthIsTheDayOfBirth)
{
    const TDateTime today = EncodeDate(2021, 6, 10);
    for (const T3RequirementType type : {T3RequirementType::rtnrc2007, T3RequirementType::rtgfe2014}) {
        for (const TDateTime birth :
             {today + 1, EncodeDate(2400, 7, 1), EncodeDate(3000, 1, 1), EncodeDate(9999, 12, 31)}) {
            const double weight = GrowthCurveWeight(today, birth, 450, type);
            const double gain = GrowthCurveDailyGain(today, birth, 450, type);
            EXPECT_TRUE(std::isfinite(weight) && std::isfinite(gain)) << birth;
            EXPECT_DOUBLE_EQ(weight, GrowthCurveWeight(birth, birth, 450, type)) << birth;
            EXPECT_DOUBLE_EQ(gain, GrowthCurveDailyGain(birth, birth, 450, type)) << birth;
        }
        // After the birth the curves still grow the horse and slow its gain.
        const TDateTime birth = EncodeDate(2020, 5, 1);
        EXPECT_GT(GrowthCurveWeight(today, birth, 450, type), GrowthCurveWeight(birth, birth, 450, type));
        EXPECT_LT(GrowthCurveDailyGain(today, birth, 450, type), GrowthCurveDailyGain(birth, birth, 450, type));
    }
}

} // namespace
