/*
 * Checks how a horse's report files reach the user: the tree on the reports page, the overview's
 * button leading there and the report written from the treatments page. The horses get an owner
 * stable whose report folder is made when asked for. A test puts files in that folder or lets the
 * window write them, and then reads the tree, the browser panels or the file. The files have to be
 * there before the reports page is opened, and each window is closed before its test ends.
 */
#include "horse_window_fixture.h"

#include "horses/horse_report_files.h"
#include "support/drawn_pictures.h"
#include "support/golden_file.h"

#include "report_folder_files.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

using WidgetDriver::DoubleClickItem;

// The stable "Hilltop" with a report folder in the user reports folder.
class ReportingOwnerStable : public FakeOwnerStable
{
public:
    // Asking for the folder also makes it, so a test can write into it at once. mkpath succeeds on
    // an existing folder, which makes repeated calls harmless.
    QString ReportFolder() const override
    {
        const QString folder = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop/");
        QDir().mkpath(folder);
        return folder;
    }
};

class HorseReportsPageTest : public HorseWindowTest
{
protected:
    // The stable has to be set before the horse's report folder is asked for or its window opened,
    // since the folder comes from the stable.
    THorse &addReportingHorse(const QString &name)
    {
        THorse &horse = addHorse(name);
        horse.OwnerStablePtr = &reportingStable;
        return horse;
    }

    // The horses hold its address, so it is a member of the fixture and lasts through TearDown.
    ReportingOwnerStable reportingStable;
};

