#include "presentation/feed_edit_session.h"
#include "presentation/feed_page_files.h"
#include "support/feed_list_world.h"

#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "nutrition/energy_protein_units.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {
const QString Energy = QStringLiteral("Energy");
const QString Protein = QStringLiteral("Protein");
const QString Lysine = QStringLiteral("Lysine");
const QString Calcium = QStringLiteral("Calcium");
const QString Phosphorus = QStringLiteral("Phosphorus");
const QString Biotin = QStringLiteral("Biotin");

class FeedEditSessionTest : public FeedListWorld
{
protected:
    FeedEditSessionTest() { installStandardFeeds(); }

    // Opens a per kg feed copy of the merged collection's feed.
    void open(int ID) { session.Open(Nutrition().FeedSystem.GFeedCollection->GetFeedCopy(ID)); }

    TFeedPageControls controlsOf(const QString &name, double dryMatter, double price = 0.0) const
    {
        TFeedPageControls controls;
        controls.Name = name;
        controls.DryMatter = dryMatter;
        controls.Type = session.Feed() ? session.Feed()->FeedType : TFeedType::hay;
        controls.Price = price;
        return controls;
    }

    std::unique_ptr<TFeedList> list = listOf(QStringLiteral("Stable one"), {101, 102, -1});
    TFeedEditSession session{*list};
};

TEST_F(FeedEditSessionTest, EditPermissionAndRowColoursFollowTheFeedAndTheValuesSource)
{
    using enum TCellEditPermission;
    using enum TRowColour;
    struct Case
    {
        int ID;
        QString nutrient;
        TCellEditPermission permission;
        TRowColours colours;
    } cases[] = {
        {101, Calcium, RefusedLocked, {White, YellowGreen}},    // generic guaranty feed
        {102, Biotin, RefusedLocked, {White, YellowGreen}},     // commercial feed
        {103, Phosphorus, RefusedLocked, {White, YellowGreen}}, // public feed
        {-1, Calcium, RefusedAnalysed, {White, YellowGreen}},
        {-1, Phosphorus, AllowedNowUserDefined, {ButtonFace, Yellow}},
        {-1, Biotin, Allowed, {ButtonFace, LightSalmon}},
    };
    for (const Case &c : cases) {
        open(c.ID);
        EXPECT_EQ(TFeedEditSession::EditPermission(*session.Feed(), c.nutrient), c.permission) << c.ID;
        EXPECT_EQ(session.RowColours(c.nutrient), c.colours) << c.ID << " " << c.nutrient.toStdString();
    }

    // The first edit of a templated value makes it the user's; refusals are told.
    open(-1);
    EXPECT_EQ(session.BeginEdit(Phosphorus), AllowedNowUserDefined);
    EXPECT_EQ(session.RowColours(Phosphorus), (TRowColours{ButtonFace, LightSalmon}));
    EXPECT_EQ(session.BeginEdit(Phosphorus), Allowed);
    EXPECT_EQ(session.BeginEdit(Calcium), RefusedAnalysed);
    open(102);
    EXPECT_EQ(session.BeginEdit(Calcium), RefusedLocked);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FeedAnalysesLockedTxt")));
}

TEST_F(FeedEditSessionTest, AProteinEditSetsTheLysineEstimateOfTheOutput)
{
    struct Case
    {
        TProteinCalculationSystem output;
        double lysine;
    } cases[] = {{TProteinCalculationSystem::CP, 3.0}, {TProteinCalculationSystem::DCP, 5.4}};
    for (const Case &c : cases) {
        Nutrition().UserRequirementSetup.SetProteinOutput(T3ProteinObject(c.output, 0));
        open(-2);
        ASSERT_TRUE(session.StoreEdit(Protein, 100));
        EXPECT_NEAR(session.DisplayValue(Protein), 100, 1e-6);
        ASSERT_NE(session.Feed()->GetNutrient(Lysine), nullptr);
        EXPECT_DOUBLE_EQ(session.Feed()->GetNutrient(Lysine)->Value, c.lysine);
        EXPECT_EQ(session.Feed()->GetNutrient(Lysine)->NutrientSource, TNutrientSource::nsUserdefined);
    }
}

