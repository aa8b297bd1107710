// A feed's values read by nutrient number: the same answers as a search by name, whatever was
// added to the feed after a read, whatever the names a file brings, and on many threads at once.
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "nutrition/nutrient_numbers.h"
#include "nutrition/nutrient_positions.h"

#include <gtest/gtest.h>

#include <QString>

#include <pugixml.hpp>

#include <thread>
#include <utility>
#include <vector>

namespace {

TNutrient analysedNutrient(const QString &name, double value)
{
    return TNutrient(name, TNutrientSource::nsAnalysed, value);
}

TFeed feedWithCalciumAndIron()
{
    TFeed feed;
    feed.FeedName = QStringLiteral("Oats");
    feed.DryMatter = 88;
    feed.AddNutrient(analysedNutrient(QStringLiteral("Calcium"), 0.8));
    feed.AddNutrient(analysedNutrient(QStringLiteral("Iron"), 60));
    return feed;
}

} // namespace

TEST(FeedNutrientLookup, NumbersAreFixedPerExactName)
{
    const int calcium = NutrientNumberOf(QStringLiteral("Calcium"));
    EXPECT_EQ(NutrientNumberOf(QStringLiteral("Calcium")), calcium);
    EXPECT_EQ(NutrientNumberOf(QString::fromUtf8("Calc") + QStringLiteral("ium")), calcium);
    EXPECT_NE(NutrientNumberOf(QStringLiteral("calcium")), calcium);
    EXPECT_NE(NutrientNumberOf(QStringLiteral("CALCIUM")), NutrientNumberOf(QStringLiteral("calcium")));

    // A name asked for on another thread first gets the number every thread sees.
    int elsewhere = -1;
    std::thread([&] { elsewhere = NutrientNumberOf(QStringLiteral("Only asked for on a second thread")); }).join();
    EXPECT_EQ(NutrientNumberOf(QStringLiteral("Only asked for on a second thread")), elsewhere);
}

// The places by number tell a nutrient the feed lacks from one it holds at 0, below, among and
// above the numbers it has, so that energy and protein, which are converted only when present,
// are never converted from a value the feed does not have; written entries are read as written.
TEST(FeedNutrientLookup, PlacesByNumberTellALackingNutrientFromAZero)
{
    const QString low = QStringLiteral("Lookup place low");
    const QString missingBetween = QStringLiteral("Lookup place missing between");
    const QString zero = QStringLiteral("Lookup place zero");
    const QString high = QStringLiteral("Lookup place high");
    const QString missingAbove = QStringLiteral("Lookup place missing above");
    for (const QString &name : {low, missingBetween, zero, high, missingAbove})
        (void)NutrientNumberOf(name);
    std::vector<TNutrient> nutrients = {analysedNutrient(high, 7), analysedNutrient(zero, 0),
                                        analysedNutrient(low, 3), analysedNutrient(low, 99)};
    TNutrientPositions positions;
    struct Case
    {
        const QString &name;
        int place;
        double value;
    };
    const Case cases[] = {{low, 2, 3}, {missingBetween, -1, 0}, {zero, 1, 0}, {high, 0, 7}, {missingAbove, -1, 0}};
    for (int round = 0; round < 2; ++round) {
        for (const Case &test : cases) {
            SCOPED_TRACE(test.name.toStdString() + (round ? " (entries writable)" : ""));
            const int number = NutrientNumberOf(test.name);
            EXPECT_EQ(positions.PositionOf(number, nutrients), test.place);
            const double *address = positions.ValueAddress(number, nutrients);
            if (test.place < 0) {
                EXPECT_EQ(address, nullptr);
            } else {
                ASSERT_NE(address, nullptr);
                EXPECT_EQ(*address, test.value);
            }
            EXPECT_EQ(positions.StoredValue(number, nutrients), test.value);
        }
        positions.EntriesWritable();
    }
    // From now on a write to an entry is what the reads see.
    nutrients[2].Value = 4.5;
    EXPECT_EQ(*positions.ValueAddress(NutrientNumberOf(low), nutrients), 4.5);
    EXPECT_EQ(positions.StoredValue(NutrientNumberOf(low), nutrients), 4.5);
}

