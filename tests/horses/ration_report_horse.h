#pragma once

#include "foundation/user_preferences.h"
#include "nutrition/feed_list.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"

#include "horse_feeds.h"
#include "requirement_data.h"
#include "support/qt_test_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The shipped requirement data, except that iodine has no equation for a horse at maintenance: its
// requirement is unavailable. Made once per test run.
inline QString RequirementsWithoutMaintenanceIodine()
{
    static QTemporaryDir folder;
    static const bool written = [] {
        for (const char *name : {"VandrelT3Requirements.xml", "UtilityClassData.xml", "NutrientOrganizer.xml"}) {
            QFile source(QStringLiteral(VANDREL_RESOURCES_DIR "/") + QLatin1String(name));
            QFile copy(folder.filePath(QLatin1String(name)));
            if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
                return false;
            QByteArray bytes = source.readAll();
            if (qstrcmp(name, "VandrelT3Requirements.xml") == 0) {
                const qsizetype iodine = bytes.indexOf("<Name>Iodine</Name>");
                const QByteArray maintenance = "<Equation Key=\"Maintenance\" Value=\"dmintake*0.35\"/>";
                const qsizetype at = bytes.indexOf(maintenance, iodine);
                if (iodine < 0 || at < 0)
                    return false;
                bytes.replace(at, maintenance.size(), "<Equation Key=\"Maintenance\" Value=\"\"/>");
            }
            copy.write(bytes);
        }
        return true;
    }();
    EXPECT_TRUE(written);
    return folder.path();
}

// The horse of the ration reports: a 500 kg warmblood mare at maintenance, two hours a day on
// pasture, under the shipped requirement data and feeds, with six feeds (one pasture, one
// vitamin/mineral mix given in grams) in three meals at 07:00, (no time) and 18:00. Her iodine
// requirement is unavailable. The locale is British English, the clock fixed, texts are their keys.
class RationReportTest : public RequirementDataTest
{
protected:
    static constexpr int Pasture = 990107;
    static constexpr int Hay = 990201;
    static constexpr int Haylage = 990204;
    static constexpr int Oats = 990207;
    static constexpr int Bran = 990210;
    static constexpr int Mineral = 990215;

    RationReportTest() : RequirementDataTest(RequirementsWithoutMaintenanceIodine()) {}

    void SetUp() override
    {
        RequirementDataTest::SetUp();
        InstallShippedFeeds(root);
        Nutrition().UserSettings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
        test.context.UserPreferences = std::make_unique<TUserPreferences>();
        test.context.UserPreferences->ConsultantName = QStringLiteral("Kari <Nordmann>");
        horse = THorse::Create(std::make_unique<TFeedList>(QStringLiteral("Ration")));
        makeWarmbloodMare(*horse, 500);
        horse->HorseName = QStringLiteral("Bella & \"Blue\"");
        horse->Data.HoursOnPasture = 2;
        horse->NumberOfMeals = 3;
        horse->MealHours = {QStringLiteral("25200"), QStringLiteral("0"), QStringLiteral("64800")};
        list().SetLastUpdated(EncodeDateTime(2023, 2, 20, 9, 15, 0, 0));
        addFeed(Pasture, 4, 0, {"0", "0", "0"});
        addFeed(Hay, 7.5, 2.4, {"3", "1.5", "3"});
        addFeed(Haylage, 2, 3.1, {"1", "0", "1"});
        addFeed(Oats, 1.5, 4.25, {"0.75", "0", "0.75"});
        addFeed(Bran, 0.4, 3.9, {"0.2", "0", "0.2"});
        addFeed(Mineral, 0.05, 21, {"0.025", "0", "0.025"});
        list().SetTempMealAllocations();
    }

    TFeedList &list() { return *horse->FeedList(); }

    void addFeed(int ID, double kilo, double price, std::initializer_list<const char *> meals)
    {
        TFeedInfo line(price, kilo);
        for (const char *meal : meals)
            line.Meals << QString::fromLatin1(meal);
        ASSERT_TRUE(list().Add(ID, line));
        ASSERT_NE(TFeedList::GetFeed(ID), nullptr) << ID;
    }

    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    std::unique_ptr<THorse> horse;
};

// Compares the text with the golden file tests/fixtures/reports/<name> (VANDREL_UPDATE_GOLDEN=1
// rewrites it).
inline void ExpectGolden(const QByteArray &text, const QString &name)
{
    ExpectMatchesGoldenFile(text, QStringLiteral("reports/") + name);
}
