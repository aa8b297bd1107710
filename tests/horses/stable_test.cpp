/*
 * Checks how a TStable names, creates, copies, imports, deletes and totals its horses, and how
 * those changes reach the tree, the windows and the user. Many tests build a stable with stableOf,
 * which attaches the fakes in services; the fakes record calls as short strings and tree nodes as
 * a list, and the tests compare these with the expected ones. The recordings pile up during a
 * test, so a test that runs a scenario twice clears them in between. Tests about feed sums and
 * prices start from FilledStable or from horses made with FedHorse.
 */
#include "foundation/text_file.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

#include "filled_stable.h"
#include "stable_fakes.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>

namespace {

// Googletest constructs a new fixture for each test, so recorded calls and open windows never
// carry over from one test to the next.
class StableTest : public StableTestBase
{
protected:
    // A stable of the names, each horse with an empty feed list, with the fakes attached.
    std::unique_ptr<TStable> stableOf(const QStringList &names)
    {
        // The name shows up again in recorded calls such as "changed Hill" and in derived names,
        // so changing it breaks those expectations.
        auto stable = std::make_unique<TStable>(QStringLiteral("Hill"));
        // A new stable has no meals until this call; the tests of new horses count on the four it
        // sets up.
        stable->InitializeMealhours();
        for (const QString &name : names)
            stable->AddHorse(THorse::Create(name));
        // AddHorse puts no node in the tree, so a test that needs nodes for these horses has to
        // add them itself through services.tree.
        services.attach(*stable);
        return stable;
    }

    // A member of the fixture, so it outlives the stables, which are locals of the test bodies and
    // refer to it once attached.
    FakeStableServices services;
};

// The trailing digits are cut off the wanted name and a free number is put behind what remains,
// even when the wanted name itself is free. With Horse1 in the stable, Horse7 becomes Horse,
// number 1 is taken, and the answer is Horse2.
TEST_F(StableTest, FirstFreeHorseNamesStripTrailingDigitsAndAlwaysNumber)
{
    struct Case
    {
        // The horses in the stable before the name is asked for.
        QStringList horses;
        QString name;
        QString expected;
    };
    // The name "2021" consists of digits only, so nothing remains in front of the number and the
    // answer is the bare "1". An empty name works the same way: with "1" and "2" taken it gives
    // "3".
    const std::vector<Case> cases{
        {{"Horse1", "Horse2"}, "Horse", "Horse3"},
        {{}, "Horse", "Horse1"},
        {{}, "Horse12", "Horse1"},
        {{"Horse1"}, "Horse7", "Horse2"},
        {{}, "2021", "1"},
        {{"1", "2"}, "", "3"},
        {{"Blaze_Copy1"}, "Blaze_Copy1", "Blaze_Copy2"},
        {{}, QStringLiteral("Hest\u0663"), "Hest1"}, // an Arabic-Indic digit is a digit too
        {{"horse1"}, "Horse", "Horse1"},             // names compare exactly
    };
    for (const Case &c : cases) {
        const auto stable = stableOf(c.horses);
        EXPECT_EQ(stable->GetFirstFreeHorseName(c.name), c.expected) << c.name.toStdString();
    }
}

TEST_F(StableTest, HorsesWhoseNamesDifferOnlyInCaseAllCount)
{
    const auto stable = stableOf({});
    // Each triple holds the feed id, the kilo and the price. Ann gets 2 kilo of feed 101 and ann
    // 3, so the sum of 5 comes out only if neither horse replaced the other.
    stable->AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acPregnant, {{101, 2, 4}}));
    stable->AddHorse(FedHorse(QStringLiteral("ann"), TAnimalCategory::acPregnant, {{101, 3, 4}}));
    EXPECT_EQ(stable->ActiveHorseCount(), 2);
    EXPECT_DOUBLE_EQ(stable->StableFeedRequirements().GetKilo(101), 5);
    QStringList pregnant;
    stable->GetActiveHorsesByCategory(TAnimalCategory::acPregnant, pregnant);
    EXPECT_EQ(pregnant.size(), 2);
}

