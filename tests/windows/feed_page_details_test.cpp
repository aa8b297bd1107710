/*
 * Checks the feed page and the export page of the feed-list window: column titles, the
 * cation-anion balance, long texts, the help button and the exported file. The fixture adds
 * minerals to one own feed and rebuilds the merged collection before any window exists. Most tests
 * make a small list and go through openFeed, which shows the list's window and double-clicks a
 * feed in its trees; the export test opens the window itself and switches to the export page.
 * Results are read from the widgets, the prompter, the recorded addresses or the file on disk.
 */
#include "support/feed_list_world.h"
#include "support/url_recorder.h"
#include "support/widget_driver.h"

#include "nutrition/outside_feed_texts.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace WidgetDriver;

namespace {
// The feed page and the export page of a list whose own haylage (50 % dry matter) has the four
// minerals of the cation-anion balance.
class FeedPageDetailsTest : public FeedListWorld
{
protected:
    FeedPageDetailsTest()
    {
        installStandardFeeds();
        TFeedSystem &system = Nutrition().FeedSystem;
        TFeed &haylage = *system.GUserFeedCollection->GetFeed(-1);
        // Per kg dry matter: 0.1 mol sodium, chloride and sulphur, 0.2 mol potassium.
        for (const auto &[name, value] :
             {std::pair{"Sodium", 2.3}, {"Potassium", 7.82}, {"Chlor", 3.55}, {"Sulphur", 1.6}})
            haylage.AddNutrient(TNutrient(QString::fromLatin1(name), TNutrientSource::nsAnalysed, value));
        // Has to follow the new nutrients, so that the merged collection is built from the haylage
        // with its minerals.
        system.BuildMergedFeedCollection();
        area.resize(1366, 740);
        area.show();
    }

    // Shows the list's window and opens the feed from whichever of the two trees holds it. A feed
    // in neither tree is not clicked, and the page check then reports it. Null means that there is
    // no window, so callers assert on the result before using it.
    TfrmFeedListInfo *openFeed(TFeedList &list, int feedID)
    {
        list.ShowfrmFeedListInfo(registry);
        TfrmFeedListInfo *window = registry.FeedListWindow(list);
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        // Maximised so that the widths measured on the page are those of the full area.
        area.activeSubWindow()->showMaximized();
        for (const char *treeName : {"tvRoughages", "tvConcentrates"}) {
            auto *tree = Find<QTreeWidget>(*window, treeName);
            if (QTreeWidgetItem *item = FindFeedNodeByID(*tree, feedID)) {
                DoubleClickItem(*tree, item);
                break;
            }
        }
        EXPECT_EQ(window->ActivePage(), TFeedListPage::Feed);
        return window;
    }

    // Each registry is built on the member before it, so this order has to stay.
    QMdiArea area;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry registry{windows};
};

TEST_F(FeedPageDetailsTest, TheTablesNameTheirColumnsAndShowEveryUnit)
{
    auto list = listOf(QStringLiteral("Winter"), {-1, 102});
    TfrmFeedListInfo *window = openFeed(*list, -1);
    ASSERT_NE(window, nullptr);
    // A column without a header item gives an empty text, so a missing title shows up as a
    // difference in the comparison.
    auto headers = [](QTableWidget &table) {
        QStringList texts;
        for (int column = 0; column < table.columnCount(); ++column)
            texts << (table.horizontalHeaderItem(column) ? table.horizontalHeaderItem(column)->text() : QString());
        return texts;
    };
    for (const char *name : {"otComposition", "otMinerals", "otVitamins"}) {
        auto *table = Find<QTableWidget>(*window, name);
        EXPECT_EQ(headers(*table), QStringList({"NutrientTxt", "PerKgFeedTxt", "UnitTxt"})) << name;
        // The unit column ends inside the table's view.
        const int unitEnd = table->columnViewportPosition(2) + table->columnWidth(2);
        EXPECT_LE(unitEnd, table->viewport()->width()) << name;
    }
    // Switching the base changes the title of the middle column, while the nutrient and unit
    // titles stay.
    Click(Find<QRadioButton>(*window, "rgShowDM_PerKgDM"));
    EXPECT_EQ(headers(*Find<QTableWidget>(*window, "otVitamins")),
              QStringList({"NutrientTxt", "PerKgDMTxt", "UnitTxt"}));
}

TEST_F(FeedPageDetailsTest, TheCationAnionBalanceIsShownOnBothBases)
{
    auto list = listOf(QStringLiteral("Winter"), {-1, 102});
    TfrmFeedListInfo *window = openFeed(*list, -1);
    ASSERT_NE(window, nullptr);
    auto *dcab = Find<QLabel>(*window, "lblDCAB");
    // In milliequivalents per kg dry matter, sodium gives 2.3 / 23 = 100 and potassium 7.82 / 39.1
    // = 200; chloride takes off 3.55 / 35.5 = 100 and sulphur, with its double charge, 2 x 1.6 /
    // 32 = 100. That leaves 100 + 200 - 100 - 100 = +100.
    EXPECT_EQ(dcab->text(), QStringLiteral("DCABInFeedTxt: +100.0 mEq/kg DM"));
    Click(Find<QRadioButton>(*window, "rgShowDM_PerKgDM"));
    // The balance is given per kg dry matter on either base, so the switch must not scale it by
    // the feed's 50 % dry matter.
    EXPECT_EQ(dcab->text(), QStringLiteral("DCABInFeedTxt: +100.0 mEq/kg DM"));
    Click(Find<QToolButton>(*window, "imgEdFeedCancel"));
    // The same list brings back the same window, so the label found earlier can still be read.
    openFeed(*list, 102);
    EXPECT_EQ(dcab->text(), QStringLiteral("DCABInFeedTxt: NotAvailableTxt"));
}

// The longest description a file from outside brings, one unbroken run of letters as the worst
// case for the line breaking, is laid out at once; the name field takes the longest name.
TEST_F(FeedPageDetailsTest, TheLongestDescriptionIsShownQuicklyAndTheNameFieldTakesTheLongestName)
{
    // One letter less than the limit plus the ellipsis character makes a text of exactly the
    // greatest length.
    const QString description = QString(FeedDescriptionMaxLength - 1, QLatin1Char('D')) + QChar(0x2026);
    Nutrition().FeedSystem.GUserFeedCollection->GetFeed(-1)->UserText = description;
    Nutrition().FeedSystem.BuildMergedFeedCollection();
    auto list = listOf(QStringLiteral("Winter"), {-1, 102});
    TfrmFeedListInfo *window = openFeed(*list, -1);
    ASSERT_NE(window, nullptr);
    auto *memo = Find<QPlainTextEdit>(*window, "meFeedRecommendations");
    ASSERT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->toPlainText(), description);
    // Laid out and drawn again from the start: the time the page takes for the text.
    QElapsedTimer clock;
    clock.start();
    // Setting the text again drops the finished layout, and grab paints the widget into a pixmap
    // before it returns. The clock therefore covers layout and drawing without waiting for a paint
    // event.
    memo->setPlainText(description);
    (void)memo->grab();
    EXPECT_LT(clock.elapsed(), 2000) << "milliseconds to lay out the description";
    EXPECT_EQ(Find<QLineEdit>(*window, "edNewEditFeedName")->maxLength(), FeedNameMaxLength);
}

