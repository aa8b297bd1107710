/*
 * Tests saving a mix as a single feed of the user's own: checking its name, working out its dry
 * matter and energy, storing it and adding it to chosen feed lists. A request carries the name,
 * type, price and target lists into SaveMixAsFeed, and the outcome tells the feed's ID, the lists
 * reached and the text of a failure. The user's collection and the merged collection hold the feed
 * under the same ID, but state its energy on different bases. The user's feeds are written before
 * the target lists, so that no list names a feed that was not stored.
 */
#include "support/file_fault_injection.h"
#include "support/mix_feed_world.h"

#include "nutrition/feed_collection.h"
#include "presentation/mix_feed_saver.h"

#include <QFile>

namespace {

using MixFeedSaver::TNameKind;

class MixFeedSaverTest : public MixFeedWorld
{
protected:
    // Looked up on each call, so it follows a collection that is installed or reloaded during a
    // test. A reference kept across such a step could point to the old one.
    static TFeedCollection &userFeeds() { return *Nutrition().FeedSystem.GUserFeedCollection; }
    static TFeedCollection &mergedFeeds() { return *TFeedList::MergedFeedCollection(); }

    // A file that cannot be opened gives the same empty bytes as an empty file, so comparing two
    // results proves something only when the file is known to exist.
    static QByteArray fileBytes(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Describes a new feed without a price unless the test sets more fields. The text holds quotes
    // and markup characters to show that they are stored unchanged. The targets are plain
    // pointers: the lists belong to the test and must outlive the request.
    static MixFeedSaver::TRequest requestFor(const QString &name, std::vector<TFeedList *> targets = {})
    {
        MixFeedSaver::TRequest request;
        request.Name = name;
        request.Type = TFeedType::hay;
        request.UserText = QStringLiteral("For <old> & \"tired\" horses");
        request.Targets = std::move(targets);
        return request;
    }
};

TEST_F(MixFeedSaverTest, NameChecks)
{
    struct Case
    {
        const char *name;
        TNameKind kind;
        int ID;
    } cases[] = {
        {"", TNameKind::Empty, 0},
        {"   ", TNameKind::Empty, 0},
        {"Brand new mix", TNameKind::New, 0},
        {"Meadow hay", TNameKind::WebFeed, Hay},
        {"My mash", TNameKind::UserFeed, OwnMash},
    };
    for (const Case &c : cases) {
        // A name of blanks counts as empty. When the name is taken, ExistingID is the feed that
        // has it, and otherwise 0. The kind keeps web feeds, whose names are refused, apart from
        // the user's own feeds, which can be overwritten.
        const MixFeedSaver::TNameCheck check = MixFeedSaver::CheckName(QString::fromUtf8(c.name));
        EXPECT_EQ(check.Kind, c.kind) << c.name;
        EXPECT_EQ(check.ExistingID, c.ID) << c.name;
    }
    EXPECT_EQ(MixFeedSaver::WebFeedNameRefusal(QStringLiteral("Meadow hay"), Hay),
              QStringLiteral("FeedNameTxt \"Meadow hay\" - existsTxt [ID=201]\r\nEditNameTxt \"Meadow hay\""));
    EXPECT_EQ(MixFeedSaver::OverwriteTitle(QStringLiteral("My mash"), OwnMash), QStringLiteral("\"My mash\" [ID=-7]"));
}

TEST_F(MixFeedSaverTest, WorkedExampleKeepsEnergyInTheOriginSystem)
{
    auto mix = mixOf(QStringLiteral("Hay mix"), {{Hay, 3, 0}, {Pellets, 1, 0}});
    // A line left unselected by earlier work still counts: supply and dry matter over all lines.
    mix->ClearFeedSelections();
    const MixFeedSaver::TOutcome outcome = MixFeedSaver::SaveMixAsFeed(*mix, requestFor(QStringLiteral("Hay mix")));
    ASSERT_TRUE(outcome.Saved);
    EXPECT_TRUE(outcome.Failure.isEmpty());

    const TFeed *own = userFeeds().GetFeed(outcome.FeedID);
    ASSERT_NE(own, nullptr);
    // 3 kg at 85 % and 1 kg at 88 % give 2.55 + 0.88 = 3.43 kg dry matter in 4 kg, which is 85.75
    // %.
    EXPECT_NEAR(own->DryMatter, 85.75, 1e-9);
    EXPECT_NEAR(own->GetStoredValue(QStringLiteral("Energy")), 10.5, 0.005); // 36 MJ / 3.43 kg DM
    EXPECT_EQ(own->FeedName, QStringLiteral("Hay mix"));
    EXPECT_EQ(own->UserText, QStringLiteral("For <old> & \"tired\" horses"));
    EXPECT_EQ(own->FeedType, TFeedType::hay);
    EXPECT_EQ(own->Origin, 44);

    const TFeed *merged = mergedFeeds().GetFeed(outcome.FeedID);
    ASSERT_NE(merged, nullptr);
    // The merged copy holds energy per kg of feed, 36 MJ / 4 kg = 9.0, while the user's own copy
    // holds it per kg of dry matter. The two differ by the dry share, 10.496 x 0.8575 = 9.0, so a
    // number must not be copied from one to the other as it stands.
    EXPECT_NEAR(merged->GetStoredValue(QStringLiteral("Energy")), 9.0, 1e-9);
    EXPECT_NEAR(merged->GetNutrientValue(QStringLiteral("Energy")), 9.0, 1e-9);

    // In a ration, a kg of it gives what a kg of the mix gave: 36 MJ in 4 kg.
    TFeedList ration(QStringLiteral("Bella"));
    ration.Add(outcome.FeedID, TFeedInfo(0, 1));
    EXPECT_NEAR(ration.TotalAmountOfNutrientGiven(QStringLiteral("Energy")), 9.0, 1e-9);

    // The user's feeds were written: after a restart the feed is there as saved.
    reloadUserFeeds();
    const TFeed *reread = TFeedList::GetFeed(outcome.FeedID);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->FeedName, QStringLiteral("Hay mix"));
    // The tolerance leaves room for rounding in the file: a stored 10.50 would give 10.50 x 0.8575
    // = 9.004.
    EXPECT_NEAR(reread->GetNutrientValue(QStringLiteral("Energy")), 9.0, 0.01);
}

TEST_F(MixFeedSaverTest, NewFeedTakesTheFirstFreeUserID)
{
    struct Case
    {
        const char *what;
        bool withUserFeeds;
        // The new ID is one below the lowest in use. With -1 and -7 that is -8, so the gap from -2
        // to -6 is not filled; without own feeds the count starts at -1.
        int expected;
    } cases[] = {{"own feeds -1 and -7", true, -8}, {"no own feeds", false, -1}};
    for (const Case &c : cases) {
        // Each case installs its feeds anew, so the feed saved in the first case does not affect
        // the ID found in the second.
        if (c.withUserFeeds)
            installMixFeeds();
        else
            installFeeds({{Hay, "Meadow hay", TFeedType::hay, 44, TFeedSource::guaranty, 85},
                          {Pellets, "Sport pellets", TFeedType::concentrate, 20, TFeedSource::guaranty, 88}});
        auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 3, 0}, {Pellets, 1, 0}});
        const MixFeedSaver::TOutcome outcome = MixFeedSaver::SaveMixAsFeed(*mix, requestFor(QStringLiteral("New mix")));
        EXPECT_EQ(outcome.FeedID, c.expected) << c.what;
        EXPECT_TRUE(userFeeds().HasFeed(c.expected)) << c.what;
        EXPECT_TRUE(mergedFeeds().HasFeed(c.expected)) << c.what;
    }
}