// The horse in the wizard belongs to the stable (its meal hours) but is none of its horses
// until accepted: no tree node, no place in the collection the autosave writes, no notice to
// the stable window. Declined, nothing of it is left.
TEST_F(StableTest, ANewHorseJoinsTheStableOnlyWhenTheWizardAcceptsIt)
{
    // Both passes share the fixture's fakes, although each has a stable of its own. What the
    // declined pass recorded must therefore be cleared before the accepted one is judged.
    for (const bool accept : {false, true}) {
        const auto stable = stableOf({QStringLiteral("Bella")});
        services.tree.nodes.clear();
        // The node is added by hand so that the expectations can tell an untouched tree from an
        // empty one.
        services.tree.AddHorseNode(*stable, *stable->GetHorse(QStringLiteral("Bella")), 26);
        services.changes.calls.clear();
        services.horseWindows.calls.clear();
        services.windows.open = true;
        services.horseWindows.acceptNewHorse = accept;
        bool wizardRan = false;
        // Called by the fake while CreateNewHorse is still running, the one moment when the horse
        // exists without having been accepted or declined.
        services.horseWindows.duringWizard = [&](THorse &horse) {
            // The expectations in this callback prove nothing if it is never called, hence the
            // flag that is tested afterwards.
            wizardRan = true;
            EXPECT_EQ(horse.OwnerStablePtr, stable.get());
            EXPECT_EQ(horse.NumberOfMeals, stable->NumberOfMeals());
            EXPECT_EQ(stable->HorseCollection.TotalCount(), 1);
            EXPECT_EQ(stable->GetHorse(horse.HorseName), nullptr);
            EXPECT_EQ(services.tree.texts(), QStringList{QStringLiteral("Bella")});
            EXPECT_TRUE(services.changes.calls.isEmpty());
        };

        // Declining is not a failure: the call returns true in both passes, so the result does not
        // tell whether a horse was added.
        EXPECT_TRUE(stable->CreateNewHorse());
        EXPECT_TRUE(wizardRan);
        // The callback holds references to stable and wizardRan, which end with this pass, while
        // the fake lives on in the fixture.
        services.horseWindows.duringWizard = nullptr;
        if (!accept) {
            EXPECT_EQ(stable->HorseCollection.TotalCount(), 1);
            EXPECT_EQ(services.tree.texts(), QStringList{QStringLiteral("Bella")});
            // The wizard is the only window call; no "open" follows for a declined horse.
            EXPECT_EQ(services.horseWindows.calls, QStringList{QStringLiteral("wizard MyHorseTxt1")});
            EXPECT_TRUE(services.changes.calls.isEmpty());
            continue;
        }
        EXPECT_EQ(stable->HorseCollection.TotalCount(), 2);
        EXPECT_EQ(services.tree.texts(), (QStringList{"Bella", "MyHorseTxt1"}));
        EXPECT_EQ(services.changes.calls, QStringList{QStringLiteral("changed Hill")});
    }
}

// The new horse takes over the feeds and prices of the quick list but has nothing selected. Its
// node goes between those of Alma and Zorro by name, although it joined the stable last.
TEST_F(StableTest, AnAcceptedNewHorseGetsTheQuickListItsPlaceInTheTreeAndItsWindow)
{
    const auto stable = stableOf({QStringLiteral("Zorro"), QStringLiteral("Alma")});
    for (const QString &name : {QStringLiteral("Alma"), QStringLiteral("Zorro")})
        services.tree.AddHorseNode(*stable, *stable->GetHorse(name), 26);
    auto quick = std::make_shared<TFeedList>(QStringLiteral("Quick"));
    // TFeedInfo takes the price first, whereas the triples for FedHorse have it last. Feed 103
    // below therefore costs 2, not 9.
    quick->Add(101, TFeedInfo(4, 2));
    quick->Add(103, TFeedInfo(2, 9));
    stable->SetQuickFeedList(quick);
    services.horseWindows.acceptNewHorse = true;

    ASSERT_TRUE(stable->CreateNewHorse());
    const THorse *horse = stable->GetHorse(QStringLiteral("MyHorseTxt1"));
    ASSERT_TRUE(horse);
    EXPECT_EQ(horse->OwnerStablePtr, stable.get());
    EXPECT_EQ(horse->FeedList()->Count(), 2);
    EXPECT_EQ(horse->FeedList()->GetPrice(103), 2);
    EXPECT_EQ(horse->FeedList()->SelectedCount(), 0);
    EXPECT_EQ(quick->SelectedCount(), 0);
    EXPECT_EQ(horse->NumberOfMeals, 4);
    EXPECT_EQ(services.tree.texts(), (QStringList{"Alma", "MyHorseTxt1", "Zorro"}));
    // Node 1 is the new horse. Its image must match the one StableHorseIcon20Pix gives in a normal
    // stable, which TypesIconsAndChecksum also expects to be 26.
    EXPECT_EQ(services.tree.nodes[1].image, 26);
    // The order matters: the wizard comes first, and the horse's own window opens only after
    // acceptance.
    EXPECT_EQ(services.horseWindows.calls, (QStringList{"wizard MyHorseTxt1", "open MyHorseTxt1"}));
    EXPECT_TRUE(services.horseWindows.IsHorseWindowOpen(*horse));
    EXPECT_EQ(stable->VisibleHorseScreenCount(), 1);
}