TEST_F(FeedPageDetailsTest, AHelpPageThatCannotBeOpenedIsTold)
{
    // Takes over the http and https addresses while it lives, so the test opens no real browser.
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    auto list = listOf(QStringLiteral("Winter"), {-1});
    TfrmFeedListInfo *window = openFeed(*list, -1);
    ASSERT_NE(window, nullptr);
    const struct
    {
        const char *site;
        int opened;
        bool told;
    } cases[] = {{"https://www.vandrel.example/", 1, false}, {"", 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.site);
        test.context.webService.WebSiteURL = QString::fromLatin1(c.site);
        // The recorder and the prompter keep what they have seen; both are emptied so that the
        // counts belong to this case's click alone.
        browser.opened.clear();
        test.prompter.clearMessages();
        Click(Find<QToolButton>(*window, "btntsFeedHelp"));
        EXPECT_EQ(browser.opened.size(), c.opened);
        EXPECT_EQ(test.prompter.toldUser(QStringLiteral("HelpTxt: FeedTxt\r\nNotAvailableTxt\r\n")), c.told);
    }
}

TEST_F(FeedPageDetailsTest, TheExportWritesTheTickedFeeds)
{
    auto list = listOf(QStringLiteral("Export me"), {101, 102, -1});
    list->ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo *window = registry.FeedListWindow(*list);
    ASSERT_NE(window, nullptr);
    window->SetActivePage(TFeedListPage::Export);
    auto *tree = Find<QTreeWidget>(*window, "tvExportFeeds");
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("FeedsTxt"));
    // All feeds start out ticked, so an export without any choice takes the whole list.
    for (int ID : {101, 102, -1}) {
        const QTreeWidgetItem *node = FindFeedNodeByID(*tree, ID);
        EXPECT_EQ(StateIndex(*node), CheckedStateIndex) << ID;
        EXPECT_TRUE(node->flags() & Qt::ItemIsUserCheckable) << "the user ticks and unticks " << ID;
    }
    // Unticking a group unticks its feeds; the others stay ticked.
    QTreeWidgetItem *pelletsGroup = FindFeedNodeByID(*tree, 102)->parent();
    // The checks up to the untick make sure that the pellets have a group of their own. If the hay
    // or the haylage shared it, they would lose their ticks as well and the test would prove
    // nothing.
    ASSERT_NE(pelletsGroup, nullptr);
    ASSERT_TRUE(pelletsGroup->flags() & Qt::ItemIsUserCheckable);
    ASSERT_NE(FindFeedNodeByID(*tree, 101)->parent(), pelletsGroup);
    ASSERT_NE(FindFeedNodeByID(*tree, -1)->parent(), pelletsGroup);
    pelletsGroup->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(StateIndex(*FindFeedNodeByID(*tree, 102)), UncheckedStateIndex);
    EXPECT_EQ(StateIndex(*FindFeedNodeByID(*tree, 101)), CheckedStateIndex);
    Click(Find<QPushButton>(*window, "btnExportFeedList"));
    QFile file(list->ExportImportFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    EXPECT_TRUE(exported.contains("Hay early cut"));
    EXPECT_TRUE(exported.contains("My haylage"));
    EXPECT_FALSE(exported.contains("Nordfor Pellets"));
    // Unticking only limits what is exported; the list itself keeps its three feeds.
    EXPECT_EQ(list->Count(), 3);

    // Nothing ticked: nothing is written.
    ASSERT_TRUE(QFile::remove(list->ExportImportFileName()));
    // Feed 102 is still unticked from the group above, so clearing these two leaves nothing
    // selected.
    for (int ID : {101, -1})
        SetStateIndex(*FindFeedNodeByID(*tree, ID), UncheckedStateIndex);
    Click(Find<QPushButton>(*window, "btnExportFeedList"));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectionNotCompletedTxt. SelectFeedTxt")));
    EXPECT_FALSE(QFile::exists(list->ExportImportFileName()));
}
} // namespace
