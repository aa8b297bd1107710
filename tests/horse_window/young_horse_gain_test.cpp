// A young horse's daily gain in the horse window: the growth curve's gain kept for a horse whose
// file holds none, and a gain of the user's own set on the gain control.
#include "foundation/number_text.h"
#include "horses/horse_xml.h"
#include "horses/requirement_report.h"
#include "windows/horse/properties_page.h"

#include "properties_page_fixture.h"

#include <QComboBox>
#include <QLabel>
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