TEST_F(MixFeedSaverTest, OverwriteKeepsTheIDInBothCollectionsAndInTheListsThatHoldIt)
{
    installFeeds({{Hay, "Meadow hay", TFeedType::hay, 44, TFeedSource::guaranty, 85},
                  {Pellets, "Sport pellets", TFeedType::concentrate, 20, TFeedSource::guaranty, 88},
                  {-4, "Winter mix", TFeedType::concentrate, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 50}});
    const int userCount = userFeeds().Count();
    auto mix = mixOf(QStringLiteral("Winter mix list"), {{Hay, 3, 1}, {Pellets, 1, 2}});
    // The mix's file has to exist before the feed is saved, or the comparison at the end would
    // only match two empty results.
    ASSERT_TRUE(mix->SaveToFile(mix->FeedListFileName()));
    const QByteArray mixFile = fileBytes(mix->FeedListFileName());
    // The three targets differ in what the save must do: a list that already has the feed, a
    // stable's list that has it too, and a list that still lacks it.
    auto holding = listOf(QStringLiteral("Yard list"), {Hay, -4});
    auto stableList = listOf(QStringLiteral("Birch stable"), {-4});
    stableList->IsStableFeedList = true;
    auto fresh = listOf(QStringLiteral("Fresh list"), {Pellets});

    MixFeedSaver::TRequest request =
        requestFor(QStringLiteral("Winter mix"), {holding.get(), stableList.get(), fresh.get()});
    // Feed -4 starts as a concentrate with 50 % dry matter, so the hay type and the 85.75 % found
    // below can only come from the overwrite.
    request.OverwriteID = -4;
    request.IncludePrice = true;
    request.SalePrice = 3.5;
    const MixFeedSaver::TOutcome outcome = MixFeedSaver::SaveMixAsFeed(*mix, request);

    ASSERT_TRUE(outcome.Saved);
    EXPECT_EQ(outcome.FeedID, -4);
    // An unchanged count shows that the feed was replaced and not added beside the old one.
    EXPECT_EQ(userFeeds().Count(), userCount);
    EXPECT_NEAR(userFeeds().GetFeed(-4)->DryMatter, 85.75, 1e-9);
    EXPECT_EQ(userFeeds().GetFeed(-4)->FeedType, TFeedType::hay);
    EXPECT_NEAR(mergedFeeds().GetFeed(-4)->DryMatter, 85.75, 1e-9);
    for (const TFeedList *list : {holding.get(), stableList.get(), fresh.get()}) {
        ASSERT_TRUE(list->HasFeed(-4)) << list->FeedListName.toStdString();
        EXPECT_DOUBLE_EQ(list->GetPrice(-4), 3.5) << list->FeedListName.toStdString();
    }
    EXPECT_DOUBLE_EQ(holding->GetKilo(-4), 1.0); // the line it had stays
    // The names come in the order of the targets. A list that already had the line is named too,
    // although only its price changed.
    EXPECT_EQ(outcome.AddedTo,
              (QStringList{QStringLiteral("Yard list"), QStringLiteral("Birch stable"), QStringLiteral("Fresh list")}));
    // Own lists are written to their files; a stable's list goes with its stable; the mix's file
    // stays as it was.
    TFeedList reread;
    ASSERT_TRUE(reread.LoadFromFile(holding->FeedListFileName()));
    EXPECT_DOUBLE_EQ(reread.GetPrice(-4), 3.5);
    EXPECT_TRUE(QFile::exists(fresh->FeedListFileName()));
    EXPECT_FALSE(QFile::exists(stableList->FeedListFileName()));
    EXPECT_EQ(fileBytes(mix->FeedListFileName()), mixFile);
}