TEST_F(StableTest, ANewHorseWithoutWindowsIsRefused)
{
    // The message is compared as the user reads it, so the shipped texts must be loaded; other
    // tests here see keys such as FeedListTxt instead.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Built without stableOf because services must not be attached: with no horse windows there is
    // no wizard to run, and the call has to fail without leaving a horse behind.
    auto stable = std::make_unique<TStable>(QStringLiteral("Hill"));
    const OperationResult created = stable->CreateNewHorse();
    EXPECT_FALSE(created);
    EXPECT_EQ(created.message, QStringLiteral("Could not create a new horse.."));
    EXPECT_EQ(stable->HorseCollection.TotalCount(), 0);
}

TEST_F(StableTest, CopiesAreNamedAfterTheOriginalAndStandOnTheirOwn)
{
    const auto stable = stableOf({});
    // The stable takes over the horse and hands back a plain pointer. That pointer has to stay
    // valid while more horses are added, as blaze is read again after its copy has joined.
    THorse *blaze = stable->AddHorse(FedHorse(QStringLiteral("Blaze"), TAnimalCategory::acMaintenance, {{101, 2, 4}}));
    THorse *copy = stable->OpprettKopiHest(*blaze);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->HorseName, QStringLiteral("Blaze_Copy1"));
    EXPECT_EQ(copy->OwnerStablePtr, stable.get());
    EXPECT_EQ(copy->FeedList()->GetKilo(101), 2);
    // Changing the copy and then reading the original shows that the two do not share a feed list.
    copy->FeedList()->GetInfo(101)->SetKilo(5);
    EXPECT_EQ(blaze->FeedList()->GetKilo(101), 2);
    // Copying a copy counts on from the original's name: Blaze_Copy1 leads to Blaze_Copy2, not to
    // a second "_Copy" suffix.
    const THorse *second = stable->OpprettKopiHest(*copy);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->HorseName, QStringLiteral("Blaze_Copy2"));
    // Blaze is absent because it came in through AddHorse, which makes no node; OpprettKopiHest
    // does.
    EXPECT_EQ(services.tree.texts(), (QStringList{"Blaze_Copy1", "Blaze_Copy2"}));
    EXPECT_EQ(services.horseWindows.calls, (QStringList{"open Blaze_Copy1", "open Blaze_Copy2"}));
    EXPECT_EQ(stable->ActiveHorseList(), (QStringList{"Blaze", "Blaze_Copy1", "Blaze_Copy2"}));
}

