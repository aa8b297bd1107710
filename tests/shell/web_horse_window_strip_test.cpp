/*
 * Drives the web-horse window through its buttons and reads back its controls, its waiting stables
 * and the file that keeps the last reply. SetUp scripts the fake service and the user's quick
 * lists but opens no window, because a window asks for the counts while it is being built: a test
 * changes replies or lists first and calls openWindow after that. Tests about stables then load
 * the overview, select rows, make a stable and confirm it with OK, which moves the chosen horses
 * from the list into a waiting stable.
 */
#include "shell/web_horse_window.h"

#include "foundation/web_service_settings.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "horses/stable_services.h"
#include "nutrition/feed_list_collection.h"
#include "presentation/web_horse_list_model.h"
#include "shell/web_horse_reply_file.h"
#include "support/fake_web_service.h"
#include "support/feed_list_world.h"
#include "support/file_fault_injection.h"
#include "support/web_test_client.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The user's quick feed lists, as the window's transport stables see them.
class WebStripUserData : public StableUserData
{
public:
    // Handed to the window by address, so a test can empty it before the window opens and can
    // check afterwards that the user's own list was left as it was.
    TFeedListCollection quickLists;
    TFeedListCollection *UserFeedListCollection() override { return &quickLists; }
    const TBreeds *UserBreeds() const override { return nullptr; }
    const TBreeds *Breeds() const override { return nullptr; }
};

// The three horses differ in what they lack: Ada has a known country and a region, Bo a country
// that does not exist and no region, Cid neither. They are listed from the newest date to the
// oldest, so rows 0, 1 and 2 are Ada, Bo and Cid.
const QByteArray WebStripOverview = R"({"horses": [
  {"horse_id": 201, "horse_name": "Ada", "owner_name": "Berg", "country": "Norge", "date": "10/03/2026", "region": "North: Oslo"},
  {"horse_id": 202, "horse_name": "Bo", "owner_name": "Aas", "country": "Narnia", "date": "09/03/2026"},
  {"horse_id": 203, "horse_name": "Cid", "owner_name": "Dahl", "date": "08/03/2026"}
]})";

// No horse of the overview has a consultant, so all three count as new.
const QByteArray WebStripCounts = R"({"num_horses": 3, "num_new_horses": 3})";

// The web-horse centre's strip, quick feed lists and list pictures against the fake web service,
// with the standard feeds and the user's quick list "Winter" (hay, pellets, oats and a mineral).
class WebHorseWindowStripTest : public FeedListWorld
{
protected:
    static constexpr int Hay = 101;
    static constexpr int Pellets = 102;
    static constexpr int Oats = 103;
    static constexpr int Mineral = 104;

    void SetUp() override
    {
        installStandardFeeds();
        userData.quickLists.AddFeedList(listOf(QStringLiteral("Winter"), {Hay, Pellets, Oats, Mineral}));
        // These two settings lead the window's requests to the fake service. They have to stand
        // before openWindow, whose window sends its first request at once.
        ActiveWebService().ServerChoice = 0;
        ActiveWebService().DevelopmentServerURL = web.baseURL();
        web.serveWebHorseEndpoints(QString(), WebStripOverview, WebStripCounts,
                                   {{"201", "<Horse><Name>Ada</Name><VarnokID>201</VarnokID></Horse>"},
                                    {"202", "<Horse><Name>Bo</Name><VarnokID>202</VarnokID></Horse>"},
                                    {"203", "<Horse><Name>Cid</Name><VarnokID>203</VarnokID></Horse>"}});
    }

    void openWindow()
    {
        TWebHorseServices services;
        services.Http = &http;
        services.UserID = 77;
        services.StableNames = [] { return QStringList{"Home"}; };
        services.AddStableToTree = [this](std::unique_ptr<TStable> stable) { tree.push_back(std::move(stable)); };
        services.UserData = &userData;
        // A second call builds the new window while the old one still exists and destroys the old
        // one after that. Selection, waiting stables and labels start afresh; the service, the
        // quick lists and the tree carry over.
        window = std::make_unique<TfrmWebHorse>(std::move(services));
    }

