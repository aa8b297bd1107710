// The category pages' texts under a locale whose decimal separator is ",": the gain and the work
// factor are written with it, as the energies beside them are.
#include "presentation/category_page_rules.h"

#include "support/qt_test_printers.h"
#include "support/scoped_locale.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
class CategoryTextsDecimalSeparator : private ParamScopedLocale,
                                      public ::testing::Test,
                                      public ::testing::WithParamInterface<const char *>
{
protected:
    TestContext test;
};

TEST_P(CategoryTextsDecimalSeparator, TheGainAndTheWorkFactorUseTheLocalesSeparator)
{
    EXPECT_EQ(GainText(0.55, 0.5, QStringLiteral(" ")),
              QStringLiteral("SelectedGainNowTxt 0,55 KgPerDayTxt (110% theoreticalGainTxt)"));

    TExerciseEnergies energies;
    energies.Maintenance = 60;
    energies.MaintenanceWithoutFactor = 60;
    energies.Work = 45;
    energies.Total = 105;
    const auto format = [](double value) { return QLocale().toString(value, 'f', 1); };
    EXPECT_TRUE(ExerciseEnergyText(energies, 0, 0.75, QStringLiteral("MJ"), QStringLiteral("Maintenance"), format)
                    .endsWith(QStringLiteral(": 105,0 MJ (1,75 * Maintenance)")));
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, CategoryTextsDecimalSeparator, ::testing::Values("de_DE", "nb_NO"));
} // namespace