TEST_F(StableTest, ImportRenamesAHorseWhoseNameIsTakenAndAddsItsFeedsToTheStableList)
{
    const auto stable = stableOf({QStringLiteral("Ann")});
    stable->SetFeedListName();
    const QString file = root.filePath(QStringLiteral("Ann.xml"));
    // The horse in the file has the same name as one in the stable, which forces the renaming: Ann
    // is taken, so it comes in as Ann1.
    ASSERT_TRUE(
        Savetofile(*FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2, 4}, {-2, 1, 1}}), file));

    ASSERT_TRUE(stable->ImportHorse(file));
    const THorse *imported = stable->GetHorse(QStringLiteral("Ann1"));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->OwnerStablePtr, stable.get());
    // The feed list is named after the new name, so the renaming has to reach it too.
    EXPECT_EQ(imported->FeedList()->FeedListName, QStringLiteral("FeedListTxt Ann1"));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages().front(), QStringLiteral("Ann: NewNameTxt = Ann1"));
    // Both feeds of the imported horse must be in the stable's list as well, including the one
    // with a negative id.
    EXPECT_TRUE(stable->StableFeedList->HasFeed(101));
    EXPECT_TRUE(stable->StableFeedList->HasFeed(-2));
    EXPECT_EQ(services.tree.texts(), QStringList{QStringLiteral("Ann1")});

    // Without this the message about Ann1 would still be there when Bob's import is checked for
    // silence.
    test.prompter.clearMessages();
    // The file is overwritten but is still called Ann.xml. That the horse comes in as Bob shows
    // that the name is read from the content, not from the file name.
    ASSERT_TRUE(Savetofile(*FedHorse(QStringLiteral("Bob"), TAnimalCategory::acTraining, {}), file));
    ASSERT_TRUE(stable->ImportHorse(file));
    EXPECT_TRUE(stable->HasHorse(QStringLiteral("Bob")));
    EXPECT_TRUE(test.prompter.messages().empty());

    // A file that holds no horse adds nothing.
    const QString stableFile = root.filePath(QStringLiteral("stable.xml"));
    // A well-formed file of the wrong kind, in contrast to the missing file tried after it.
    ASSERT_TRUE(stable->Savetofile(stableFile));
    EXPECT_FALSE(stable->ImportHorse(stableFile));
    EXPECT_FALSE(stable->ImportHorse(root.filePath(QStringLiteral("missing.xml"))));
    // Ann, Ann1 and Bob; the two failed imports added nothing.
    EXPECT_EQ(stable->HorseCollection.TotalCount(), 3);
}

TEST_F(StableTest, DeletingAHorseClosesItsWindowWithoutAQuestionAndRemovesItsNode)
{
    // Anna begins with Ann, so a deletion that matched only the start of a name would be caught.
    const auto stable = stableOf({QStringLiteral("Ann"), QStringLiteral("Anna")});
    THorse *ann = stable->GetHorse(QStringLiteral("Ann"));
    services.tree.AddHorseNode(*stable, *ann, 26);
    services.horseWindows.OpenHorseWindow(*ann, std::nullopt);
    ann->FeedList()->Add(101, TFeedInfo(1, 1));
    // Makes sure the horse counts as edited, since closing the window of an unedited horse would
    // prove nothing about the question.
    ASSERT_NE(ann->ChecksumStart, ann->CheckSumNow());

    EXPECT_TRUE(stable->DeleteHorse(QStringLiteral("Ann")));
    EXPECT_EQ(services.horseWindows.calls.last(), QStringLiteral("close Ann"));
    EXPECT_TRUE(services.tree.nodes.empty());
    EXPECT_EQ(stable->ActiveHorseList(), QStringList{QStringLiteral("Anna")});
    // A name that is no longer in the stable gives false.
    EXPECT_FALSE(stable->DeleteHorse(QStringLiteral("Ann")));
}

TEST_F(StableTest, SumsTheFeedUseOfTheActiveHorsesPricedFromTheStableList)
{
    const auto stable = FilledStable();
    const TFeedList &sum = stable->StableFeedRequirements();
    EXPECT_EQ(sum.Count(), 4); // the archived horse's feeds do not count
    EXPECT_DOUBLE_EQ(sum.GetKilo(101), 2.5);
    EXPECT_DOUBLE_EQ(sum.GetPrice(101), 4.25);
    EXPECT_DOUBLE_EQ(sum.GetKilo(-1), 6);
    EXPECT_DOUBLE_EQ(sum.GetPrice(-1), 1.75);
    EXPECT_DOUBLE_EQ(sum.GetPrice(102), 30) << "unpriced in the stable list: Anna's own price";
    // The terms are kilo times price for the four feeds: 10.625 + 22.5 + 10.5 + 3 = 46.625.
    EXPECT_DOUBLE_EQ(stable->StableFeedCostPerDay(), 2.5 * 4.25 + 9 * 2.5 + 6 * 1.75 + 0.1 * 30);
    // Rebuilt on every read.
    stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetInfo(101)->SetKilo(1);
    // The sum falls from 2.5 to exactly 1, so Ann is the only active horse that gets this feed.
    EXPECT_DOUBLE_EQ(stable->StableFeedRequirements().GetKilo(101), 1);
    EXPECT_TRUE(stable->IsFeedInUseByHorses(-1));
    EXPECT_FALSE(stable->IsFeedInUseByHorses(-2)); // only the archived horse has it

    // With no horses the sums are zero and the foaling list stays empty, rather than any of these
    // calls failing.
    const auto empty = stableOf({});
    EXPECT_EQ(empty->StableFeedRequirements().Count(), 0);
    EXPECT_EQ(empty->StableFeedCostPerDay(), 0);
    QStringList foalings;
    empty->GetFoalingList(foalings);
    EXPECT_TRUE(foalings.isEmpty());
}

