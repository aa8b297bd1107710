#pragma once

#include "nutrition/nutrition_context.h"
#include "support/fixture_files.h"
#include "support/nutrient_organizer_fixture.h"
#include "support/qt_test_printers.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The bytes of a file below tests/fixtures/feeds/.
inline QByteArray FeedFixture(const QString &relative)
{
    return FixtureBytes(QStringLiteral("feeds/") + relative);
}

// A fresh application context whose folders lie below a temporary data root and whose web
// service addresses are the test ones.
class FeedsTest : public ::testing::Test
{
protected:
    FeedsTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        UseTestWebService(test.context.webService);
    }

    // The nutrient organizer of tests/fixtures/feeds/ with "AllNutrients" active, and the user's
    // outputs.
    void useNutrients(const T3EnergyObject &energyOutput, const T3ProteinObject &proteinOutput)
    {
        ASSERT_TRUE(LoadAllNutrientsOrganizer(QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/NutrientOrganizer.xml")));
        UseOutputs(energyOutput, proteinOutput);
    }

    // The data root's relative path of a file in the temporary folder.
    static QString temp(const QString &name) { return QStringLiteral("My Documents/Vandrel3/Temp/") + name; }

    TestContext test;
    TempDataRoot root;
};
