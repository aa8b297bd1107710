// A young horse's daily gain in the horse window: the growth curve's gain kept for a horse whose
// file holds none or that follows its curve, a new expected adult weight that moves the curve, and
// a gain of the user's own set on the gain control.
#include "foundation/number_text.h"
#include "horses/horse_xml.h"
#include "horses/requirement_report.h"
#include "windows/horse/properties_page.h"

#include "properties_page_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTreeWidget>

namespace {
using enum THorseTab;
using enum TAnimalCategory;

class YoungHorseGain : public PropertiesPage
{
protected:
    // The value of the overview's information line that starts with the key.
    static QString overviewLine(const TfrmHorse &window, const QString &key)
    {
        const auto *list = Find<QTreeWidget>(window, "lvHorseInformation");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == key)
                return list->topLevelItem(i)->text(1);
        return QString();
    }

    static QString requirementsReport(const THorse &horse)
    {
        QTextDocument report;
        report.setHtml(QString::fromUtf8(RequirementsAsHTML(horse)));
        return report.toPlainText();
    }

    // The gain the horse's file holds, written and read back.
    double gainInFile(const THorse &horse)
    {
        const QString file = root.filePath(horse.HorseName + QStringLiteral(".xml"));
        EXPECT_TRUE(Savetofile(horse, file));
        auto read = THorse::Create();
        EXPECT_TRUE(LoadFromFile(*read, file));
        return read->Data.UserDefWeightGain;
    }

    static void typeAdultWeight(TfrmHorse &window, const QString &kilograms)
    {
        auto *weight = Find<QLineEdit>(window, "edExpectedAdultWeight");
        weight->setText(kilograms);
        Q_EMIT weight->editingFinished();
    }
};

// A yearling on normal growth whose file holds no gain of its own: the window shows and keeps the
// growth curve's gain of today, the same on the properties page, the overview, the requirements
// report and in the horse's file, and only looking at him asks nothing at closing.
TEST_F(YoungHorseGain, AYearlingsSelectedGainIsTheOneTheOverviewTheReportAndTheFileShow)
{
    THorse &yearling = addHorse(QStringLiteral("Yearling"), acYoung);
    yearling.Data.BirthDate = Today() - 365;
    yearling.Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    yearling.Data.UserDefWeightGain = 0;
    const double curve = yearling.YoungHorseDailyGainAt(Today());
    ASSERT_GT(curve, 0.1);
    const QString shown = FloatToFixedText(curve, 4, 2).trimmed();

    TfrmHorse &window = open(yearling);
    EXPECT_TRUE(overviewLine(window, QStringLiteral("GainTxt")).startsWith(shown + QStringLiteral(" KgPerDayTxt")))
        << overviewLine(window, QStringLiteral("GainTxt")).toStdString();
    Click(window, "btnEditHorseProperties");
    EXPECT_TRUE(Find<QLabel>(window, "lblBWGainNow")
                    ->text()
                    .startsWith(QStringLiteral("SelectedGainNowTxt ") + shown + QStringLiteral(" KgPerDayTxt")))
        << Find<QLabel>(window, "lblBWGainNow")->text().toStdString();
    window.ShowMainPage(tsHorseOverview);
    EXPECT_NEAR(yearling.Data.UserDefWeightGain, curve, 1e-9);
    EXPECT_TRUE(overviewLine(window, QStringLiteral("GainTxt")).startsWith(shown));
    QTextDocument report;
    report.setHtml(QString::fromUtf8(RequirementsAsHTML(yearling)));
    EXPECT_TRUE(report.toPlainText().contains(QStringLiteral("GainTxt ") + shown + QStringLiteral(" kgPerDayTxt")))
        << report.toPlainText().left(400).toStdString();
    EXPECT_TRUE(closeWindow(yearling)) << "a gain the horse had no value for is no change of the user's";

    const QString file = root.filePath(QStringLiteral("Yearling.xml"));
    ASSERT_TRUE(Savetofile(yearling, file));
    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, file));
    EXPECT_NEAR(read->Data.UserDefWeightGain, curve, 0.0005) << "stored with three decimals";

    // "No" at closing keeps the gain: it was the horse's before any edit.
    TfrmHorse &again = openProperties(yearling);
    Find<QComboBox>(again, "cbYoungHorseWorkIntensity")->setCurrentIndex(1);
    again.ControlsToHorse();
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
    EXPECT_TRUE(closeWindow(yearling));
    EXPECT_EQ(yearling.Data.YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungZeroTraining);
    EXPECT_NEAR(yearling.Data.UserDefWeightGain, curve, 0.0005);
}