// The price in the stable list wins where there is one; otherwise the price is the average of what
// the horses pay, weighted by kilo. Ann's 3 kilo at 2.0 and Bo's 1 kilo at 3.5 make 9.5 for 4
// kilo, or 2.375, where a plain average would give 2.75.
TEST_F(StableTest, AFeedTheStableListLeavesUnpricedCostsWhatTheHorsesPayForIt)
{
    TStable stable(QStringLiteral("Priced by the horses"));
    stable.InitializeFeedListWithGuarantyFeeds(); // every shipped feed, unpriced
    stable.StableFeedList->SetPrice(101, 4.0);
    stable.AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2, 5.0}, {103, 3, 2.0}}));
    stable.AddHorse(FedHorse(QStringLiteral("Bo"), TAnimalCategory::acMaintenance, {{103, 1, 3.5}, {-1, 0.5, 10}}));
    // The last line of the table needs a feed that the stable list lacks, so this is checked
    // before the sums are read.
    ASSERT_FALSE(stable.StableFeedList->HasFeed(-1));

    const TFeedList &sum = stable.StableFeedRequirements();
    const struct
    {
        int feedID;
        double kilo;
        double price;
    } lines[] = {
        {101, 2, 4.0},                     // the stable list's price counts where it gives one
        {103, 4, (3 * 2.0 + 1 * 3.5) / 4}, // unpriced there: what the horses pay, kilo for kilo
        {-1, 0.5, 10},                     // not in the stable list
    };
    for (const auto &line : lines) {
        // Adds the feed id to any failure message, since the expectations in the loop look the
        // same for each line.
        SCOPED_TRACE(line.feedID);
        EXPECT_DOUBLE_EQ(sum.GetKilo(line.feedID), line.kilo);
        EXPECT_DOUBLE_EQ(sum.GetPrice(line.feedID), line.price);
    }
    // Weighting by kilo keeps the total true: 4 kilo at 2.375 cost 9.5, just what the two horses
    // pay together. The whole is 8 + 9.5 + 5 = 22.5.
    EXPECT_DOUBLE_EQ(stable.StableFeedCostPerDay(), 2 * 4.0 + 3 * 2.0 + 1 * 3.5 + 0.5 * 10);
}

TEST_F(StableTest, APriceBroadcastReachesTheHorsesWithTheFeedAndIsSaved)
{
    const auto stable = FilledStable();
    // FilledStable does not know this fixture's fakes, so they are attached here to record the
    // price notice.
    services.attach(*stable);
    ASSERT_TRUE(stable->BroadcastFeedprice(101, 9.5));
    EXPECT_EQ(services.changes.calls, QStringList{QStringLiteral("price Ann 101 9.5")}) << "only the horse it reached";
    EXPECT_EQ(stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetPrice(101), 9.5);
    EXPECT_FALSE(stable->GetHorse(QStringLiteral("Anna"))->FeedList()->HasFeed(101));
    // The broadcast changes the horses' prices only; the stable list keeps its own.
    EXPECT_EQ(stable->StableFeedList->GetPrice(101), 4.25);
    EXPECT_TRUE(QFile::exists(stable->StableFileName()));
    EXPECT_TRUE(test.prompter.toldUser(stable->StableFileName()));
}

TEST_F(StableTest, ASharedPriceIsNoEditOfTheHorsesWindow)
{
    const auto stable = FilledStable();
    THorse &ann = *stable->GetHorse(QStringLiteral("Ann"));
    // Equal checksums mean that there is nothing to save, so this puts Ann in the state of a
    // window just opened.
    ann.ChecksumStart = ann.CheckSumNow(); // her window opened
    stable->ShareFeedPriceWithActiveHorses(101, 9.5);
    EXPECT_EQ(ann.FeedList()->GetPrice(101), 9.5);
    EXPECT_EQ(ann.ChecksumStart, ann.CheckSumNow()) << "a horse without edits stays so";

    ann.FeedList()->GetInfo(103)->SetKilo(4); // an edit in her window
    // Taking the current checksum as the new start after each shared price would satisfy the first
    // half of the test but would lose this edit.
    stable->ShareFeedPriceWithActiveHorses(101, 7);
    EXPECT_EQ(ann.FeedList()->GetPrice(101), 7);
    EXPECT_NE(ann.ChecksumStart, ann.CheckSumNow()) << "the edit still counts";
}