TEST_F(MixFeedSaverTest, UserFeedsAreWrittenBeforeAnyListThatNamesTheFeed)
{
    auto target = listOf(QStringLiteral("Yard list"), {Hay});
    {
        // Here the injection only records the file steps and lets them succeed. The block ends it
        // before the failing one further down is set up.
        FileFaultInjection recorder;
        auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 3, 0}, {Pellets, 1, 0}});
        const MixFeedSaver::TOutcome outcome =
            MixFeedSaver::SaveMixAsFeed(*mix, requestFor(QStringLiteral("First mix"), {target.get()}));
        ASSERT_TRUE(outcome.Saved);
        ASSERT_FALSE(recorder.steps().empty());
        // The first step is on the user's feeds and the last on the target list. In the reverse
        // order, a stop between the two would leave a list with an ID that nothing explains.
        EXPECT_EQ(recorder.steps().front().fileName, TFeedSystem::UserFeedFileName());
        EXPECT_EQ(recorder.steps().back().fileName, target->FeedListFileName());
    }
    // When the user's feeds cannot be written, no list is given a line it could not resolve later.
    auto untouched = listOf(QStringLiteral("Paddock list"), {Hay});
    // With 0 the very first file step fails, which by the order shown above is the write of the
    // user's feeds.
    FileFaultInjection fault(0);
    auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 1, 0}, {Pellets, 1, 0}});
    const MixFeedSaver::TOutcome outcome =
        MixFeedSaver::SaveMixAsFeed(*mix, requestFor(QStringLiteral("Second mix"), {untouched.get()}));
    EXPECT_TRUE(fault.failed());
    // The failure is reported twice, in the outcome for the caller and as a message to the user.
    EXPECT_FALSE(outcome.Failure.isEmpty());
    EXPECT_TRUE(outcome.AddedTo.isEmpty());
    EXPECT_FALSE(untouched->HasFeed(outcome.FeedID));
    EXPECT_FALSE(QFile::exists(untouched->FeedListFileName()));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("No space left on device")));
}

