// The start-up of the nutrient organizer from the shipped resources folder: it reads the shipped
// file without a word to the user, and every nutrient it orders has a name a user can read, a unit
// and a name that leads back to it, in each English-speaking country with its default outputs.
#include "support/nutrient_organizer_fixture.h"

#include <gtest/gtest.h>

namespace {

class ShippedOrganizerStartUp : public ::testing::TestWithParam<int>, protected NutrientOrganizerInstallation
{
protected:
    ShippedOrganizerStartUp()
    {
        useInterfaceCountry(GetParam());
        startOrganizer(QStringLiteral(VANDREL_RESOURCES_DIR));
    }
};

TEST_P(ShippedOrganizerStartUp, EveryNutrientIsNamedMeasuredAndFoundAgain)
{
    const TNutrientOrganizer &organizer = nutrition.NutrientOrganizer;
    EXPECT_TRUE(test.prompter.messages().empty()) << test.prompter.messages().front().toStdString();
    EXPECT_EQ(organizer.GetActiveCountry(), GetParam());

    QStringList sequence;
    organizer.GetNutrientSequence(sequence);
    QStringList all;
    organizer.GetAllNutrientsSequence(all);
    ASSERT_FALSE(sequence.isEmpty());
    EXPECT_EQ(sequence, all);

    for (const QString &nutrient : std::as_const(sequence)) {
        SCOPED_TRACE(nutrient.toStdString());
        const QString name = organizer.GetName(nutrient);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains(QLatin1Char('_'))) << "shown by its global name: " << name.toStdString();
        EXPECT_EQ(organizer.GetGlobalNutrientName(name), nutrient) << name.toStdString();
        EXPECT_TRUE(organizer.HasNutrientElement(nutrient));
        EXPECT_FALSE(organizer.GetUnit(nutrient).isEmpty());
        EXPECT_GE(organizer.GetFeedDisplayDecimals(nutrient), organizer.GetDec(nutrient));
    }
    EXPECT_EQ(organizer.GetName(QStringLiteral("Protein")), QStringLiteral("Protein (CP)"));
}

INSTANTIATE_TEST_SUITE_P(EnglishCountries, ShippedOrganizerStartUp, ::testing::Values(44, 353, 1));

} // namespace