TEST_F(FeedEditSessionTest, ATypedValueIsStoredSoThatTheCellShowsIt)
{
    // A Norwegian own hay: energy and protein are stored in NE FU and DCP, shown
    // in the user's DE MJ and CP through the regressions; the stored value is the
    // one that shows as typed.
    auto hay = feedOf({-5, "Norsk hay", TFeedType::hay, 6, TFeedSource::ownersource, 85});
    hay->Origin = 47;
    hay->ExpressPerKGFeed();
    for (const bool perKgDM : {false, true}) {
        session.Open(hay->GetFeedCopy());
        session.ShowPerKgDM(perKgDM);
        for (const auto &[nutrient, typed] : {std::pair{Energy, 8.5}, {Protein, 90.0}, {Calcium, 4.25}}) {
            ASSERT_TRUE(session.StoreEdit(nutrient, typed));
            EXPECT_NEAR(session.DisplayValue(nutrient), typed, 1e-6) << nutrient.toStdString() << perKgDM;
        }
        // Calcium has no conversion: stored as typed.
        EXPECT_DOUBLE_EQ(session.Feed()->GetStoredValue(Calcium), 4.25);
        // The stored energy and protein are not the typed ones: they are in the
        // origin's systems.
        EXPECT_GT(std::abs(session.Feed()->GetStoredValue(Energy) - 8.5), 1.0);
        EXPECT_GT(std::abs(session.Feed()->GetStoredValue(Protein) - 90.0), 1.0);
    }
    // Nothing is stored for a value that is no number, or below 0.
    EXPECT_FALSE(session.StoreEdit(Calcium, std::nan("")));
    EXPECT_FALSE(session.StoreEdit(Calcium, -1));
}

TEST_F(FeedEditSessionTest, PerKgDryMatterShowsTheValuesOverTheDryMatter)
{
    open(102); // 88 % dry matter
    const double perKgFeed = session.DisplayValue(Calcium);
    EXPECT_NEAR(perKgFeed, 4.4, 1e-12); // 5 g in a kg of dry matter, 0.88 kg of it in a kg of feed
    session.ShowPerKgDM(true);
    EXPECT_NEAR(session.DisplayValue(Calcium), 5.0, 1e-12);
    EXPECT_NEAR(session.DisplayValue(Energy), 10.0,
                1e-9); // energy per kg dry matter as stored
    session.ShowPerKgDM(false);
    EXPECT_NEAR(session.DisplayValue(Calcium), perKgFeed, 1e-12);
    EXPECT_FALSE(session.DryMatterEditable());
    open(-1);
    session.ShowPerKgDM(true);
    EXPECT_TRUE(session.DryMatterEditable());
}

// The report of the feed shows the controls' name as it stands, their type and dry matter, and the
// values per kg feed; the price and the update date are left for the accept.
TEST_F(FeedEditSessionTest, TheReportTakesNameTypeAndDryMatterAndShowsPerKgFeed)
{
    open(-1);
    session.ShowPerKgDM(true);
    const TDateTime updated = session.Feed()->LastUpDated;
    const double price = session.Price();
    TFeedPageControls controls = controlsOf(QStringLiteral(" My oats "), 85, 9.5);
    controls.Type = TFeedType::grain;
    session.ControlsToFeedForReport(controls);
    EXPECT_EQ(session.Feed()->FeedName, QStringLiteral(" My oats "));
    EXPECT_EQ(session.Feed()->FeedType, TFeedType::grain);
    EXPECT_DOUBLE_EQ(session.Feed()->DryMatter, 85);
    EXPECT_FALSE(session.ShowsPerKgDM());
    EXPECT_EQ(session.Feed()->LastUpDated, updated);
    EXPECT_DOUBLE_EQ(session.Price(), price);
    // An unacceptable dry matter leaves the feed's own.
    session.ControlsToFeedForReport(controlsOf(QStringLiteral("My oats"), 0));
    EXPECT_DOUBLE_EQ(session.Feed()->DryMatter, 85);
}