    template <typename T>
    T *control(const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableView *list() { return control<QTableView>("lvWebHorses"); }
    void selectRows(std::initializer_list<int> rows)
    {
        // Select adds to what is selected already, so several rows can be chosen in turn; Rows
        // extends each index to its whole row.
        for (const int row : rows)
            list()->selectionModel()->select(list()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    bool quickListAreaShown() { return control<QWidget>("pnlQuickFeedList")->isVisibleTo(window.get()); }
    void chooseQuickList(const char *name)
    {
        QComboBox *box = control<QComboBox>("cbQuickFeedLists");
        const int index = box->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        box->setCurrentIndex(index);
    }
    // The horse has to be in the stable, as the result of GetHorse is used unchecked; the tests
    // compare ActiveHorseList first. The IDs are sorted so that the order of the feed lines does
    // not matter.
    static std::vector<int> feedIDsOf(const TStable &stable, const char *horse)
    {
        std::vector<int> IDs;
        for (const auto &[ID, line] : stable.GetHorse(QString::fromLatin1(horse))->FeedList()->Lines())
            IDs.push_back(ID);
        std::sort(IDs.begin(), IDs.end());
        return IDs;
    }
    // The counts and the overview go into the same file, so this gives whichever reply was kept
    // last. It is empty when there is no file to open.
    QByteArray keptReply() const
    {
        QFile file(WebHorseReplyFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeWebService web;
    WebTestClient http;
    WebStripUserData userData;
    std::vector<std::unique_ptr<TStable>> tree;
    // Declared last and so destroyed first: the window holds pointers to http and userData and a
    // callback into tree, which have to outlive it.
    std::unique_ptr<TfrmWebHorse> window;
};

TEST_F(WebHorseWindowStripTest, OnlyTheStableWithAQuickFeedListGivesItsConcentratesAndMineralsToItsHorses)
{
    openWindow();
    window->btnLoadOverviewClick();
    // The area belongs to a stable under preparation: hidden before the first one, shown while one
    // is made, hidden again after OK.
    EXPECT_FALSE(quickListAreaShown());
    selectRows({0, 1});
    window->btnMakeTransportStableClick();
    ASSERT_TRUE(quickListAreaShown());
    EXPECT_EQ(control<QComboBox>("cbQuickFeedLists")->currentText(), QStringLiteral("---------------"));
    chooseQuickList("Winter");
    window->btnStableOKClick();

    // Ada and Bo left the list with the first stable, so row 0 is Cid now.
    selectRows({0});
    window->btnMakeTransportStableClick();
    // The choice went with the first stable.
    EXPECT_EQ(control<QComboBox>("cbQuickFeedLists")->currentText(), QStringLiteral("---------------"));
    window->btnStableOKClick();
    EXPECT_FALSE(quickListAreaShown());

    ASSERT_EQ(window->TransportStables().size(), 2u);
    const TStable &withList = *window->TransportStables()[0];
    ASSERT_EQ(withList.ActiveHorseList(), (QStringList{"Ada", "Bo"}));
    EXPECT_EQ(withList.QuickFeedListName, QStringLiteral("Winter"));
    // The horses bring their roughage: the quick list's hay stays out.
    const std::vector<int> concentratesAndMinerals{Pellets, Oats, Mineral};
    EXPECT_EQ(feedIDsOf(withList, "Ada"), concentratesAndMinerals);
    EXPECT_EQ(feedIDsOf(withList, "Bo"), concentratesAndMinerals);
    const TStable &without = *window->TransportStables()[1];
    ASSERT_EQ(without.ActiveHorseList(), QStringList{"Cid"});
    EXPECT_FALSE(without.HasQuickFeedlist());
    EXPECT_EQ(feedIDsOf(without, "Cid"), std::vector<int>{});
    // Giving the feeds to the horses must not leave anything selected in the user's own list.
    EXPECT_EQ(userData.quickLists.GetFeedList(QStringLiteral("Winter"))->SelectedCount(), 0);
}

TEST_F(WebHorseWindowStripTest, TheQuickListAreaStaysHiddenForAUserWithoutQuickLists)
{
    // Has to come before the window opens, so that it never sees the list that SetUp added.
    userData.quickLists.Clear();
    openWindow();
    window->btnLoadOverviewClick();
    selectRows({0});
    window->btnMakeTransportStableClick();
    // The visible OK button proves that a stable is under preparation; the area is hidden for want
    // of lists and not because the click did nothing.
    EXPECT_TRUE(control<QWidget>("btnStableOK")->isVisibleTo(window.get()));
    EXPECT_FALSE(quickListAreaShown());
}

TEST_F(WebHorseWindowStripTest, TheInfoButtonNamesTheListsOrTheChosenListsFeedsAndCancelClearsTheChoice)
{
    openWindow();
    window->btnLoadOverviewClick();
    selectRows({0});
    window->btnMakeTransportStableClick();
    // With no list chosen the button tells how many lists there are and their names; with one
    // chosen it names that list's feeds. The hay is among them, although it is not given to the
    // horses.
    control<QPushButton>("btnQuickFeedListsInfo")->click();
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("1 FeedListsTxt\r\nWinter")));
    chooseQuickList("Winter");
    control<QPushButton>("btnQuickFeedListsInfo")->click();
    EXPECT_TRUE(test.prompter.toldUser(
        QStringLiteral("FeedListTxt Winter\r\nHay early cut\r\nNordfor Pellets\r\nPublic oats\r\nNordfor Mineral")));
    // Takes back the choice but not the stable: OK still makes it, without a quick list.
    control<QPushButton>("btnCancelQuickFeedListChoice")->click();
    EXPECT_EQ(control<QComboBox>("cbQuickFeedLists")->currentText(), QStringLiteral("---------------"));
    window->btnStableOKClick();
    ASSERT_EQ(window->TransportStables().size(), 1u);
    EXPECT_FALSE(window->TransportStables()[0]->HasQuickFeedlist());
}

TEST_F(WebHorseWindowStripTest, TheStripShowsTheCountsAndZeroWhenTheReplyFails)
{
    // In these cases picture 88 goes with at least one new horse and 87 with none. The box is
    // cleared just for 4 horses with 0 new, where a list of unhandled horses would be empty. A
    // failed reply also shows 0 new but has a total of 0, and the box stays checked.
    const struct
    {
        const char *name;
        FakeReply reply;
        const char *label;
        int picture;
        bool onlyUnhandled;
    } cases[] = {
        {"new horses", FakeReply::withBody(R"({"num_horses": 4, "num_new_horses": 3})"),
         "WebHorsesTxt: TotalTxt 4, new_nTxt 3", 88, true},
        {"none new", FakeReply::withBody(R"({"num_horses": 4, "num_new_horses": 0})"),
         "WebHorsesTxt: TotalTxt 4, new_nTxt 0", 87, false},
        {"a count as text", FakeReply::withBody(R"({"num_horses": "4", "num_new_horses": 1})"),
         "WebHorsesTxt: TotalTxt 0, new_nTxt 0", 87, true},
        {"truncated", FakeReply::withBody(R"({"num_horses": 4, "num_new)"), "WebHorsesTxt: TotalTxt 0, new_nTxt 0", 87,
         true},
        {"not found", FakeReply::withStatus(404, "gone"), "WebHorsesTxt: TotalTxt 0, new_nTxt 0", 87, true},
    };
    for (const auto &c : cases) {
        web.serve(QStringLiteral("api/webhorse/count/"), c.reply);
        // The counts are read while the window is built, so each case serves its reply first and
        // then opens a window of its own.
        openWindow();
        EXPECT_EQ(control<QLabel>("lblCounts")->text(), QString::fromLatin1(c.label)) << c.name;
        QLabel *picture = control<QLabel>("imgCounts");
        EXPECT_EQ(picture->property("ImageIndex").toInt(), c.picture) << c.name;
        EXPECT_FALSE(picture->pixmap().isNull()) << c.name;
        EXPECT_EQ(control<QCheckBox>("cbShowNewHorseCases")->isChecked(), c.onlyUnhandled) << c.name;
    }
}

TEST_F(WebHorseWindowStripTest, TheCountsAreAskedAgainAfterATransferAndAfterItsCancel)
{
    openWindow();
    window->btnLoadOverviewClick();
    for (const char *button : {"btnTransferTotvAll", "btnCancelTransfer"}) {
        selectRows({0});
        window->btnMakeTransportStableClick();
        window->btnStableOKClick();
        // Taken just before the click, so that the requests made by opening the window and
        // preparing the stable do not count. Exactly one more may follow.
        const int asked = web.requestCount(QStringLiteral("api/webhorse/count/"));
        web.serve(QStringLiteral("api/webhorse/count/"),
                  FakeReply::withBody(R"({"num_horses": 2, "num_new_horses": 0})"));
        control<QPushButton>(button)->click();
        EXPECT_EQ(web.requestCount(QStringLiteral("api/webhorse/count/")), asked + 1) << button;
        EXPECT_EQ(control<QLabel>("lblCounts")->text(), QStringLiteral("WebHorsesTxt: TotalTxt 2, new_nTxt 0"))
            << button;
        web.serve(QStringLiteral("api/webhorse/count/"), FakeReply::withBody(WebStripCounts));
    }
}

TEST_F(WebHorseWindowStripTest, TheRepliesAreKeptAndAFailedCopyIsNoFailedLoad)
{
    openWindow();
    EXPECT_EQ(keptReply(), WebStripCounts);
    window->btnLoadOverviewClick();
    EXPECT_EQ(keptReply(), WebStripOverview);

    // The figure 9 occurs in no other reply here, so the kept file shows which reply it came from.
    web.serve(QStringLiteral("api/webhorse/count/"), FakeReply::withBody(R"({"num_horses": 9, "num_new_horses": 9})"));
    openWindow();
    ASSERT_EQ(keptReply(), R"({"num_horses": 9, "num_new_horses": 9})");
    {
        // Makes the writing of the copy fail while the overview itself still arrives. The check of
        // failed() proves that a write was really attempted and refused; without it the test could
        // pass with no copy tried.
        FileFaultInjection fullDisk(0);
        window->btnLoadOverviewClick();
        EXPECT_TRUE(fullDisk.failed());
    }
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_TRUE(test.prompter.messages().empty());
    // The copy that could not be written left the one before it whole.
    EXPECT_EQ(keptReply(), R"({"num_horses": 9, "num_new_horses": 9})");
}

TEST_F(WebHorseWindowStripTest, RowsShowTheirCountrysFlagAndTheRegionColumnIsTranslatedOnceThereAreRegions)
{
    openWindow();
    // No overview is loaded yet, so there is no region and the heading is still the untranslated
    // word.
    EXPECT_EQ(list()->model()->headerData(whcRegion, Qt::Horizontal).toString(), QStringLiteral("Region"));
    window->btnLoadOverviewClick();
    ASSERT_EQ(list()->model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QPixmap flag = list()->model()->index(row, whcKey).data(Qt::DecorationRole).value<QPixmap>();
        // The flag keeps its proportions within 20 x 14 pixels.
        EXPECT_EQ(flag.width(), 20) << row;
        EXPECT_LE(flag.height(), 14) << row;
    }
    // Norge, then Narnia and no country at all, which both show the flag of 44.
    EXPECT_EQ(list()->model()->index(0, whcKey).data(TWebHorseListModel::WebHorseFlagRole).toInt(), 6);
    EXPECT_EQ(list()->model()->index(1, whcKey).data(TWebHorseListModel::WebHorseFlagRole).toInt(), 3);
    EXPECT_EQ(list()->model()->index(2, whcKey).data(TWebHorseListModel::WebHorseFlagRole).toInt(), 3);
    EXPECT_EQ(list()->model()->headerData(whcRegion, Qt::Horizontal).toString(), QStringLiteral("RegionTxt"));
    EXPECT_EQ(list()->columnWidth(whcRegion), 120);
}

} // namespace
