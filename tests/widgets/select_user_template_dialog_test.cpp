/*
 * Drives the dialog that picks a template feed from a tree of feed lists, and checks what it
 * returns, which list it opens with and how it is drawn. The fixture installs four feeds and two
 * lists that every test shares through the lookups. Tests of the modal path first queue an action
 * with whenShown, then call PickTemplateFeed, which runs that action while the dialog is open. The
 * last two tests show the dialog without a modal loop and work on it directly.
 */
#include "fake_feed_list_lookups.h"
#include "widget_test_support.h"

#include "support/widget_driver.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/select_user_template_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>

namespace {
// Two hays of one name under two brands, a haylage and a concentrate; the national list holds them
// all, the stable list two of them.
class TemplatePicker : public WidgetsTest
{
protected:
    TemplatePicker()
    {
        // The last number is the brand: feeds 12, 13 and 21 share brand 20, and only feed 11 has
        // brand 44.
        installFeeds({{11, "Meadow hay", TFeedType::hay, 44},
                      {12, "Meadow hay", TFeedType::hay, 20},
                      {13, "Haylage", TFeedType::haylage, 20},
                      {21, "Pellets", TFeedType::concentrate, 20}});
        national = listOf(QStringLiteral("UK Ireland Guaranty Feeds"), {11, 12, 13, 21});
        stable = listOf(QStringLiteral("Stable list"), {12, 21});
        // The stable list comes first, so a dialog that opens with the national list has chosen it
        // by something other than its place. The lookups get plain pointers; the fixture keeps
        // ownership.
        lookups.lists = {stable.get(), national.get()};
    }

    // Runs the action on the picker once it is shown modally.
    static void whenShown(std::function<void(TfrmSelectUserTemplate &)> action)
    {
        // Has to be called before the dialog is run, because PickTemplateFeed does not return
        // until the dialog closes. The action must therefore end by closing it.
        WidgetDriver::AnswerNextModal<TfrmSelectUserTemplate>(std::move(action));
    }

    template <typename T>
    static T &child(QWidget &parent, const char *name)
    {
        T *widget = WidgetDriver::Find<T>(parent, name);
        // Throws because gtest's ASSERT macros return without a value, which a function returning
        // a reference cannot do.
        if (!widget)
            throw std::runtime_error(name);
        return *widget;
    }

    static void click(QWidget &parent, const char *button) { WidgetDriver::Click(parent, button); }

    static void selectFeed(QWidget &dialog, int feedID)
    {
        auto &tree = child<QTreeWidget>(dialog, "tvSelectTemplateFeed");
        QTreeWidgetItem *item = FindFeedNodeByID(tree, feedID);
        // A failed ASSERT leaves only this helper; the calling action goes on to its next step.
        ASSERT_NE(item, nullptr) << feedID;
        tree.setCurrentItem(item);
    }

    std::unique_ptr<TFeedList> national;
    std::unique_ptr<TFeedList> stable;
    FakeFeedListLookups lookups;
};
} // namespace

TEST_F(TemplatePicker, AcceptReturnsTheIDOfTheChosenFeed)
{
    TfrmSelectUserTemplate picker(lookups);
    whenShown([](TfrmSelectUserTemplate &dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "cbTemplateFeedLists").currentText(),
                  QStringLiteral("UK Ireland Guaranty Feeds"))
            << "the national list first";
        // The second of two feeds named alike.
        selectFeed(dialog, 12);
        // Feeds 11 and 12 have the same name, so the mark on 12 alone shows that the choice goes
        // by ID.
        EXPECT_EQ(StateIndex(*FindFeedNodeByID(child<QTreeWidget>(dialog, "tvSelectTemplateFeed"), 12)),
                  MarkedStateIndex);
        EXPECT_EQ(StateIndex(*FindFeedNodeByID(child<QTreeWidget>(dialog, "tvSelectTemplateFeed"), 11)), NoStateIndex);
        click(dialog, "btnAccept");
    });
    EXPECT_EQ(picker.PickTemplateFeed(stable.get(), TFeedType::hay), std::optional<int>(12));
    EXPECT_EQ(picker.SelectedFeedID, 12);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectedTxt: Meadow hay")));
}