TEST_F(FeedEditSessionTest, DryMatterMustBeAboveZeroAndAtMostHundred)
{
    struct Case
    {
        double dryMatter;
        bool accepted;
    } cases[] = {{0.5, true},    {100, true},           {0, false},       {-3, false},
                 {100.1, false}, {std::nan(""), false}, {INFINITY, false}};
    open(-1);
    for (const Case &c : cases) {
        test.prompter.clearMessages();
        EXPECT_EQ(session.SetDryMatter(c.dryMatter), c.accepted) << c.dryMatter;
        EXPECT_EQ(test.prompter.toldUser(QStringLiteral("OutsideIntervalTxt 1 - 100%")), !c.accepted) << c.dryMatter;
    }
    EXPECT_DOUBLE_EQ(session.Feed()->DryMatter, 100);
}

TEST_F(FeedEditSessionTest, AnOwnFeedWithoutDryMatterNeverGetsInfiniteValues)
{
    // A new own feed has no dry matter; its values cannot be put per kg dry
    // matter.
    session.Open(TFeedList::GetInitializedNewEditFeed());
    ASSERT_TRUE(session.StoreEdit(Calcium, 6.0));
    session.ShowPerKgDM(true);
    EXPECT_DOUBLE_EQ(session.DisplayValue(Calcium), 6.0);
    session.ShowPerKgDM(false);
    EXPECT_DOUBLE_EQ(session.DisplayValue(Calcium), 6.0);

    // Accepting with 0 % is refused; nothing reaches a collection.
    QString shown;
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("Dry-less"), 0), shown), TFeedAcceptOutcome::Stays);
    EXPECT_FALSE(Nutrition().FeedSystem.GFeedCollection->HasFeedNamed(QStringLiteral("Dry-less")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("DryMatterTxt")));
    EXPECT_TRUE(std::isfinite(session.Feed()->GetNutrientDMValue(Calcium)));

    // An own feed that came in without dry matter and is stored under its ID
    // stays finite.
    auto dryless = feedOf({-7, "Old record", TFeedType::hay, 6, TFeedSource::ownersource, 0});
    session.Open(dryless->GetFeedCopy());
    session.ShowPerKgDM(true);
    session.ShowPerKgDM(false);
    for (const TNutrient &value : session.Feed()->Nutrients())
        EXPECT_TRUE(std::isfinite(value.Value)) << value.Name.toStdString();
    EXPECT_DOUBLE_EQ(session.Feed()->GetStoredValue(Calcium), 5.0);
}

TEST_F(FeedEditSessionTest, ANewFeedTakesTheNextUserIDAndALineWithThePrice)
{
    session.Open(TFeedList::GetInitializedNewEditFeed());
    ASSERT_TRUE(session.StoreEdit(Calcium, 8.8));
    QString shown;
    // A name taken by another feed (in any case) is refused and the name goes
    // back.
    test.prompter.expectQuestion(QStringLiteral("FeedAlreadyInListTxt"), 8);
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("nordfor pellets"), 88, 4.5), shown), TFeedAcceptOutcome::Stays);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("  "), 88, 4.5), shown), TFeedAcceptOutcome::Stays);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FeedNameTxt missingTxt")));

    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral(" New hay "), 88, 4.5), shown), TFeedAcceptOutcome::StoredNew);
    EXPECT_FALSE(session.IsOpen());
    TFeedSystem &system = Nutrition().FeedSystem;
    ASSERT_TRUE(system.GUserFeedCollection->HasFeed(-3));
    const TFeed *stored = system.GUserFeedCollection->GetFeed(-3);
    EXPECT_EQ(stored->FeedName, QStringLiteral("New hay"));
    EXPECT_NEAR(stored->GetStoredValue(Calcium), 8.8 * 100 / 88,
                1e-9); // per kg dry matter
    ASSERT_TRUE(system.GFeedCollection->HasFeed(-3));
    EXPECT_NEAR(system.GFeedCollection->GetFeed(-3)->GetStoredValue(Calcium), 8.8, 1e-9);
    ASSERT_TRUE(list->HasFeed(-3));
    EXPECT_DOUBLE_EQ(list->GetPrice(-3), 4.5);
    EXPECT_DOUBLE_EQ(list->GetKilo(-3), 0.0);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("NewFeedTxt \"New hay\" addedToTxt feedListTxt Stable one!")));

    // The feed is in the user's file: it is there after a restart.
    reloadUserFeeds();
    ASSERT_TRUE(system.GFeedCollection->HasFeed(-3));
    EXPECT_NEAR(system.GFeedCollection->GetFeed(-3)->GetStoredValue(Calcium), 8.8, 1e-9);

    // Without any user feed the first new ID is -1.
    installFeeds({{101, "Hay early cut", TFeedType::hay, 44, TFeedSource::guaranty, 85}});
    session.Open(TFeedList::GetInitializedNewEditFeed());
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("First"), 50), shown), TFeedAcceptOutcome::StoredNew);
    EXPECT_TRUE(system.GUserFeedCollection->HasFeed(-1));
}