TEST_F(HorseReportsPageTest, ListsOnlyThisHorsesReportsAndShowsTheChosenOne)
{
    THorse &bella = addReportingHorse(QStringLiteral("Bella"));
    // File names are appended directly, so this path has to end in a slash.
    const QString folder = HorseReportsFolder(bella);
    // "Bellamy" begins with "Bella", so a filter that compares only the start of the horse's name
    // would list one file too many.
    for (const char *name : {"03RequirementsTxt_Bella_01022023_00.htm", "03RequirementsTxt_Bella_01032023_01.htm",
                             "03RequirementsTxt_Bellamy_01032023_00.htm", "01RationTxt_Bella_01032023_00.htm"})
        touch(folder + QLatin1String(name));
    // Only this report is opened in the browser, so it alone needs content.
    QFile page(folder + QStringLiteral("05BodyWeightTxt_Bella_01032023_00.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Weight of Bella</p></body></html>");
    page.close();

    bella.HorseOwner = QStringLiteral("Ann"); // the overview's report button needs an owner
    TfrmHorse &window = open(bella);
    Click(*Find<QWidget>(window, "tsHorseOverview"), "btnShowReports");
    ASSERT_TRUE(window.IsActivePage(THorseTab::tsHorseReports));
    auto *tree = Find<QTreeWidget>(window, "tvHorseReports");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Bella"));
    // Three of the five files are listed, under two type nodes: two requirements reports and one
    // body weight.
    ASSERT_EQ(root->childCount(), 2);
    QTreeWidgetItem *requirements = root->child(0);
    EXPECT_EQ(requirements->text(0), QStringLiteral("RequirementsTxt"));
    ASSERT_EQ(requirements->childCount(), 2) << "Bellamy's report and the ration report are not listed";
    // The label is the date, with the number added only when it is not 00: "_01022023_00" shows as
    // "01022023", "_01032023_01" as "01032023_01".
    EXPECT_EQ(requirements->child(0)->text(0), QStringLiteral("01022023"));
    EXPECT_EQ(requirements->child(1)->text(0), QStringLiteral("01032023_01"));
    // The node carries the full path, because the shortened label no longer names the file.
    EXPECT_EQ(requirements->child(0)->data(0, Qt::UserRole).toString(),
              folder + QStringLiteral("03RequirementsTxt_Bella_01022023_00.htm"));
    // A report type shows the report picture, not the picture of the user's own treatments.
    const QImage typePicture = DrawnIcon(requirements->icon(0));
    // Two blank pictures would also be equal, so the comparison below means something only after
    // this.
    EXPECT_TRUE(ShowsSomething(typePicture));
    EXPECT_EQ(typePicture, DrawnIcon(requirements->child(0)->icon(0)));

    QTreeWidgetItem *weight = root->child(1)->child(0);
    DoubleClickItem(*tree, weight);
    EXPECT_TRUE(Find<QWidget>(window, "paHorseReportWebBrowser")->isVisibleTo(&window));
    EXPECT_EQ(Find<QLabel>(window, "paHorseReportWebBrowserHeader")->text(),
              QStringLiteral("Bella - BodyWeightTxt: 01032023"));
    EXPECT_TRUE(Find<QTextBrowser>(window, "wbHorseReport")->toPlainText().contains(QStringLiteral("Weight of Bella")));
    // The horse's node stands for no single report, so a double click on it puts the browser panel
    // away.
    DoubleClickItem(*tree, root);
    EXPECT_FALSE(Find<QWidget>(window, "paHorseReportWebBrowser")->isVisibleTo(&window));
    EXPECT_TRUE(closeWindow(bella));
}

// The overview's report button needs the horse's owner: without one it stays grey and its tooltip
// says what is missing; with one it leads to the reports page, which lists the sheets the ration
// page wrote.
TEST_F(HorseReportsPageTest, TheReportButtonNeedsAnOwnerAndSaysSo)
{
    const struct
    {
        const char *name;
        const char *owner;
        bool enabled;
        const char *toolTip;
    } cases[] = {
        {"Bella", "", false, "HorseOwnerTxt: missingTxt - EditHorseInformationTxt"},
        {"Cara", "Ann", true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        THorse &horse = addReportingHorse(QLatin1String(c.name));
        horse.HorseOwner = QLatin1String(c.owner);
        feed(horse, Hay, 8);
        stable.stableList.Add(Hay, TFeedInfo(2.0, 0.0));
        TfrmHorse &window = open(horse);
        TriggerMenuItem(window, "miShowRation"); // writes the ration sheets
        // The menu item led away to the ration page, and the button is judged on the overview.
        window.ShowMainPage(THorseTab::tsHorseOverview);
        auto *button = Find<QPushButton>(*Find<QWidget>(window, "tsHorseOverview"), "btnShowReports");
        ASSERT_TRUE(button->isVisible()) << "the horse has reports";
        EXPECT_EQ(button->isEnabled(), c.enabled);
        // The texts are untranslated ids here; an enabled button must have no tooltip at all.
        EXPECT_EQ(button->toolTip(), QLatin1String(c.toolTip));
        if (c.enabled) {
            Click(button);
            ASSERT_TRUE(window.IsActivePage(THorseTab::tsHorseReports));
            auto *tree = Find<QTreeWidget>(window, "tvHorseReports");
            ASSERT_EQ(tree->topLevelItemCount(), 1);
            QStringList types;
            for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
                types << tree->topLevelItem(0)->child(i)->text(0);
            // One showing of the ration writes both sheets, and the tree lists the simple one
            // before the extended one.
            EXPECT_EQ(types, QStringList({HorseReportTypeName(hrSimpleRation), HorseReportTypeName(hrRationExtended)}));
        }
        EXPECT_TRUE(closeWindow(horse));
    }
}

// The folder is not empty but holds only another horse's file, so even the top node "Bella" must
// be absent.
TEST_F(HorseReportsPageTest, HorseWithoutReportsShowsNoNode)
{
    THorse &bella = addReportingHorse(QStringLiteral("Bella"));
    touch(HorseReportsFolder(bella) + QStringLiteral("03RequirementsTxt_Bellamy_01032023_00.htm"));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsHorseReports);
    EXPECT_EQ(Find<QTreeWidget>(window, "tvHorseReports")->topLevelItemCount(), 0);
    EXPECT_TRUE(closeWindow(bella));
}

TEST_F(HorseReportsPageTest, TreatmentListReportAsThePageWritesItMatchesItsGoldenFile)
{
    THorse &bella = addReportingHorse(QStringLiteral("Bella"));
    // Counting from the fixed day keeps the dates in the golden file the same whenever the test
    // runs.
    const TDateTime today = QDateToDateTime(FixedToday.date());
    // The numbers are days from today: one treatment lies 10 days ahead, one was planned 20 days
    // ago and done 2 days later, one is 2 days past its date and not done. The texts bring in "<",
    // "&" and "ø", which the HTML has to carry correctly.
    const struct
    {
        TTreatmentType type;
        const char *name;
        int planned;
        std::optional<int> done;
        const char *notes;
        double cost;
    } treatments[] = {
        {TTreatmentType::ttVet, "Dental check", 10, std::nullopt, "Bring <papers> & the passport", 85},
        {TTreatmentType::ttWorm, "Ivermectin", -20, -18, "", 12.5},
        {TTreatmentType::ttShoe, "Skoing før stevne", -2, std::nullopt, "", 0},
    };
    for (const auto &t : treatments) {
        auto treatment = std::make_unique<TTreatment>();
        treatment->TreatmentType = t.type;
        treatment->TreatmentName = QString::fromUtf8(t.name);
        treatment->PlannedDate = today + t.planned;
        if (t.done)
            treatment->DoneDate = today + *t.done;
        treatment->Notes = QString::fromUtf8(t.notes);
        treatment->Cost = t.cost;
        // The list takes over ownership, so treatment is empty after this line.
        bella.TreatmentList().AddTreatment(std::move(treatment));
    }
    TfrmHorse &window = open(bella);
    window.btnTreatmentsClick();
    Click(window, "btnTreatmentReport");
    const QString path = PathHorseInfoFileName(bella, hrTreatments);
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << path.toStdString();
    ExpectMatchesGoldenFile(report.readAll(), QStringLiteral("reports/horse_files/06_treatments_page_bella.htm"));
    EXPECT_TRUE(Find<QTextBrowser>(window, "wbTreatments")->toPlainText().contains(QStringLiteral("Dental check")));
    // isVisibleTo asks whether the panel would show with its window, so the answer does not depend
    // on the window being on screen.
    EXPECT_TRUE(Find<QWidget>(window, "paWBTreatments")->isVisibleTo(&window));
    Click(window, "btnDeleteWbTreatment");
    EXPECT_FALSE(Find<QWidget>(window, "paTreatmentControls")->isVisibleTo(&window));
    EXPECT_TRUE(closeWindow(bella));
}

} // namespace
