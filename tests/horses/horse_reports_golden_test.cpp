// The status report, the requirement reports, the ration component assessment and the information
// texts of a young, a pregnant, a lactating and a training horse, compared whole with the golden
// files under tests/fixtures/reports/ (VANDREL_UPDATE_GOLDEN=1 rewrites them). The horses are
// computed from the requirement data that ships in resources/ under NRC2007 (DE Mcal, CP), on
// 1 March 2023, under a Norwegian locale, with the translation keys standing for their texts (but for
// the parts of the requirement information), and fed from the small feed collection of
// tests/fixtures/reports/ReportFeeds.xml.
#include "foundation/html_fragments.h"
#include "horses/horse_info_texts.h"
#include "horses/ration_assessment.h"
#include "horses/requirement_report.h"
#include "horses/status_report.h"
#include "nutrition/feed_list.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include "horse_feeds.h"
#include "requirement_data.h"
#include "support/qt_test_printers.h"

namespace {
using enum TAnimalCategory;

constexpr int Hay = 301;
constexpr int Oats = 302;
constexpr int MineralMix = 303;

struct Ration
{
    double hay;
    double oats;
    double mineralMix;
};

class HorseReportsGolden : public RequirementDataTest
{
protected:
    HorseReportsGolden() : RequirementDataTest(QStringLiteral(VANDREL_RESOURCES_DIR)) {}

    void SetUp() override
    {
        RequirementDataTest::SetUp();
        InstallFeedCollections(root, QStringLiteral(VANDREL_FIXTURES_DIR "/reports/ReportFeeds.xml"), QString());
        Nutrition().UserSettings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
        // The texts the requirement information builds of parts read in English, as the golden files have them.
        ASSERT_TRUE(UseShippedTexts(test.context,
                                    {"RequirementInfoBodyWeightKgTxt", "RequirementInfoMonthPregnantTxt",
                                     "RequirementInfoMonthLactatingTxt", "RequirementInfoStallionInServiceTxt",
                                     "RequirementInfoActiveEnergyBonusTxt"}));
    }

    static void feed(THorse &horse, const Ration &ration)
    {
        TFeedList &list = *horse.FeedList();
        list.Add(Hay, TFeedInfo(2.0, ration.hay));
        list.Add(Oats, TFeedInfo(4.0, ration.oats));
        list.Add(MineralMix, TFeedInfo(30.0, ration.mineralMix));
    }

    // A warmblood mare of the weight on the ration, named as given.
    static std::unique_ptr<THorse> mare(const QString &name, double weight, const Ration &ration)
    {
        auto horse = THorse::Create();
        makeWarmbloodMare(*horse, weight);
        horse->HorseName = name;
        feed(*horse, ration);
        return horse;
    }

    static std::unique_ptr<THorse> young()
    {
        auto horse = mare(QStringLiteral("Føll «Lykke» & <Sol>"), 0, Ration{4, 1.5, 0.1});
        horse->Data.Sex = TSex::seMale;
        horse->Data.AnimalCategory = acYoung;
        horse->Data.BirthDate = daysAgo(200);
        horse->Data.ExpectedAdultWeight = 550;
        horse->Data.UserDefWeightGain = 0.75;
        horse->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
        horse->Data.FreeToRoam = true;
        horse->BodyWeights.Clear();
        horse->InitializeYoungHorseBodyWeights();
        return horse;
    }

    static std::unique_ptr<THorse> pregnant()
    {
        auto horse = mare(QStringLiteral("Bella \"Stjerne\" <B>"), 560, Ration{9, 1, 0.1});
        horse->Data.AnimalCategory = acPregnant;
        horse->Data.MatingDate = daysAgo(290);
        horse->Data.UserDefWorkFactor = 0.25;
        horse->Data.HoursOnPasture = 6;
        return horse;
    }

    static std::unique_ptr<THorse> lactating()
    {
        auto horse = mare(QStringLiteral("Rosa & Co"), 500, Ration{7, 3.5, 0.1});
        horse->Data.AnimalCategory = acLactating;
        horse->Data.PartusDate = daysAgo(40);
        horse->Data.MatingDate = daysAgo(25);
        horse->Data.FreeToRoam = true;
        horse->Data.UserDefMaintenanceEnergyFactor = -0.1;
        return horse;
    }

    static std::unique_ptr<THorse> training()
    {
        auto horse = mare(QStringLiteral("Tøffen <Trav>"), 500, Ration{5, 2, 0.1});
        horse->Data.Sex = TSex::seCastrate;
        horse->Data.AnimalCategory = acTraining;
        horse->Data.WorkIntensity = TWorkIntensity::wiModerate;
        horse->Data.UserDefWorkFactor = 0.5;
        horse->Data.UserDefMaintenanceEnergyFactor = 0.15;
        return horse;
    }

    // The status table with the roughage remark and the assessment on one page, as the extended
    // ration plan shows them.
    static QByteArray statusAndAssessmentPage(const THorse &horse)
    {
        return (QStringList{HTMLPageHead(), StatusInfoAsHTML(horse, true), RationIngredientsInfoAsHTML(horse),
                            HTMLPageEnd()})
            .join(QStringLiteral("\r\n"))
            .toUtf8();
    }

    // The information texts of the horse window and the report headers, one per line.
    static QByteArray informationTexts(const THorse &horse)
    {
        QStringList lines;
        StatusInfo(horse, lines);
        GetStaticInformation(horse, lines);
        GetDynamicInformation(horse, lines);
        GetHorseDescriptions(horse, lines, false);
        GetHorseFeedingInfo(horse, lines);
        lines << GetRequirementRelevantInformation(horse);
        return (lines.join(QStringLiteral("\n")) + u'\n').toUtf8();
    }

    void expectGoldenReports(const THorse &horse, const QString &kind)
    {
        ExpectMatchesGoldenFile(informationTexts(horse),
                                QStringLiteral("reports/texts_") + kind + QStringLiteral(".txt"));
        const QByteArray pages[] = {statusAndAssessmentPage(horse), RequirementsAsHTML(horse),
                                    RequirementsShortAsHTML(horse)};
        const QString names[] = {QStringLiteral("status_assessment_"), QStringLiteral("requirements_"),
                                 QStringLiteral("requirements_short_")};
        for (int i = 0; i < 3; ++i) {
            const QByteArray &page = pages[i];
            SCOPED_TRACE((names[i] + kind).toStdString());
            EXPECT_TRUE(
                page.startsWith("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
            EXPECT_EQ(QString::fromUtf8(page).toUtf8(), page) << "valid UTF-8";
            ExpectMatchesGoldenFile(page, QStringLiteral("reports/") + names[i] + kind + QStringLiteral(".html"));
        }
        const QString list = QString::fromUtf8(pages[1]);
        EXPECT_TRUE(list.contains(horse.HorseName.toHtmlEscaped())) << "the name stands escaped in the title bar";
        EXPECT_FALSE(list.contains(horse.HorseName)) << "never unescaped";
        EXPECT_TRUE(test.prompter.messages().empty());
    }

    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
};

TEST_F(HorseReportsGolden, YoungHorse)
{
    expectGoldenReports(*young(), QStringLiteral("young"));
}

TEST_F(HorseReportsGolden, PregnantMare)
{
    expectGoldenReports(*pregnant(), QStringLiteral("pregnant"));
}

TEST_F(HorseReportsGolden, LactatingMare)
{
    expectGoldenReports(*lactating(), QStringLiteral("lactating"));
}

TEST_F(HorseReportsGolden, TrainingHorse)
{
    expectGoldenReports(*training(), QStringLiteral("training"));
}
} // namespace