TEST_F(StableTest, FoalingsComeByMatingDateTheLaterNameFirstAmongEqualDates)
{
    const auto stable = stableOf({});
    // The mares are added in an order that is neither by date nor by name, so the expected lists
    // cannot come from the order of adding.
    const auto mare = [&](const QString &name, TDateTime mating, bool archived = false) {
        auto horse = FedHorse(name, TAnimalCategory::acPregnant, {});
        horse->Data.MatingDate = mating;
        horse->FArchived = archived;
        stable->AddHorse(std::move(horse));
    };
    mare(QStringLiteral("Cleo"), StableDay(2021, 3, 1));
    mare(QStringLiteral("Bea"), StableDay(2021, 1, 1));
    mare(QStringLiteral("Dina"), StableDay(2021, 3, 1));
    mare(QStringLiteral("Ada"), StableDay(2021, 5, 1));
    mare(QStringLiteral("Old"), StableDay(2020, 1, 1), true);
    stable->AddHorse(FedHorse(QStringLiteral("Aaron"), TAnimalCategory::acBreedingMale, {}));
    QStringList foalings;
    stable->GetFoalingList(foalings);
    // Cleo and Dina share a date and Dina, the later name, comes first. Old is left out as
    // archived although her date is the earliest, and Aaron because he is in another category.
    EXPECT_EQ(foalings, (QStringList{"Bea", "Dina", "Cleo", "Ada"}));
    QStringList pregnant;
    stable->GetActiveHorsesByCategory(TAnimalCategory::acPregnant, pregnant);
    EXPECT_EQ(pregnant, (QStringList{"Ada", "Bea", "Cleo", "Dina"}));
}

TEST_F(StableTest, PlannedTreatmentsAreListedByDate)
{
    const auto stable = stableOf({});
    const auto plan = [&](const QString &name, const QString &treatment, TDateTime planned) {
        auto horse = THorse::Create(name);
        auto t = std::make_unique<TTreatment>();
        t->TreatmentName = treatment;
        t->PlannedDate = planned;
        // With this done date the treatment still counts as planned, as the expected lines show.
        t->DoneDate = TTreatment::InitialDonedate();
        horse->TreatmentList().AddTreatment(std::move(t));
        stable->AddHorse(std::move(horse));
    };
    // Ann is added first and comes first by name, and "01.07.2021" sorts before "20.06.2021" as
    // text. Only a comparison of real dates puts Bob in front.
    plan(QStringLiteral("Ann"), QStringLiteral("Shoeing"), StableDay(2021, 7, 1));
    plan(QStringLiteral("Bob"), QStringLiteral("Worming"), StableDay(2021, 6, 20));
    // A horse without treatments adds no line.
    stable->AddHorse(THorse::Create(QStringLiteral("Carl")));
    QStringList lines;
    stable->GetPlannedHorseTreatmentsInfo(lines);
    EXPECT_EQ(lines, (QStringList{"Bob: Worming, 20.06.2021", "Ann: Shoeing, 01.07.2021"}));
}

TEST_F(StableTest, TypesIconsAndChecksum)
{
    TStable stable(QStringLiteral("Ab"));
    stable.FStableOwner = QStringLiteral("C");
    // The checksum adds up the character codes of the name and the owner: 65 + 98 + 67 = 230.
    EXPECT_EQ(stable.CheckSumNow(), 'A' + 'b' + 'C');
    EXPECT_EQ(stable.StableType(), TStableType::stNormalStable);
    EXPECT_EQ(stable.StableIcon20pix(), 24);
    const auto pastureless = THorse::Create(QStringLiteral("X"));
    EXPECT_EQ(stable.StableHorseIcon20Pix(*pastureless), 26);
    stable.FIsModelHorseStable = true;
    EXPECT_EQ(stable.StableType(), TStableType::stModelStable);
    // The flag changes what StableType() answers but not the field, so reading FStableType
    // directly can give another type.
    EXPECT_EQ(stable.FStableType, TStableType::stNormalStable);
    // The flag is still set here, so this shows that a web stable in the field takes precedence
    // over it.
    stable.FStableType = TStableType::stWebStable;
    EXPECT_EQ(stable.StableType(), TStableType::stWebStable);
    EXPECT_EQ(stable.StableIcon20pix(), 95);
    EXPECT_EQ(stable.StableHorseIcon20Pix(*pastureless), 94);
    stable.FStableType = TStableType::stModelStable;
    EXPECT_EQ(stable.StableIcon20pix(), 25);
    EXPECT_EQ(stable.StableHorseIcon20Pix(*pastureless), 28);
}

