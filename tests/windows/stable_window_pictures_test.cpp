// The stable window's treatment and report trees: every node shows a picture, and the pictures
// tell the kinds of treatment, the states of a treatment and a quarantined horse apart.
#include "foundation/preferences.h"
#include "horses/treatment_list.h"
#include "support/drawn_pictures.h"
#include "windows/stable_window_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <set>

namespace {

// The drawn picture's pixels, as a number that tells pictures apart.
qint64 StablePictureDigest(const QImage &image)
{
    return qint64(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

class StableWindowPicturesTest : public StableWindowTest
{
protected:
    // The first horse of the stable gets one treatment of every kind (the states: overdue,
    // due within the week, later, done) and a quarantine that ends in ten days.
    void TreatHorse()
    {
        THorse *horse = stable->GetHorse(stable->ActiveHorseList().at(0));
        const TDateTime today = Today();
        const std::pair<TTreatmentType, TDateTime> planned[] = {
            {TTreatmentType::ttVet, today - 3},   {TTreatmentType::ttWorm, today + 2},
            {TTreatmentType::ttVacc, today + 30}, {TTreatmentType::ttShoe, today - 10},
            {TTreatmentType::ttRepro, today + 1}, {TTreatmentType::ttOwn, today + 40}};
        for (const auto &[type, date] : planned) {
            auto treatment = std::make_unique<TTreatment>();
            treatment->TreatmentType = type;
            treatment->TreatmentName = QStringLiteral("Care");
            treatment->PlannedDate = date;
            horse->TreatmentList().AddTreatment(std::move(treatment));
        }
        auto done = std::make_unique<TTreatment>();
        done->TreatmentType = TTreatmentType::ttVet;
        done->PlannedDate = today - 20;
        done->DoneDate = today - 20;
        horse->TreatmentList().AddTreatment(std::move(done));
        horse->TreatmentList().HorseOKToStartDate = today + 10;
    }

    // Shows the treatments page in the display mode of that row of the mode list.
    static QTreeWidget *TreatmentsIn(TfrmStableInfo *window, int modeRow)
    {
        auto *pages = WidgetDriver::Find<QTabWidget>(*window, "pcForm");
        QWidget *page = WidgetDriver::Find<QWidget>(*window, "tsStableTreatments");
        pages->setTabVisible(pages->indexOf(page), true);
        pages->setCurrentWidget(page);
        // Done treatments and the ones planned within two months shown.
        WidgetDriver::Find<QDateEdit>(*window, "dtpFutureReportingDate")->setDate(DateTimeToQDate(Today()).addDays(60));
        WidgetDriver::Find<QCheckBox>(*window, "cbShowOnlyPlannedTreatments")->setChecked(false);
        auto *modes = WidgetDriver::Find<QListWidget>(*window, "lbTreatmentDisplayOption");
        modes->setCurrentRow(modeRow);
        Q_EMIT modes->itemDoubleClicked(modes->item(modeRow));
        return WidgetDriver::Find<QTreeWidget>(*window, "tvStabletreatments");
    }

    // Every node below (and with) the item shows a picture; collects the pictures drawn.
    static void ExpectPictures(const QTreeWidgetItem *item, std::set<qint64> &drawn)
    {
        SCOPED_TRACE(item->text(0).toStdString());
        const QImage image = DrawnIcon(item->icon(0));
        EXPECT_TRUE(ShowsSomething(image)) << "no picture";
        drawn.insert(StablePictureDigest(image));
        for (int i = 0; i < item->childCount(); ++i)
            ExpectPictures(item->child(i), drawn);
    }
};

TEST_F(StableWindowPicturesTest, EveryTreatmentNodeShowsAPictureInEveryDisplayMode)
{
    TreatHorse();
    TfrmStableInfo *window = Open(*stable);
    ASSERT_NE(window, nullptr);
    // Per horse: root, horses, states (overdue, due soon, later, done).
    // Per treatment: root, the six kinds, horses, states. Quarantine: root and the horse.
    const struct
    {
        int modeRow;
        size_t distinctPictures;
    } modes[] = {{0, 2 + 4}, {1, 2 + 6 + 4}, {2, 2}};
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.modeRow);
        QTreeWidget *tree = TreatmentsIn(window, mode.modeRow);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        std::set<qint64> drawn;
        ExpectPictures(tree->topLevelItem(0), drawn);
        EXPECT_EQ(drawn.size(), mode.distinctPictures);
    }
}

TEST_F(StableWindowPicturesTest, TheLegendShowsAPictureForEveryState)
{
    TfrmStableInfo *window = Open(*stable);
    ASSERT_NE(window, nullptr);
    std::set<qint64> drawn;
    for (const char *name : {"lblRed", "lblYellow", "lblGreen", "lblDone"}) {
        SCOPED_TRACE(name);
        auto *label = WidgetDriver::Find<QLabel>(*window, name);
        auto *grid = qobject_cast<QGridLayout *>(label->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        auto *picture = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
        ASSERT_NE(picture, nullptr);
        const QImage image = picture->pixmap().toImage();
        EXPECT_TRUE(ShowsSomething(image));
        drawn.insert(StablePictureDigest(image));
    }
    EXPECT_EQ(drawn.size(), 4u) << "two states look alike";
}

TEST_F(StableWindowPicturesTest, EveryReportNodeShowsAPicture)
{
    const QString folder = TPreferences::UserReportsFolder() + stable->StableNameComponent() + QLatin1Char('/');
    QDir().mkpath(folder);
    const QString horse = TStable::NameComponent(stable->ActiveHorseList().at(0));
    for (const QString &name : {QStringLiteral("31Stable_") + stable->StableNameComponent() + QStringLiteral("_1.htm"),
                                QStringLiteral("03Req_") + horse + QStringLiteral("_1.htm")}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>report</body></html>");
    }
    TfrmStableInfo *window = Open(*stable);
    ASSERT_NE(window, nullptr);
    auto *pages = WidgetDriver::Find<QTabWidget>(*window, "pcForm");
    QWidget *page = WidgetDriver::Find<QWidget>(*window, "tsStableAndHorseReports");
    pages->setTabVisible(pages->indexOf(page), true);
    pages->setCurrentWidget(page);
    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvReports");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    std::set<qint64> drawn;
    ExpectPictures(tree->topLevelItem(0), drawn);
    EXPECT_EQ(drawn.size(), 3u) << "stable, report file and horse";
}

} // namespace
