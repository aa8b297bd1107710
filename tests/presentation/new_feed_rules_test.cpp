/*
 * These tests check the rules for making a new feed: the name prefix taken from the list, the
 * buttons and panels on show at each step, the note about the template, and the feed built from a
 * template. The first four tests need no installed feeds and hand the rules small hand-made
 * inputs, mostly as tables. The last one runs on a fixture that installs the standard feeds before
 * the test body looks one up.
 */
#include "presentation/new_feed_rules.h"
#include "support/feed_list_world.h"

#include "horses/stable.h"

namespace {
using enum TNewFeedStep;

TEST(NewFeedRules, TheProposedNameFollowsTheKindOfList)
{
    // Lives outside the loop because the table keeps a pointer to it.
    TStable stable(QStringLiteral("Stall Nord"));
    const struct
    {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers; each sets at
        // most one flag.
        void (*mark)(TFeedList &);
        TStable *owner;
        // The stable's name needs both the flag and an owner; without an owner the prefix falls
        // back to the list's own name, and the other flagged kinds get no prefix.
        const char *prefix;
    } cases[] = {
        {"stable list of a stable", [](TFeedList &l) { l.IsStableFeedList = true; }, &stable, "Stall Nord-"},
        {"stable list without its stable", [](TFeedList &l) { l.IsStableFeedList = true; }, nullptr, "Winter & co-"},
        {"ordinary list", [](TFeedList &) {}, nullptr, "Winter & co-"},
        {"guaranty list", [](TFeedList &l) { l.IsGuarantyFeedList = true; }, nullptr, ""},
        {"own feeds", [](TFeedList &l) { l.IsUserFeedList = true; }, nullptr, ""},
        {"mix list", [](TFeedList &l) { l.IsMixFeedList = true; }, nullptr, ""},
        {"quick list", [](TFeedList &l) { l.IsQuickFeedList = true; }, nullptr, ""},
        {"open-source list", [](TFeedList &l) { l.IsOpenSourceFeedList = true; }, nullptr, ""},
    };
    for (const auto &c : cases) {
        // A new list for each row keeps the flag of one case out of the next.
        TFeedList list(QStringLiteral("Winter & co"));
        c.mark(list);
        list.OwnerStable = c.owner;
        EXPECT_EQ(NewFeedNamePrefix(list), QString::fromUtf8(c.prefix)) << c.what;
    }
}

TEST(NewFeedRules, ModeButtonsAfterEachMode)
{
    const struct
    {
        TNewFeedModeButton sender;
        // With no button chosen all three modes are offered; FeedMix alone leaves the third one on
        // after a choice.
        TNewFeedModes modes;
    } cases[] = {
        {TNewFeedModeButton::None, {true, true, true}},
        {TNewFeedModeButton::WithoutAnalysis, {false, false, false}},
        {TNewFeedModeButton::FromAnalysis, {false, false, false}},
        {TNewFeedModeButton::FeedMix, {false, false, true}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EnableNewFeedModes(c.sender), c.modes) << int(c.sender);
}

TEST(NewFeedRules, PanelsOfEachStep)
{
    // container, no analysis, start, name, type, ready, create enabled, modes
    const struct
    {
        TNewFeedStep step;
        // Type adds one panel to those of Name, while Ready drops start, name and type and turns
        // on the last two flags before the modes.
        TNewFeedPanels panels;
    } cases[] = {
        {ModesOffered, {false, false, false, false, false, false, false, {true, true, true}}},
        {Name, {true, true, true, true, false, false, false, {false, false, false}}},
        {Type, {true, true, true, true, true, false, false, {false, false, false}}},
        {Ready, {true, true, false, false, false, true, true, {false, false, false}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewFeedPanelsAt(c.step), c.panels) << int(c.step);
}

TEST(NewFeedRules, TheTemplateNoteFollowsTheFormerText)
{
    // Without a former text there is no leading blank, and the angle brackets of the feed name
    // pass through unescaped.
    EXPECT_EQ(TemplateFeedUserText(QString(), QStringLiteral("Hay <early>")),
              QStringLiteral("AnalysedFeedTxt (templatefeedUsedTxt: Hay <early>). "));
    EXPECT_EQ(TemplateFeedUserText(QStringLiteral("Own note"), QStringLiteral("Oats")),
              QStringLiteral("Own note AnalysedFeedTxt (templatefeedUsedTxt: Oats). "));
}

class NewFeedFromTemplateTest : public FeedListWorld
{
protected:
    // Runs before the test body, so the merged collection can already deliver feed 102.
    NewFeedFromTemplateTest() { installStandardFeeds(); }
};

TEST_F(NewFeedFromTemplateTest, AFeedFromAn88PercentTemplateTakesItsValuesAsTemplated)
{
    const TFeed *templateFeed = TFeedList::MergedFeedCollection()->GetFeed(102); // 88 % dry matter
    ASSERT_NE(templateFeed, nullptr);
    std::unique_ptr<TFeed> feed = NewFeedFromTemplate(*templateFeed);
    EXPECT_EQ(feed->FeedSource, TFeedSource::ownersource);
    EXPECT_EQ(feed->BrandID, TBrand::MyFeedsBrandID);
    EXPECT_EQ(feed->VarnokID, 0);
    EXPECT_DOUBLE_EQ(feed->DryMatter, 88.0);
    EXPECT_EQ(feed->UserText, QStringLiteral("AnalysedFeedTxt (templatefeedUsedTxt: Nordfor Pellets). "));
    // Template and new feed are both at 88 % dry matter, so the stored values compare directly,
    // with 1e-9 left for rounding.
    for (const char *name : {"Energy", "Protein", "Calcium", "Phosphorus"}) {
        const TNutrient *nutrient = feed->GetNutrient(QString::fromLatin1(name));
        ASSERT_NE(nutrient, nullptr) << name;
        EXPECT_EQ(nutrient->NutrientSource, TNutrientSource::nsTemplated) << name;
        EXPECT_NEAR(nutrient->Value, templateFeed->GetStoredValue(QString::fromLatin1(name)), 1e-9) << name;
    }
    // Copper shows the other outcome: the nutrient exists, but as user-defined with 0, so not
    // every nutrient of the new feed counts as templated.
    const TNutrient *copper = feed->GetNutrient(QStringLiteral("Copper"));
    ASSERT_NE(copper, nullptr);
    EXPECT_EQ(copper->NutrientSource, TNutrientSource::nsUserdefined);
    EXPECT_EQ(copper->Value, 0.0);
}
} // namespace