// A yearling on normal growth whose expected adult weight goes from 550 to 600 kg: its log keeps its
// two entries, now on the curve of 600 kg (58.2 kg at birth, today's weight on the curve), and the
// gain of the new curve is the one stored, shown on the properties page, the overview and the
// requirements report, held by the file and used by the requirements. Writing the page again with
// nothing changed leaves the log as it is.
TEST_F(YoungHorseGain, ANewExpectedAdultWeightRenewsTheLogAndTheOneGain)
{
    THorse &yearling = addHorse(QStringLiteral("Yearling"), acYoung);
    yearling.Data.BirthDate = Today() - 365;
    yearling.Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    yearling.InitializeYoungHorseBodyWeights();
    const double oldGain = yearling.YoungHorseDailyGainAt(Today());
    yearling.Data.UserDefWeightGain = oldGain;

    TfrmHorse &window = openProperties(yearling);
    typeAdultWeight(window, QStringLiteral("600"));
    window.ShowMainPage(tsHorseOverview);
    ASSERT_EQ(yearling.Data.ExpectedAdultWeight, 600);
    ASSERT_EQ(yearling.BodyWeights.Count(), 2);
    EXPECT_NEAR(yearling.BodyWeights.GetWeight(0)->Weight, 600 * 0.097, 1e-9);
    EXPECT_EQ(yearling.BodyWeights.GetLast()->Date, Today());
    EXPECT_DOUBLE_EQ(yearling.GetLastBW(), yearling.TheoreticalBodyWeight(Today()));

    const double curve = yearling.TheoreticalGain(Today());
    const QString shown = FloatToFixedText(curve, 4, 2).trimmed();
    ASSERT_NE(shown, FloatToFixedText(oldGain, 4, 2).trimmed()) << "the two curves' gains must be told apart";
    EXPECT_DOUBLE_EQ(yearling.Data.UserDefWeightGain, curve);
    EXPECT_TRUE(overviewLine(window, QStringLiteral("GainTxt")).startsWith(shown + QStringLiteral(" KgPerDayTxt")))
        << overviewLine(window, QStringLiteral("GainTxt")).toStdString();
    EXPECT_TRUE(
        requirementsReport(yearling).contains(QStringLiteral("GainTxt ") + shown + QStringLiteral(" kgPerDayTxt")))
        << requirementsReport(yearling).left(400).toStdString();
    EXPECT_NEAR(gainInFile(yearling), curve, 0.0005) << "stored with three decimals";
    // The requirements use that gain: the same horse raised at it as a gain of its own needs the same.
    const double used = energy(yearling);
    yearling.Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced;
    EXPECT_DOUBLE_EQ(energy(yearling), used);
    yearling.Data.UserDefWeightGain = oldGain;
    EXPECT_NE(energy(yearling), used) << "the energy follows the gain";
    yearling.Data.UserDefWeightGain = curve;
    yearling.Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;

    Click(window, "btnEditHorseProperties");
    EXPECT_TRUE(
        Find<QLabel>(window, "lblYoungHorseSelection")->text().contains(QStringLiteral("SelectedGainNowTxt ") + shown))
        << Find<QLabel>(window, "lblYoungHorseSelection")->text().toStdString();
    const TWeights before = yearling.BodyWeights;
    window.ShowMainPage(tsHorseOverview);
    ASSERT_EQ(yearling.BodyWeights.Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(yearling.BodyWeights.GetWeight(i)->Weight, before.GetWeight(i)->Weight) << i;
    EXPECT_TRUE(closeKeeping(yearling));
}

// The gain control's arrows step in the hundredths the gain is shown in: a yearling's stored 0.498
// goes up to 0.50, which is what the page shows, the horse keeps, the file holds and the
// requirements use.
TEST_F(YoungHorseGain, TheArrowsChooseTheGainShown)
{
    THorse &yearling = addHorse(QStringLiteral("Yearling"), acYoung);
    yearling.Data.BirthDate = Today() - 365;
    yearling.Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced;
    yearling.Data.UserDefWeightGain = 0.498;
    TfrmHorse &window = openProperties(yearling);
    Click(window, "spGainChangeUp");
    EXPECT_EQ(window.findChild<TPropertiesPage *>()->EditCopy().UserDefinedWeightGain, 0.5);
    EXPECT_TRUE(Find<QLabel>(window, "lblBWGainNow")->text().startsWith(QStringLiteral("SelectedGainNowTxt 0.50 ")));
    Click(window, "spGainChangeUp");
    Click(window, "spGainChangeDown");
    window.ShowMainPage(tsHorseOverview);
    EXPECT_EQ(yearling.Data.UserDefWeightGain, 0.5);
    EXPECT_EQ(yearling.DailyGain(Today()), 0.5);
    EXPECT_EQ(gainInFile(yearling), 0.5);
    EXPECT_TRUE(closeKeeping(yearling));
}

// A gain of the user's own, chosen on the gain control, reaches the horse when the page is written
// and the overview shows it.
TEST_F(YoungHorseGain, AGainSetOnTheGainControlReachesTheHorseAndTheOverview)
{
    THorse &yearling = addHorse(QStringLiteral("Yearling"), acYoung);
    yearling.Data.BirthDate = Today() - 365;
    yearling.Data.UserDefWeightGain = 0;
    TfrmHorse &window = openProperties(yearling);
    Find<QComboBox>(window, "cbYoungHorseWeightGainRate")->setCurrentIndex(int(TYoungHorseWeightGainRate::wgAdvanced));
    for (int i = 0; i < 5; ++i)
        Click(window, "spGainChangeUp");
    const double selected = window.findChild<TPropertiesPage *>()->EditCopy().UserDefinedWeightGain;
    EXPECT_GT(selected, yearling.YoungHorseDailyGainAt(Today()));
    window.ShowMainPage(tsHorseOverview);
    EXPECT_DOUBLE_EQ(yearling.Data.UserDefWeightGain, selected);
    EXPECT_TRUE(overviewLine(window, QStringLiteral("GainTxt")).startsWith(FloatToFixedText(selected, 4, 2).trimmed()));
    EXPECT_TRUE(closeKeeping(yearling));
}

} // namespace