TEST_F(FeedEditSessionTest, AnEditedOwnFeedSurvivesTheRebuildAndARestart)
{
    open(-1);
    ASSERT_EQ(session.BeginEdit(Phosphorus), TCellEditPermission::AllowedNowUserDefined);
    ASSERT_TRUE(session.StoreEdit(Phosphorus, 7.25));
    QString shown;
    // Renaming only in the case of its letters is no rename.
    TFeedPageControls controls = controlsOf(QStringLiteral("MY HAYLAGE"), 50, 3.0);
    controls.Type = TFeedType::hay;
    EXPECT_EQ(session.Accept(controls, shown), TFeedAcceptOutcome::StoredExisting);
    EXPECT_DOUBLE_EQ(list->GetPrice(-1), 3.0);

    TFeedSystem &system = Nutrition().FeedSystem;
    auto check = [&](const char *when) {
        const TFeed *feed = system.GFeedCollection->GetFeed(-1);
        ASSERT_NE(feed, nullptr) << when;
        EXPECT_EQ(feed->FeedName, QStringLiteral("MY HAYLAGE")) << when;
        EXPECT_EQ(feed->FeedType, TFeedType::hay) << when;
        EXPECT_NEAR(feed->GetStoredValue(Phosphorus), 7.25, 1e-9) << when;
        EXPECT_EQ(feed->GetNutrient(Phosphorus)->NutrientSource, TNutrientSource::nsUserdefined) << when;
    };
    check("after accepting");
    system.BuildMergedFeedCollection();
    check("after a rebuild");
    reloadUserFeeds();
    check("after a restart");
}

TEST_F(FeedEditSessionTest, AcceptingUntouchedFieldsChangesNothing)
{
    // The fields show one decimal of dry matter and two of the price; what they show unchanged
    // stands for the stored value to every decimal.
    struct Case
    {
        double dryMatter, dryMatterShown, price, priceShown;
    } cases[] = {{88.37, 88.4, 12.345, 12.35}, {0.55, 0.6, 0.404, 0.40}};
    TFeedSystem &system = Nutrition().FeedSystem;
    for (const Case &c : cases) {
        installFeeds(
            {{-1, "Wet mash", TFeedType::concentrate, TBrand::MyFeedsBrandID, TFeedSource::ownersource, c.dryMatter}});
        TFeedList ration(QStringLiteral("Ration"));
        ration.Add(-1, TFeedInfo(c.price, 1.0));
        TFeedEditSession edit(ration);
        edit.Open(system.GFeedCollection->GetFeedCopy(-1));
        TFeedPageControls controls;
        controls.Name = QStringLiteral("Wet mash");
        controls.DryMatter = c.dryMatterShown;
        controls.Type = TFeedType::concentrate;
        controls.Price = c.priceShown;
        QString shown;
        ASSERT_EQ(edit.Accept(controls, shown), TFeedAcceptOutcome::StoredExisting) << c.dryMatter;
        EXPECT_EQ(ration.GetPrice(-1), c.price) << c.price;

        reloadUserFeeds();
        const TFeed *stored = system.GUserFeedCollection->GetFeed(-1);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->DryMatter, c.dryMatter);
        EXPECT_NEAR(stored->GetStoredValue(Calcium), 5.0, 1e-9) << "per kg dry matter at " << c.dryMatter;
    }

    // What the user types is taken.
    TFeedList ration(QStringLiteral("Ration"));
    ration.Add(-1, TFeedInfo(0.404, 1.0));
    TFeedEditSession edit(ration);
    edit.Open(system.GFeedCollection->GetFeedCopy(-1));
    edit.ShowPerKgDM(true);
    ASSERT_TRUE(edit.SetDryMatter(0.7));
    edit.EnterPrice(0.41);
    EXPECT_EQ(edit.Feed()->DryMatter, 0.7);
    EXPECT_EQ(ration.GetPrice(-1), 0.41);
}