// Each way of adding to a feed after its values were read: the value added is found, and what was
// there before still is.
TEST(FeedNutrientLookup, NutrientsAddedAfterAReadAreFound)
{
    struct Case
    {
        const char *how;
        void (*add)(TFeed &);
    };
    const Case cases[] = {
        {"AddNutrient", [](TFeed &feed) { feed.AddNutrient(analysedNutrient(QStringLiteral("Zinc"), 41)); }},
        {"SetNutrient", [](TFeed &feed) { feed.SetNutrient(analysedNutrient(QStringLiteral("Zinc"), 41)); }},
        {"LoadFeedFromXMLNode",
         [](TFeed &feed) {
             pugi::xml_document document;
             ASSERT_TRUE(document.load_string("<Feed><FeedName>Oats</FeedName><Nutrients>"
                                              "<Nutrient Name=\"Zinc\" Value=\"41\" Source=\"Analysed\"/>"
                                              "</Nutrients></Feed>"));
             (void)feed.LoadFeedFromXMLNode(document.child("Feed"), TBrands());
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.how);
        TFeed feed = feedWithCalciumAndIron();
        EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Zinc")), 0.0);
        EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Calcium")), 0.8);
        test.add(feed);
        EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Zinc")), 41.0);
        EXPECT_EQ(feed.GetNutrientValue(TNutrientKey(QStringLiteral("Zinc"))), 41.0);
        EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Calcium")), 0.8);
        EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Iron")), 60.0);
    }
}

// Each way of changing a value after the feed's values were read by number: the next read by
// number finds the value as the entries now hold it, and the other values are untouched.
TEST(FeedNutrientLookup, ValuesChangedAfterAReadAreReadAsTheyAreNow)
{
    struct Case
    {
        const char *how;
        void (*change)(TFeed &);
        double calcium;
        double iron;
    };
    const Case cases[] = {
        {"written through GetNutrient", [](TFeed &feed) { feed.GetNutrient(QStringLiteral("Calcium"))->Value = 1.25; },
         1.25, 60},
        // Whoever holds an entry may write it long after it was handed out, with reads between.
        {"written through an entry held across reads",
         [](TFeed &feed) {
             TNutrient *held = feed.GetNutrient(QStringLiteral("Calcium"));
             EXPECT_EQ(feed.GetNutrientValue(TNutrientKey(QStringLiteral("Calcium"))), 0.8);
             EXPECT_EQ(feed.GetNutrientValue(TNutrientKey(QStringLiteral("Iron"))), 60.0);
             held->Value = 1.25;
         },
         1.25, 60},
        {"SetNutrient of a nutrient the feed has",
         [](TFeed &feed) { feed.SetNutrient(analysedNutrient(QStringLiteral("Calcium"), 1.25)); }, 1.25, 60},
        {"ExpressPerKGDM", [](TFeed &feed) { feed.ExpressPerKGDM(); }, 0.8 * 100 / 88, 60.0 * 100 / 88},
        {"ExpressPerKGFeed", [](TFeed &feed) { feed.ExpressPerKGFeed(); }, 0.8 * 88 / 100, 60.0 * 88 / 100},
        {"LoadFeedFromXMLNode with a new value",
         [](TFeed &feed) {
             pugi::xml_document document;
             ASSERT_TRUE(document.load_string("<Feed><FeedName>Oats</FeedName><DryMatter>88</DryMatter><Nutrients>"
                                              "<Nutrient Name=\"Calcium\" Value=\"1.25\" Source=\"Analysed\"/>"
                                              "</Nutrients></Feed>"));
             (void)feed.LoadFeedFromXMLNode(document.child("Feed"), TBrands());
         },
         1.25, 60},
        {"assigned another feed",
         [](TFeed &feed) {
             TFeed other = feedWithCalciumAndIron();
             other.SetNutrient(analysedNutrient(QStringLiteral("Iron"), 75));
             EXPECT_EQ(other.GetNutrientValue(TNutrientKey(QStringLiteral("Iron"))), 75.0);
             feed = other;
         },
         0.8, 75},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.how);
        TFeed feed = feedWithCalciumAndIron();
        const TNutrientKey calcium(QStringLiteral("Calcium"));
        const TNutrientKey iron(QStringLiteral("Iron"));
        EXPECT_EQ(feed.GetNutrientValue(calcium), 0.8);
        EXPECT_EQ(feed.GetNutrientValue(iron), 60.0);
        test.change(feed);
        for (int read = 0; read < 2; ++read) {
            EXPECT_DOUBLE_EQ(feed.GetNutrientValue(calcium), test.calcium);
            EXPECT_DOUBLE_EQ(feed.GetNutrientValue(iron), test.iron);
            EXPECT_EQ(feed.GetNutrientValue(TNutrientKey(QStringLiteral("Zinc"))), 0.0);
            // The reads by number agree with the search by name.
            EXPECT_EQ(feed.GetNutrientValue(calcium), feed.GetStoredValue(QStringLiteral("Calcium")));
            EXPECT_EQ(feed.GetNutrient(iron), std::as_const(feed).GetNutrient(QStringLiteral("Iron")));
        }
    }
}

// A copy reads its own values by number at once, while the entries of the original that were
// handed out still reach the original.
TEST(FeedNutrientLookup, ACopyOfAFeedWithAHeldEntryReadsItsOwnValues)
{
    TFeed original = feedWithCalciumAndIron();
    TNutrient *held = original.GetNutrient(QStringLiteral("Calcium"));
    const std::unique_ptr<TFeed> copy = original.GetFeedCopy();
    EXPECT_EQ(copy->GetNutrientValue(TNutrientKey(QStringLiteral("Calcium"))), 0.8);
    held->Value = 2.5;
    EXPECT_EQ(original.GetNutrientValue(TNutrientKey(QStringLiteral("Calcium"))), 2.5);
    EXPECT_EQ(copy->GetNutrientValue(TNutrientKey(QStringLiteral("Calcium"))), 0.8);
}