TEST_F(StableTest, MealHoursQuickListsAndTheLastDiet)
{
    TStable stable(QStringLiteral("Hill"));
    EXPECT_EQ(stable.NumberOfMeals(), 0);
    // The stable's feed list is named after the stable from the start, without a call to
    // SetFeedListName.
    EXPECT_EQ(stable.StableFeedList->FeedListName, QStringLiteral("FeedListTxt_Hill"));
    stable.InitializeMealhours();
    EXPECT_EQ(stable.MealHours(), (QStringList{"28800", "43200", "57600", "72000"}));
    EXPECT_EQ(stable.NumberOfMeals(), 4);

    services.attach(stable);
    auto list = std::make_shared<TFeedList>(QStringLiteral("Winter"));
    list->Add(101, TFeedInfo(3, 2));
    services.userData.quickLists.AddFeedList(list);
    // Choosing a name that the user's lists lack leaves the stable without a quick list.
    stable.SetActiveQuickFeedList(QStringLiteral("Summer"));
    EXPECT_FALSE(stable.HasQuickFeedlist());
    stable.SetActiveQuickFeedList(QStringLiteral("Winter"));
    ASSERT_TRUE(stable.HasQuickFeedlist());
    // The stable holds a copy, so later changes to it do not reach the user's saved list.
    EXPECT_NE(stable.QuickFeedList(), list.get());
    EXPECT_EQ(stable.QuickFeedList()->GetPrice(101), 3);
    EXPECT_EQ(stable.QuickFeedListName, QStringLiteral("Winter"));

    TFeedList diet;
    TFeedInfo line(2.5, 4);
    line.Meals = QStringList{QStringLiteral("2"), QStringLiteral("2")};
    diet.Add(103, line);
    stable.SetLastSelectedDiet(diet);
    // Set twice on purpose: the second diet has to replace the first, not add to it, and the count
    // stays at 1.
    stable.SetLastSelectedDiet(diet);
    ASSERT_EQ(stable.LastSelectedHorseDiet().Count(), 1);
    // The stored diet keeps the feed, its price and the number of meal entries but not the kilo,
    // which goes back to 0.
    EXPECT_EQ(stable.LastSelectedHorseDiet().GetKilo(103), 0);
    EXPECT_EQ(stable.LastSelectedHorseDiet().GetPrice(103), 2.5);
    EXPECT_EQ(stable.LastSelectedHorseDiet().GetInfo(103)->Meals.size(), 2);
}

TEST_F(StableTest, RenamingShowsTheNewNamesInTheTree)
{
    const auto stable = stableOf({});
    stable->SetFeedListName();
    // Registering the name the stable already has must not touch the tree.
    stable->RegisterNewStableName(QStringLiteral("Hill"));
    EXPECT_TRUE(services.tree.calls.isEmpty());
    // One call has to update two nodes, as the feed list's name is derived from the stable's.
    stable->RegisterNewStableName(QStringLiteral("Dale"));
    EXPECT_EQ(stable->StableName(), QStringLiteral("Dale"));
    EXPECT_EQ(services.tree.stableNodeText, QStringLiteral("Dale"));
    EXPECT_EQ(services.tree.feedListNodeText, QStringLiteral("FeedListTxt_Dale"));
}

TEST_F(StableTest, TheStableWindowOpensWithTheStartChecksum)
{
    const auto stable = stableOf({});
    // The owner is part of the checksum, so a start value taken before this line would no longer
    // match below.
    stable->FStableOwner = QStringLiteral("Kari");
    stable->ShowfrmStableInfo();
    EXPECT_EQ(services.windows.calls, QStringList{QStringLiteral("open Hill")});
    EXPECT_EQ(stable->StartChecksum, stable->CheckSumNow());
}

} // namespace