TEST_F(FeedEditSessionTest, ARenameToATakenNameKeepsTheFormerName)
{
    open(-1);
    QString shown;
    test.prompter.expectQuestion(QStringLiteral("Hay early cut"), 8);
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("Hay early cut"), 50), shown), TFeedAcceptOutcome::Stays);
    EXPECT_EQ(shown, QStringLiteral("My haylage"));
    EXPECT_EQ(session.Feed()->FeedName, QStringLiteral("My haylage"));
}

TEST_F(FeedEditSessionTest, GuarantyAndPublicFeedsAreNotStored)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    QString shown;
    open(102);
    EXPECT_TRUE(session.ReadOnly());
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("Changed"), 50), shown), TFeedAcceptOutcome::Closed);
    EXPECT_FALSE(session.IsOpen());
    open(103);
    EXPECT_EQ(session.Accept(controlsOf(QStringLiteral("Public oats"), 87), shown), TFeedAcceptOutcome::PublicRefused);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Public Source feeds cannot be changed")));
    EXPECT_EQ(Nutrition().FeedSystem.GFeedCollection->GetFeed(102)->FeedName, QStringLiteral("Nordfor Pellets"));
    // The guaranty list stores no edit at all.
    list->IsGuarantyFeedList = true;
    open(-2);
    EXPECT_FALSE(session.StoreEdit(Calcium, 1.0));
}

TEST_F(FeedEditSessionTest, TextsOfThePage)
{
    open(101);
    EXPECT_EQ(session.ExplanationText(), QStringLiteral("GenericFeedTxt - NoChangeTxt\r\n[101]"));
    open(102);
    EXPECT_EQ(session.ExplanationText(), QStringLiteral("CommercialFeedTxt - NoChangeTxt\r\n[102]"));
    open(-2);
    EXPECT_EQ(session.ExplanationText(), QStringLiteral("MyFeedTxt\r\n[-2]"));
    EXPECT_EQ(session.DryMatterText(), QStringLiteral("DryMatterTxt 88.0 %  (880 g/kg)"));
    EXPECT_DOUBLE_EQ(session.Price(), 0.0); // no line for -2 in the list
    open(101);
    EXPECT_DOUBLE_EQ(session.Price(), 2.5);
    session.EnterPrice(6.0);
    EXPECT_DOUBLE_EQ(list->GetPrice(101), 6.0);
}

TEST_F(FeedEditSessionTest, FeedAndBrandNamesBecomeFileNamesOnlyAsLegalNames)
{
    TFeed feed;
    feed.FeedName = QStringLiteral("../../evil/feed: 1");
    const QString fileName = FeedReportFileName(feed);
    EXPECT_EQ(QFileInfo(fileName).absolutePath(), QDir(TPreferences::TempFolder()).absolutePath());
    EXPECT_TRUE(fileName.endsWith(QStringLiteral(".htm")));
    EXPECT_FALSE(QFileInfo(fileName).fileName().contains(QLatin1Char('/')));

    addBrand(77, "../Logo");
    EXPECT_EQ(BrandLogoFileName(77), QString()); // no file yet
    const QString logo = TPreferences::LogosFolder() + LegalFileName(QStringLiteral("../logo"), QStringLiteral(".png"));
    QFile file(logo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    EXPECT_EQ(BrandLogoFileName(77), logo);
    EXPECT_EQ(QFileInfo(logo).absolutePath(), QDir(TPreferences::LogosFolder()).absolutePath());
}
} // namespace