TEST(FeedNutrientLookup, ACopyFindsWhatIsAddedToItAndTheOriginalDoesNot)
{
    const TFeed original = feedWithCalciumAndIron();
    EXPECT_EQ(original.GetNutrientValue(QStringLiteral("Iron")), 60.0);
    std::unique_ptr<TFeed> copy = original.GetFeedCopy();
    copy->AddNutrient(analysedNutrient(QStringLiteral("Copper"), 7));
    EXPECT_EQ(copy->GetNutrientValue(QStringLiteral("Copper")), 7.0);
    EXPECT_EQ(copy->GetNutrientValue(QStringLiteral("Iron")), 60.0);
    EXPECT_EQ(original.GetNutrientValue(QStringLiteral("Copper")), 0.0);

    TFeed assigned;
    assigned.AddNutrient(analysedNutrient(QStringLiteral("Sodium"), 3));
    EXPECT_EQ(assigned.GetNutrientValue(QStringLiteral("Sodium")), 3.0);
    assigned = *copy;
    EXPECT_EQ(assigned.GetNutrientValue(QStringLiteral("Sodium")), 0.0);
    EXPECT_EQ(assigned.GetNutrientValue(QStringLiteral("Copper")), 7.0);
}

// Names from a file as it has them: unknown ones, ones that differ from the program's only in
// case, and far more names than the program knows, each read back by its exact name only.
TEST(FeedNutrientLookup, NamesFromAFileAreReadExactlyAsWritten)
{
    std::string nutrients = "<Nutrient Name=\"calcium\" Value=\"1.5\" Source=\"Analysed\"/>"
                            "<Nutrient Name=\"Calcium\" Value=\"2.5\" Source=\"Analysed\"/>"
                            "<Nutrient Name=\"Moon dust\" Value=\"9\" Source=\"Analysed\"/>";
    for (int index = 0; index < 700; ++index)
        nutrients += "<Nutrient Name=\"Trace " + std::to_string(index) + "\" Value=\"" + std::to_string(index)
            + "\" Source=\"Analysed\"/>";
    nutrients += "<Nutrient Name=\"Iron\" Value=\"75\" Source=\"Analysed\"/>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        ("<Feed><FeedName>Odd</FeedName><Nutrients>" + nutrients + "</Nutrients></Feed>").c_str()));
    TFeed feed;
    (void)feed.LoadFeedFromXMLNode(document.child("Feed"), TBrands());
    EXPECT_EQ(feed.NutrientCount(), 704);

    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("calcium")), 1.5);
    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Calcium")), 2.5);
    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("CALCIUM")), 0.0);
    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Moon dust")), 9.0);
    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("moon dust")), 0.0);
    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Iron")), 75.0);
    for (int index : {0, 1, 350, 511, 512, 699})
        EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Trace %1").arg(index)), double(index)) << index;
    EXPECT_EQ(feed.GetNutrientValue(QStringLiteral("Trace 700")), 0.0);
    // The search by name agrees.
    EXPECT_EQ(feed.GetNutrient(QStringLiteral("calcium"))->Value, 1.5);
    EXPECT_EQ(feed.GetNutrient(TNutrientKey(QStringLiteral("Trace 699"))),
              feed.GetNutrient(QStringLiteral("Trace 699")));
}

TEST(FeedNutrientLookup, ManyThreadsReadingFreshFeedsAgree)
{
    const QStringList names = {QStringLiteral("Calcium"), QStringLiteral("Iron"), QStringLiteral("Zinc"),
                               QStringLiteral("Absent everywhere")};
    std::vector<TFeed> feeds(200);
    for (size_t index = 0; index < feeds.size(); ++index) {
        feeds[index].AddNutrient(analysedNutrient(names[0], double(index)));
        feeds[index].AddNutrient(analysedNutrient(names[1], 2.0 * double(index)));
        if (index % 2 == 0)
            feeds[index].AddNutrient(analysedNutrient(names[2], 3.0));
    }
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (size_t thread = 0; thread < wrong.size(); ++thread) {
        threads.emplace_back([&, thread] {
            for (size_t index = 0; index < feeds.size(); ++index) {
                const TFeed &feed = feeds[(index + thread * 25) % feeds.size()];
                const double number = feed.GetNutrientValue(names[0]);
                wrong[thread] += feed.GetNutrientValue(TNutrientKey(names[1])) != 2 * number;
                wrong[thread] += feed.GetNutrientValue(names[2]) != (int(number) % 2 == 0 ? 3.0 : 0.0);
                wrong[thread] += feed.GetNutrientValue(names[3]) != 0.0;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(wrong.size(), 0));
}