TEST_F(TemplatePicker, CancelReturnsNone)
{
    TfrmSelectUserTemplate picker(lookups);
    whenShown([](TfrmSelectUserTemplate &dialog) {
        selectFeed(dialog, 11);
        click(dialog, "btnNoTemplateFeed");
    });
    EXPECT_EQ(picker.PickTemplateFeed(stable.get(), TFeedType::hay), std::nullopt);
    // Selecting a feed without accepting it must tell the user nothing.
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(TemplatePicker, AcceptWithoutAFeedKeepsTheDialogOpen)
{
    TfrmSelectUserTemplate picker(lookups);
    whenShown([this](TfrmSelectUserTemplate &dialog) {
        // A brand is no feed.
        auto &tree = child<QTreeWidget>(dialog, "tvSelectTemplateFeed");
        // The levels are list, class, brand, feed, so this path ends at a brand, one level above
        // the feeds.
        tree.setCurrentItem(tree.topLevelItem(0)->child(0)->child(0));
        click(dialog, "btnAccept");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FeedNotSelectedTxt")));
        // The refused accept left the dialog open, so this click is what lets PickTemplateFeed
        // return.
        click(dialog, "btnNoTemplateFeed");
    });
    EXPECT_EQ(picker.PickTemplateFeed(stable.get(), TFeedType::hay), std::nullopt);
}

TEST_F(TemplatePicker, ShowsTheFeedsOfTheAnalysedFeedsClassOfTheChosenList)
{
    // With this name gone no list counts as the national one, and the choice falls to the active
    // list passed to PickTemplateFeed.
    national->FeedListName = QStringLiteral("Another list");
    TfrmSelectUserTemplate picker(lookups);
    whenShown([this](TfrmSelectUserTemplate &dialog) {
        auto &lists = child<QComboBox>(dialog, "cbTemplateFeedLists");
        EXPECT_EQ(lists.currentText(), QStringLiteral("Stable list")) << "no national list: the active one";
        auto &tree = child<QTreeWidget>(dialog, "tvSelectTemplateFeed");
        // Feed 12 is in the stable list too but is missing here, since it is hay. The type asked
        // for is grain, yet Pellets, a concentrate, is shown: the tree goes by the class, not the
        // exact type.
        EXPECT_EQ(outline(tree),
                  (QStringList{QStringLiteral("Stable list"), QStringLiteral("  ConcentrateTxt"),
                               QStringLiteral("    Nordfor"), QStringLiteral("      Pellets")}));
        lists.setCurrentText(QStringLiteral("Another list"));
        EXPECT_EQ(dialog.DisplayedFeedListPtr, national.get());
        // Nodes are looked up afresh after the switch, as the tree now shows another list.
        EXPECT_EQ(FeedTreeFeedID(FindFeedNodeByID(tree, 21)), 21);
        EXPECT_EQ(FindFeedNodeByID(tree, 11), nullptr) << "only concentrates";
        EXPECT_EQ(child<QLabel>(dialog, "paSelectTemplateHeader").palette().color(QPalette::WindowText),
                  QColor(Qt::black));
        click(dialog, "btnNoTemplateFeed");
    });
    EXPECT_EQ(picker.PickTemplateFeed(stable.get(), TFeedType::grain), std::nullopt);
}

TEST_F(TemplatePicker, WithoutTheActiveListTheFirstListIsShown)
{
    // Neither a national nor an active list is left to prefer, so the first entry of the lookups,
    // the stable list, is expected.
    national->FeedListName = QStringLiteral("Another list");
    TfrmSelectUserTemplate picker(lookups);
    whenShown([](TfrmSelectUserTemplate &dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "cbTemplateFeedLists").currentText(), QStringLiteral("Stable list"));
        EXPECT_EQ(dialog.size(), QSize(433, 532));
        EXPECT_EQ(child<QFrame>(dialog, "paTop").height(), 41);
        dialog.reject();
    });
    EXPECT_EQ(picker.PickTemplateFeed(nullptr, TFeedType::pasture), std::nullopt);
}

TEST_F(TemplatePicker, DrawsItsTreeWithIconsAndTheHeaderColour)
{
    // VANDREL_KEEP_PRINTS names a folder that keeps the picture for a look at it.
    TfrmSelectUserTemplate picker(lookups);
    // PickTemplateFeed is not called here, so the active list and the feed type it would be given
    // are set by hand before the dialog is shown.
    picker.ActiveFeedListPtr = stable.get();
    picker.FortypeXMLFeed = TFeedType::hay;
    picker.show();
    auto &tree = child<QTreeWidget>(picker, "tvSelectTemplateFeed");
    tree.setCurrentItem(FindFeedNodeByID(tree, 12));
    const QImage picture = picker.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("VANDREL_KEEP_PRINTS"))
        picture.save(QDir(qEnvironmentVariable("VANDREL_KEEP_PRINTS")).filePath(QStringLiteral("template_picker.png")));
    // The picture is measured in device pixels and the dialog in logical ones, hence the ratio.
    EXPECT_EQ(picture.size(), picker.size() * picture.devicePixelRatio());
    const QLabel &header = child<QLabel>(picker, "paSelectTemplateHeader");
    const QPoint headerCorner = header.mapTo(&picker, QPoint(2, 2));
    EXPECT_EQ(picture.pixelColor(headerCorner), QColor(Qt::darkGreen)) << "the roughage colour";
    // The green bale of the roughage class is drawn left of its text.
    const QRect rootRow = tree.visualItemRect(tree.topLevelItem(0)->child(0));
    const QPoint rowTopLeft = tree.viewport()->mapTo(&picker, rootRow.topLeft());
    bool coloured = false;
    for (int x = rowTopLeft.x(); x < rowTopLeft.x() + 40; ++x) {
        for (int y = rowTopLeft.y(); y < rowTopLeft.y() + rootRow.height(); ++y) {
            const QColor colour = picture.pixelColor(x, y);
            // Greys have a saturation of 0 in Qt, so plain black text on white cannot pass; one
            // strongly coloured pixel in the row's first 40 columns is enough.
            coloured = coloured || colour.saturation() > 80;
        }
    }
    EXPECT_TRUE(coloured) << "no icon on the class row";
}

TEST_F(TemplatePicker, DoubleClickShowsTheFeedsValues)
{
    TfrmSelectUserTemplate picker(lookups);
    picker.show();
    auto &tree = child<QTreeWidget>(picker, "tvSelectTemplateFeed");
    tree.setCurrentItem(FindFeedNodeByID(tree, 11));
    // The handler is called directly and takes the current item, so that has to be set first.
    picker.tvSelectTemplateFeedDblClick();
    auto *info = WidgetDriver::FindWindow<QDialog>("Info_Child");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Meadow hay"));
    EXPECT_TRUE(child<QTextBrowser>(*info, "WB1").toPlainText().contains(QStringLiteral("Meadow hay")));
    info->close();
}
