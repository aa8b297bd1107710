/*
 * Takes a horse's name and owner into a THorseControlData, edits them as a user would and puts
 * them back. PutHorseData answers with a refusal text, empty when the name was accepted, and each
 * case checks that answer against what the horse then holds.
 */
#include "presentation/horse_control_data.h"

#include "presentation_fixture.h"

#include <gtest/gtest.h>

namespace {

struct HorseControlNameCase
{
    const char *label;
    QString typed;
    bool taken;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its label instead of
// raw bytes.
std::ostream &operator<<(std::ostream &out, const HorseControlNameCase &c)
{
    return out << c.label;
}

} // namespace

class HorseControlData : public HorseRulesTest, public ::testing::WithParamInterface<HorseControlNameCase>
{
};

// The owner always goes back; the name only when the horse may take it (Bella's stable also holds
// "Max").
TEST_P(HorseControlData, WritesTheOwnerBackAndTheNameOnlyWhenTheHorseMayTakeIt)
{
    const HorseControlNameCase &c = GetParam();
    ownerStable.horseNames = {QStringLiteral("Bella"), QStringLiteral("Max")};
    horse->HorseOwner = QStringLiteral("Anna");
    THorseControlData data;
    data.GetHorseData(*horse);
    EXPECT_EQ(data.HorseName, QStringLiteral("Bella"));
    EXPECT_EQ(data.HorseOwner, QStringLiteral("Anna"));

    data.HorseName = c.typed;
    // The trailing blank is deliberate: the owner must come back exactly as typed, even in the
    // cases where the name is refused.
    data.HorseOwner = QStringLiteral("Åse Øvrebø ");
    const QString refusal = data.PutHorseData(*horse);
    EXPECT_EQ(refusal.isEmpty(), c.taken) << refusal.toStdString();
    EXPECT_EQ(horse->HorseName, c.taken ? c.typed : QStringLiteral("Bella"));
    EXPECT_EQ(horse->HorseOwner, QStringLiteral("Åse Øvrebø "));
}

// "Bella" is among the stable's names too, but a horse may keep its own; a single blank counts as
// empty.
INSTANTIATE_TEST_SUITE_P(Names, HorseControlData,
                         ::testing::Values(HorseControlNameCase{"new name", QStringLiteral("Bella Donna"), true},
                                           HorseControlNameCase{"own name", QStringLiteral("Bella"), true},
                                           HorseControlNameCase{"empty", QStringLiteral(" "), false},
                                           HorseControlNameCase{"illegal character", QStringLiteral("a/b"), false},
                                           HorseControlNameCase{"another horse's", QStringLiteral("Max"), false}));