TEST_F(MixFeedSaverTest, MixWithoutDryMatterSavesNothing)
{
    const int userCount = userFeeds().Count();
    auto target = listOf(QStringLiteral("Yard list"), {Hay});
    auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 0, 2}, {Pellets, 0, 1}});
    // Both lines are at 0 kg, so there is no dry matter to divide by. The save gives up before it
    // touches the user's feeds or the target list, and it shows no message; the caller learns of
    // it only from Saved.
    const MixFeedSaver::TOutcome outcome =
        MixFeedSaver::SaveMixAsFeed(*mix, requestFor(QStringLiteral("Empty mix"), {target.get()}));
    EXPECT_FALSE(outcome.Saved);
    EXPECT_EQ(userFeeds().Count(), userCount);
    EXPECT_EQ(target->Count(), 1);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(MixFeedSaverTest, SavedMessageAndTheHorseLine)
{
    EXPECT_EQ(MixFeedSaver::SavedMessage(QStringLiteral("Hay mix"), QStringLiteral("My feeds"), {}),
              QStringLiteral("\"Hay mix\" SavedToTxt My feeds"));
    // The heading for the lists appears only when there is at least one. Each name then follows on
    // a line of its own.
    EXPECT_EQ(MixFeedSaver::SavedMessage(QStringLiteral("Hay mix"), QStringLiteral("My feeds"),
                                         {QStringLiteral("Yard"), QStringLiteral("Birch")}),
              QStringLiteral("\"Hay mix\" SavedToTxt My feeds\r\nAddedToTxt:\r\nYard\r\nBirch"));

    TFeedList ration(QStringLiteral("Bella"));
    // The horse has 4.0 kg of feed -8 from the start, which the last case relies on.
    ration.Add(-8, TFeedInfo(1.0, 4.0));
    struct Case
    {
        int feedID;
        bool includePrice;
        double kilo;
        double price;
    } cases[] = {
        {-9, false, 0.0, 0.0}, // a new line of 0 kg without a price
        {-10, true, 0.0, 2.5}, // with the sale price
        {-8, true, 4.0, 2.5},  // the line the horse had keeps its kilograms
    };
    // The cases share one ration, which grows as they run. For a feed already there only the price
    // is replaced: -8 goes from 1.0 to 2.5 and stays at 4.0 kg.
    for (const Case &c : cases) {
        ASSERT_TRUE(MixFeedSaver::AddToHorseFeedList(ration, c.feedID, c.includePrice, 2.5)) << c.feedID;
        EXPECT_DOUBLE_EQ(ration.GetKilo(c.feedID), c.kilo) << c.feedID;
        EXPECT_DOUBLE_EQ(ration.GetPrice(c.feedID), c.price) << c.feedID;
    }
    // 0 is the ID that CheckName gives when no feed has the name, so it must not become a line.
    EXPECT_FALSE(MixFeedSaver::AddToHorseFeedList(ration, 0, false, 0));
}

} // namespace
