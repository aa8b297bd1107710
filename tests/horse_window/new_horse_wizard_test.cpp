/*
 * Runs the new-horse wizard as a modal dialog and checks what its two pages show and what an
 * accepted or cancelled run leaves in the horse. A typical test makes a horse in the stable and
 * hands runWizard a set of steps, which work the controls by object name while the dialog is up.
 * The steps run inside the call that shows the wizard, so box texts are read there and stored data
 * after it returns. The stable, the registry and the prompter are shared by the cases of a looped
 * test, so loops give each horse a name of its own and clear the messages where they check them.
 */
#include "foundation/horse_enumeration_display.h"
#include "horses/stable.h"
#include "presentation/horse_properties_write_back.h"
#include "widgets/picture_icons.h"
#include "windows/horse/new_horse_wizard.h"

#include "horse_window_fixture.h"
#include "stable_fakes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Makes a new object at each call, because the breed collections take it by unique_ptr. Its
// weights differ from the test breed's (440 against 456 for mares, 480 against 567 for males), so
// a weight alone tells which breed the wizard used.
std::unique_ptr<TBreed> Fjord()
{
    auto breed = std::make_unique<TBreed>();
    breed->GlobalName = QStringLiteral("Fjord");
    breed->MaleWeight = 480;
    breed->FemaleWeight = 440;
    return breed;
}

// Chooses the breed in the box by typing its name, as the user does with the keyboard.
void ChooseBreed(QDialog &wizard, const char *box, const QString &name)
{
    // A failed ASSERT leaves only this helper; the calling steps go on with the wizard as it is.
    auto *combo = Find<QComboBox>(wizard, box);
    ASSERT_TRUE(combo);
    combo->setFocus();
    QTest::keyClicks(combo, name);
    // The prefix is enough: typing "UK" is fulfilled by the entry "UK Breed".
    EXPECT_TRUE(WaitUntil([&] { return combo->currentText().startsWith(name); }));
}

// The last argument keeps Enter from being pressed. That matters in the weight box, where Enter
// saves the horse and would end the steps early.
void TypeInto(QDialog &wizard, const char *name, const QString &text)
{
    WidgetDriver::TypeText(Find<QLineEdit>(wizard, name), text, false);
}

// Types into the age box and presses Enter.
void TypeAge(QDialog &wizard, const char *box, const QString &text)
{
    auto *combo = Find<QComboBox>(wizard, box);
    ASSERT_TRUE(combo);
    WidgetDriver::TypeText(combo->lineEdit(), text);
}

// Reads a line edit or a combo box, whichever the name belongs to. A missing control casts to null
// twice and so ends in the same test failure as one of another kind. The text comes back
// unchanged, so the age boxes' leading spaces belong in the expected values, as in "   5".
QString TextOf(QDialog &wizard, const char *name)
{
    QWidget *control = Find<QWidget>(wizard, name);
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    ADD_FAILURE() << "no text control " << name;
    return {};
}

// The index is 0 for the start page and 1 for the details page; -1 stands for missing pages and so
// matches neither.
int PageOf(QDialog &wizard)
{
    auto *pages = Find<QStackedWidget>(wizard, "pcWizard");
    return pages ? pages->currentIndex() : -1;
}

// Without the picker the result is an invalid QDate, which equals no real date a test expects.
QDate PickerDate(QDialog &wizard)
{
    auto *picker = Find<QDateEdit>(wizard, "dtpBirthDate");
    return picker ? picker->date() : QDate();
}

} // namespace

// The wizard on new horses of the stable "Hilltop", whose new horses are of the test breed (456 kg
// mares, 567 kg males, shown as "UK Breed"); the catalogue also holds "Fjord" (440 and 480 kg).
class NewHorseWizardTest : public HorseWindowTest
{
protected:
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        services.userData.breeds.AddBreed(std::make_unique<TBreed>(TBreed::CreateTest()));
        services.userData.breeds.AddBreed(Fjord());
        // The catalogue knows the breed by this global name, while the wizard's boxes show it as
        // "UK Breed". Tests therefore compare the stored breed with the one text and the box with
        // the other.
        hilltop.FPreSelectedBreedGlobalName = QStringLiteral("TestBreed");
        hilltop.InitializeMealhours();
        services.attach(hilltop);
        // The stable works with the same registry the tests look at, so the windows that follow
        // CreateNewHorse can be counted there.
        hilltop.Services.Horses = &registry;
    }

    // A horse of the stable as the new-horse command makes it.
    THorse &newHorse(const QString &name = QStringLiteral("MyHorse1"))
    {
        THorse *horse = hilltop.AddHorse(THorse::Create(name));
        horse->InitializeNewHorse(&services.userData.userBreeds, &services.userData.breeds);
        return *horse;
    }

    // Runs the wizard on the horse; the steps act on the wizard once it is up. A wizard the steps
    // leave open is cancelled, so that no test hangs.
    bool runWizard(THorse &horse, std::function<void(QDialog &)> steps)
    {
        // The answer must be set up before the wizard is shown, since showing it blocks until it
        // closes. The steps are captured by value, so the handler holds its own copy.
        WidgetDriver::AnswerNextModal([steps](QDialog &wizard) {
            steps(wizard);
            // This also catches steps cut short: an ASSERT inside them returns from the steps
            // only, and the wizard would otherwise wait for input for good.
            if (wizard.isVisible()) {
                ADD_FAILURE() << "the wizard stayed open";
                wizard.reject();
            }
        });
        return registry.ShowNewHorseWizard(horse);
    }

    // A TDateTime counts in days, so today() - 2558 is the date 2558 days back.
    TDateTime today() const { return Today(); }

    // Declared before the stable and therefore destroyed after it, so the stable never outlives
    // the services attached to it.
    FakeStableServices services;
    TStable hilltop{QStringLiteral("Hilltop")};
};

// Touches no choice on either page, so everything stored here comes from the horse, the stable's
// preselected breed and the wizard's own defaults.
TEST_F(NewHorseWizardTest, AcceptingEveryDefaultGivesAFiveYearOldMareOfTheBreedsWeight)
{
    THorse &horse = newHorse();
    const bool accepted = runWizard(horse, [&](QDialog &wizard) {
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("NewHorseTxt"));
        EXPECT_FALSE(wizard.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(wizard.parentWidget(), area.window());
        EXPECT_EQ(PageOf(wizard), 0);
        EXPECT_EQ(TextOf(wizard, "cbStandardBreed"), QStringLiteral("UK Breed"));
        // The box for the user's own breeds stays hidden because that collection is empty here.
        // isVisibleTo also counts hidden parents below the wizard, so a control is asked about
        // only while its page is the current one.
        EXPECT_FALSE(Find<QComboBox>(wizard, "cbMyBreeds")->isVisibleTo(&wizard));
        Click(wizard, "btnReady");
        EXPECT_EQ(PageOf(wizard), 1);
        EXPECT_EQ(TextOf(wizard, "edName"), QStringLiteral("MyHorse1"));
        EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("   5"));
        EXPECT_FALSE(Find<QComboBox>(wizard, "cbMonths")->isVisibleTo(&wizard));
        EXPECT_EQ(TextOf(wizard, "edWeight"), QStringLiteral("456"));
        EXPECT_EQ(Find<QLabel>(wizard, "lblBreed")->text(), QStringLiteral("BreedTxt: UK Breed"));
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(horse.HorseName, QStringLiteral("MyHorse1"));
    EXPECT_EQ(horse.Data.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(horse.Data.Sex, TSex::seFemale);
    // The untouched start age goes back by calendar months. A typed age is counted in years of
    // 365.4 days instead, so a typed 5 would give 1827 days, which need not be the same date.
    EXPECT_EQ(DateTimeToQDate(horse.Data.BirthDate), DateTimeToQDate(today()).addMonths(-60));
    EXPECT_EQ(horse.Breed.GlobalName, QStringLiteral("TestBreed"));
    EXPECT_EQ(horse.Data.ExpectedAdultWeight, 456);
    ASSERT_EQ(horse.BodyWeights.Count(), 1);
    EXPECT_EQ(horse.BodyWeights.GetWeight(0)->Weight, 456);
    // An adult's accepted proposal is stored as a registered weight, and as the only one. The
    // young horse in the next test gets two weights, with its proposal not registered.
    EXPECT_TRUE(horse.BodyWeights.GetWeight(0)->IsRegistered());
    EXPECT_EQ(horse.BodyWeights.GetWeight(0)->Date, today());
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(NewHorseWizardTest, AYoungMaleOfAnotherBreedGrowsFromItsBirthWeight)
{
    THorse &horse = newHorse();
    // Kept outside the steps so that the text shown in the wizard can be compared with the stored
    // weight after the dialog has closed.
    QString proposal;
    const bool accepted = runWizard(horse, [&](QDialog &wizard) {
        Click(wizard, "paYoungHorse");
        Click(wizard, "paMale");
        ChooseBreed(wizard, "cbStandardBreed", QStringLiteral("Fjord"));
        // The status list mirrors the choices at once, before the page is left: row 0 holds the
        // sex, row 1 the category and row 2 the breed.
        auto *status = Find<QTreeWidget>(wizard, "lvStatus");
        EXPECT_EQ(status->topLevelItem(0)->text(1), SexDisplayName(TSex::seMale));
        EXPECT_EQ(status->topLevelItem(1)->text(1), QStringLiteral("YoungHorseTxt"));
        EXPECT_EQ(status->topLevelItem(2)->text(1), QStringLiteral("Fjord"));
        EXPECT_TRUE(Find<QPushButton>(wizard, "paYoungHorse")->font().bold());
        EXPECT_FALSE(Find<QPushButton>(wizard, "paAdult")->font().bold());
        Click(wizard, "btnReady");
        auto *years = Find<QComboBox>(wizard, "cbYears");
        // A young horse can be 0, 1 or 2 years old; adults start at 3. The months box appears only
        // for the young.
        EXPECT_EQ(years->count(), 3);
        EXPECT_EQ(years->currentText(), QStringLiteral("   0"));
        EXPECT_TRUE(Find<QComboBox>(wizard, "cbMonths")->isVisibleTo(&wizard));
        EXPECT_EQ(TextOf(wizard, "cbMonths"), QStringLiteral("   6"));
        // The boxes count: "0 years 6 months".
        EXPECT_EQ(Find<QLabel>(wizard, "lblMonths")->text(), QStringLiteral("MonthsTxt"));
        EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today()).addMonths(-6));
        proposal = TextOf(wizard, "edWeight");
        // Six months of the NRC2007 curve towards 480 kg: far above the birth weight of 48 kg.
        EXPECT_GT(proposal.toDouble(), 150);
        EXPECT_LT(proposal.toDouble(), 480);
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(horse.Data.AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_EQ(horse.Data.Sex, TSex::seMale);
    EXPECT_EQ(horse.Breed.GlobalName, QStringLiteral("Fjord"));
    EXPECT_EQ(horse.Data.ExpectedAdultWeight, 480);
    // The birth weight comes first, dated on the birth date, and the present weight second. For a
    // male Fjord the first is 48 kg, a tenth of the adult 480.
    ASSERT_EQ(horse.BodyWeights.Count(), 2);
    EXPECT_EQ(horse.BodyWeights.GetWeight(0)->Weight, 48);
    EXPECT_EQ(horse.BodyWeights.GetWeight(0)->Date, horse.Data.BirthDate);
    EXPECT_FALSE(horse.BodyWeights.GetWeight(1)->IsRegistered());
    EXPECT_EQ(horse.BodyWeights.GetWeight(1)->KgText(), proposal);
}

TEST_F(NewHorseWizardTest, WeightsFrom20To1200KgAreTakenAndOthersRefused)
{
    // Both ends of the range are taken, and the nearest tenth outside either end is refused, as
    // are a number with a comma and plain text.
    const std::pair<const char *, bool> cases[] = {{"20", true},      {"1200", true},    {"19.9", false},
                                                   {"1200.1", false}, {"1200,1", false}, {"heavy", false}};
    int n = 0;
    for (const auto &[typed, taken] : cases) {
        SCOPED_TRACE(typed);
        // Messages add up over the loop; without this the refusal of one case would still be found
        // in the next.
        test.prompter.clearMessages();
        THorse &horse = newHorse(QStringLiteral("Horse") + QString::number(++n));
        const QString before = horse.HorseName;
        const bool accepted = runWizard(horse, [&](QDialog &wizard) {
            Click(wizard, "btnReady");
            // The name is changed along with the weight, so that a refused weight also shows
            // whether the valid name was written before the check stopped the save.
            TypeInto(wizard, "edName", QStringLiteral("Renamed") + QString::number(n));
            TypeInto(wizard, "edWeight", QLatin1String(typed));
            Click(wizard, "btnSave");
            if (!taken) {
                EXPECT_TRUE(wizard.isVisible());
                EXPECT_EQ(PageOf(wizard), 1);
                Click(wizard, "btnCancelDetails");
            }
        });
        EXPECT_EQ(accepted, taken);
        // One comparison covers both directions: the range message must come for a refused weight
        // and must be absent for a taken one.
        EXPECT_EQ(test.prompter.toldUser(QStringLiteral("ValidRangeTxt: 20 <-> 1200 kg")), !taken);
        if (taken) {
            EXPECT_EQ(horse.BodyWeights.GetLast()->Weight, QString::fromLatin1(typed).toDouble());
        } else {
            // A refused save writes nothing into the horse.
            EXPECT_EQ(horse.HorseName, before);
            EXPECT_EQ(horse.BodyWeights.GetLast()->Weight, 456);
        }
    }
}

TEST_F(NewHorseWizardTest, SevenAndEnterInTheYearsBoxSetsTheBirthDateSevenYearsOf365Point4DaysBack)
{
    THorse &horse = newHorse();
    const bool accepted = runWizard(horse, [&](QDialog &wizard) {
        Click(wizard, "btnReady");
        TypeAge(wizard, "cbYears", QStringLiteral("7"));
        // Enter has to be used up by the years box; if it reached the dialog's save button, the
        // wizard would close here.
        EXPECT_TRUE(wizard.isVisible()) << "Enter in the years box saved the horse";
        EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("   7"));
        EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today() - 2558)); // 7 x 365.4 = 2557.8 days
        EXPECT_EQ(TextOf(wizard, "edWeight"), QStringLiteral("456"));
        // A number the list lacks gives the start age back.
        for (int twice = 0; twice < 2; ++twice) {
            // The second round starts with the box already on "   5", so the start age must come
            // back even when the chosen entry does not change. Its date is 5 x 365.4 = 1827 days
            // back.
            TypeAge(wizard, "cbYears", QStringLiteral("45"));
            EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("   5"));
            EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today() - 1827));
        }
        // Goes back to 7 so that the stored birth date can't be mistaken for the start age.
        TypeAge(wizard, "cbYears", QStringLiteral("7"));
        // Enter in the weight box saves.
        WidgetDriver::TypeText(Find<QLineEdit>(wizard, "edWeight"), QStringLiteral("470"), true);
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(horse.Data.BirthDate, today() - 2558);
    EXPECT_EQ(horse.BodyWeights.GetLast()->Weight, 470);
}

TEST_F(NewHorseWizardTest, AYoungHorsesAgeAndBirthDateFollowEachOther)
{
    THorse &horse = newHorse();
    // The result is left unread because the run ends in a cancel; what counts is how the boxes and
    // the picker answer each other.
    runWizard(horse, [&](QDialog &wizard) {
        Click(wizard, "paYoungHorse");
        Click(wizard, "btnReady");
        TypeAge(wizard, "cbYears", QStringLiteral("1"));
        TypeAge(wizard, "cbMonths", QStringLiteral("6"));
        // The sum is 365.4 + 182.4 = 547.8 days, rounded to 548.
        EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today() - 548)); // 365.4 + 6 x 30.4
        const QString yearling = TextOf(wizard, "edWeight");
        // The way back from date to age rounds the months: 200 / 30.4 is about 6.6 and shows as 7.
        Find<QDateEdit>(wizard, "dtpBirthDate")->setDate(DateTimeToQDate(today() - 200));
        EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("   0"));
        EXPECT_EQ(TextOf(wizard, "cbMonths"), QStringLiteral("   7"));
        EXPECT_NE(TextOf(wizard, "edWeight"), yearling);
        // The picker keeps a young horse young and out of the future.
        Find<QDateEdit>(wizard, "dtpBirthDate")->setDate(DateTimeToQDate(today() + 10));
        EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today()));
        // A date too far back is held at 1094 days. Two years take 730.8 of them and leave 363.2,
        // about 11.9 months; the box shows 11 and does not round up to 12, which would make the
        // horse three years old.
        Find<QDateEdit>(wizard, "dtpBirthDate")->setDate(DateTimeToQDate(today() - 2000));
        EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today() - 1094));
        EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("   2"));
        EXPECT_EQ(TextOf(wizard, "cbMonths"), QStringLiteral("  11"));
        Click(wizard, "btnCancelDetails");
    });
}

// What the age boxes show is stored: a typed age is taken when the box is left, by Tab, by a click
// elsewhere or by Save, as Enter takes it.
TEST_F(NewHorseWizardTest, ATypedAgeIsTakenWhenTheBoxIsLeftOrTheHorseSaved)
{
    // Each case differs only in how the focus leaves the years box after the typing.
    const struct
    {
        const char *how;
        std::function<void(QDialog &)> leave;
    } cases[] = {
        {"Tab", [](QDialog &wizard) { QTest::keyClick(Find<QComboBox>(wizard, "cbYears"), Qt::Key_Tab); }},
        {"the weight box", [](QDialog &wizard) { Find<QLineEdit>(wizard, "edWeight")->setFocus(); }},
        {"Save", [](QDialog &wizard) { Click(wizard, "btnSave"); }},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        THorse &horse = newHorse(QStringLiteral("Horse") + QString::number(++n));
        const bool accepted = runWizard(horse, [&](QDialog &wizard) {
            Click(wizard, "btnReady");
            auto *years = Find<QComboBox>(wizard, "cbYears");
            // No Enter here, as Enter would take the age itself and hide whether leaving the box
            // does. The focus check after it makes sure there is a box to leave.
            WidgetDriver::TypeText(years->lineEdit(), QStringLiteral("12"), false);
            ASSERT_TRUE(years->hasFocus());
            c.leave(wizard);
            QApplication::processEvents();
            // Only the Save case has closed the wizard by now. The other two show the taken age
            // first and are then saved, so all three end with the same stored date.
            if (wizard.isVisible()) {
                EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("  12"));
                EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today() - 4385)); // 12 x 365.4 = 4384.8 days
                Click(wizard, "btnSave");
            }
        });
        ASSERT_TRUE(accepted);
        EXPECT_EQ(horse.Data.BirthDate, today() - 4385);
        // Adult entries start at 3 years, so index 9 is 12 years. The date computed from the age
        // must lead back to that same age, both here and in the horse's own reckoning.
        EXPECT_EQ(NewHorseAgeOfBirthDate(horse.Data.BirthDate, today(), true).YearsIndex + 3, 12);
        EXPECT_EQ(THorse::AdultAgeInYears(horse.Data.BirthDate), 12);
    }
}

// A young horse's years and months are taken together: "1" and "0" are 12 months, whichever box
// takes them.
TEST_F(NewHorseWizardTest, AYoungHorsesTypedYearsAndMonthsAreTakenTogether)
{
    const struct
    {
        const char *how;
        std::function<void(QDialog &)> type;
    } cases[] = {
        {"Tab after each box",
         [](QDialog &wizard) {
             // The first Tab leaves the box at one year while the months still hold their starting
             // 6; the second must then bring the age down to twelve months.
             for (const auto &[box, text] : {std::pair{"cbYears", "1"}, std::pair{"cbMonths", "0"}}) {
                 auto *combo = Find<QComboBox>(wizard, box);
                 WidgetDriver::TypeText(combo->lineEdit(), QLatin1String(text), false);
                 QTest::keyClick(combo, Qt::Key_Tab);
             }
         }},
        {"Enter in the years box with the months typed",
         [](QDialog &wizard) {
             // Sets only the text and chooses no entry, so the months are still pending when Enter
             // is pressed in the other box. Taking the years alone would keep the old 6 months and
             // give 548 days.
             Find<QComboBox>(wizard, "cbMonths")->setEditText(QStringLiteral("0"));
             TypeAge(wizard, "cbYears", QStringLiteral("1"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // The pointer difference is the case's index, giving "Foal0" and "Foal1".
        THorse &horse = newHorse(QStringLiteral("Foal") + QString::number(&c - cases));
        runWizard(horse, [&](QDialog &wizard) {
            Click(wizard, "paYoungHorse");
            Click(wizard, "btnReady");
            const QString sixMonths = TextOf(wizard, "edWeight");
            c.type(wizard);
            EXPECT_EQ(TextOf(wizard, "cbYears"), QStringLiteral("   1"));
            EXPECT_EQ(TextOf(wizard, "cbMonths"), QStringLiteral("   0"));
            EXPECT_EQ(PickerDate(wizard), DateTimeToQDate(today() - 365)); // 365.4 days, not 18 months
            EXPECT_NE(TextOf(wizard, "edWeight"), sixMonths) << "the proposal follows the age";
            Click(wizard, "btnCancelDetails");
        });
    }
}

// A weight the user typed stays when the age changes; the proposal comes back on request.
TEST_F(NewHorseWizardTest, ATypedWeightStaysWhenTheAgeChangesUntilTheProposalIsAskedFor)
{
    THorse &horse = newHorse();
    const bool accepted = runWizard(horse, [&](QDialog &wizard) {
        Click(wizard, "paYoungHorse");
        Click(wizard, "btnReady");
        TypeInto(wizard, "edWeight", QStringLiteral("210"));
        // An age chosen from the list, as the arrow keys choose it.
        auto *months = Find<QComboBox>(wizard, "cbMonths");
        months->setFocus();
        // Moves the list from its starting 6 to 7. Unlike typing, this changes the age without
        // Enter or leaving the box.
        QTest::keyClick(months, Qt::Key_Down);
        EXPECT_EQ(TextOf(wizard, "cbMonths"), QStringLiteral("   7"));
        EXPECT_EQ(TextOf(wizard, "edWeight"), QStringLiteral("210"));
        Find<QDateEdit>(wizard, "dtpBirthDate")->setDate(DateTimeToQDate(today() - 400));
        EXPECT_EQ(TextOf(wizard, "edWeight"), QStringLiteral("210"));
        // Asking for the proposal replaces the typed 210 and also ends its protection, so the next
        // change of age may overwrite the box again.
        Click(wizard, "btnProposedWeight");
        const QString proposal = TextOf(wizard, "edWeight");
        EXPECT_NE(proposal, QStringLiteral("210"));
        // The proposal, once back, follows the age again.
        TypeAge(wizard, "cbYears", QStringLiteral("2"));
        EXPECT_NE(TextOf(wizard, "edWeight"), proposal);
        TypeInto(wizard, "edWeight", QStringLiteral("450"));
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(horse.BodyWeights.GetLast()->Weight, 450);
    // A typed weight is registered even for a young horse, whereas an accepted proposal for one is
    // not.
    EXPECT_TRUE(horse.BodyWeights.GetLast()->IsRegistered());
}

TEST_F(NewHorseWizardTest, ARefusedNameComesBackAsTheHorsesName)
{
    hilltop.AddHorse(THorse::Create(QStringLiteral("Stella")));
    struct Case
    {
        const char *typed;
        bool taken;
        const char *told;
    };
    // "stella" is refused because names are compared without regard to case, and three spaces
    // count as no name at all. Outer spaces are cut before a name is stored, so "  Bella  "
    // becomes "Bella".
    const Case cases[] = {{"Stella", false, "HorseNameTxt existsTxt. ChangeTxt horseNameTxt"},
                          {"Bad/Name", false, "IllegalNameTxt: Bad/Name"},
                          {"   ", false, "HorseNameTxt MissingTxt"},
                          {"stella", false, "HorseNameTxt existsTxt. ChangeTxt horseNameTxt"},
                          {"  Bella  ", true, nullptr}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        test.prompter.clearMessages();
        THorse &horse = newHorse(QStringLiteral("MyHorse") + QString::number(++n));
        const QString before = horse.HorseName;
        const bool accepted = runWizard(horse, [&](QDialog &wizard) {
            Click(wizard, "btnReady");
            TypeInto(wizard, "edName", QLatin1String(c.typed));
            Click(wizard, "btnSave");
            if (!c.taken) {
                EXPECT_TRUE(wizard.isVisible());
                // The refused text does not stay for correction: the box returns to the name the
                // horse had before.
                EXPECT_EQ(TextOf(wizard, "edName"), before);
                Click(wizard, "btnCancelDetails");
            }
        });
        EXPECT_EQ(accepted, c.taken);
        // A null text means the case must pass in silence, so any message at all fails it.
        if (c.told)
            EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.told)));
        else
            EXPECT_TRUE(test.prompter.messages().empty());
        EXPECT_EQ(horse.HorseName, c.taken ? QString::fromLatin1(c.typed).trimmed() : before);
    }
}

TEST_F(NewHorseWizardTest, CancelOnEitherStepLeavesTheHorseAsItWas)
{
    // The details case changes category, sex, breed and name before it cancels, so a choice
    // written into the horse too early would show in the report.
    const std::pair<const char *, std::function<void(QDialog &)>> cases[] = {
        {"start page", [](QDialog &wizard) { Click(wizard, "btnCancelStart"); }},
        {"details page",
         [](QDialog &wizard) {
             Click(wizard, "paYoungHorse");
             Click(wizard, "paMale");
             ChooseBreed(wizard, "cbStandardBreed", QStringLiteral("Fjord"));
             Click(wizard, "btnReady");
             TypeInto(wizard, "edName", QStringLiteral("Colt"));
             Click(wizard, "btnCancelDetails");
         }},
        {"escape", [](QDialog &wizard) { QTest::keyClick(&wizard, Qt::Key_Escape); }},
    };
    int n = 0;
    for (const auto &[name, steps] : cases) {
        SCOPED_TRACE(name);
        THorse &horse = newHorse(QStringLiteral("MyHorse") + QString::number(++n));
        // The report is taken as text before the wizard runs, and comparing it afterwards covers
        // whatever the report lists without naming fields here.
        const QString before = horse.TestReport();
        EXPECT_FALSE(runWizard(horse, steps));
        EXPECT_EQ(horse.TestReport(), before);
    }
}

TEST_F(NewHorseWizardTest, WithoutABreedTheStartPageAsksForOne)
{
    // Must come before the horse is made, since the horse and the wizard would otherwise start
    // with the stable's breed.
    hilltop.FPreSelectedBreedGlobalName.clear();
    // One breed of the user's own is enough to make the second breed box appear.
    services.userData.userBreeds.AddBreed(Fjord());
    THorse &horse = newHorse();
    const bool accepted = runWizard(horse, [&](QDialog &wizard) {
        auto *standard = Find<QComboBox>(wizard, "cbStandardBreed");
        EXPECT_EQ(standard->currentIndex(), -1);
        EXPECT_EQ(standard->placeholderText(), QStringLiteral("SelectTxt breedTxt"));
        EXPECT_TRUE(Find<QComboBox>(wizard, "cbMyBreeds")->isVisibleTo(&wizard));
        EXPECT_EQ(Find<QTreeWidget>(wizard, "lvStatus")->topLevelItem(2)->text(1), QStringLiteral("NotSelectedTxt"));
        Click(wizard, "btnReady");
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectTxt breedTxt!")));
        EXPECT_EQ(PageOf(wizard), 0);
        ChooseBreed(wizard, "cbStandardBreed", QStringLiteral("UK"));
        // A breed of the user's own takes the place of the standard one.
        ChooseBreed(wizard, "cbMyBreeds", QStringLiteral("Fjord"));
        // The two boxes hold one choice between them: picking in one empties the other, whose
        // index goes back to -1.
        EXPECT_EQ(standard->currentIndex(), -1);
        Click(wizard, "btnReady");
        EXPECT_EQ(PageOf(wizard), 1);
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(horse.Breed.GlobalName, QStringLiteral("Fjord"));
    EXPECT_EQ(horse.BodyWeights.GetLast()->Weight, 440);
}

TEST_F(NewHorseWizardTest, APregnantOrLactatingMareLeavesWithItsMatingOrFoalingDate)
{
    // Pointers to members let one body check both categories, each with the date that belongs to
    // it.
    const std::pair<TAnimalCategory, TDateTime TAnimalData::*> cases[] = {
        {TAnimalCategory::acPregnant, &TAnimalData::MatingDate},
        {TAnimalCategory::acLactating, &TAnimalData::PartusDate}};
    int n = 0;
    for (const auto &[category, date] : cases) {
        THorse &mare = newHorse(QStringLiteral("Mare") + QString::number(++n));
        // Set directly on the horse, as the steps choose no category. The wizard has to carry the
        // category through and put today into the empty date.
        mare.Data.AnimalCategory = category;
        mare.Data.*date = NoDate;
        ASSERT_TRUE(runWizard(mare, [](QDialog &wizard) {
            Click(wizard, "btnReady");
            Click(wizard, "btnSave");
        }));
        EXPECT_EQ(mare.Data.AnimalCategory, category);
        EXPECT_EQ(mare.Data.*date, today());
        EXPECT_TRUE(mare.ReproductionMonthKnown());
        // The energy requirement serves as the practical proof that the stored date is usable for
        // such a mare.
        EXPECT_TRUE(mare.GetRequirement(QStringLiteral("Energy")).has_value());
    }
}

TEST_F(NewHorseWizardTest, TheStableKeepsAnAcceptedNewHorseAndRemovesACancelledOne)
{
    // The stable opens the wizard itself here, so runWizard can't be used and its closing of a
    // forgotten dialog doesn't apply; these steps must close the wizard themselves.
    WidgetDriver::AnswerNextModal([](QDialog &wizard) { Click(wizard, "btnCancelStart"); });
    // True here does not mean a horse was kept: the cancelled run returns it as well, so the
    // checks after it look at the stable, the tree and the windows.
    ASSERT_TRUE(hilltop.CreateNewHorse());
    EXPECT_EQ(hilltop.HorseCollection.TotalCount(), 0);
    EXPECT_TRUE(services.tree.nodes.empty());
    EXPECT_EQ(registry.OpenWindowCount(), 0);

    // An answer serves one modal dialog, so the second run needs its own.
    WidgetDriver::AnswerNextModal([](QDialog &wizard) {
        Click(wizard, "btnReady");
        TypeInto(wizard, "edName", QStringLiteral("Blaze"));
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(hilltop.CreateNewHorse());
    // The horse's window may open only after CreateNewHorse has returned, so the test waits for it
    // before looking further.
    ASSERT_TRUE(WaitUntil([&] { return registry.OpenWindowCount() == 1; }));
    ASSERT_EQ(hilltop.HorseCollection.TotalCount(), 1);
    THorse *blaze = hilltop.GetHorse(QStringLiteral("Blaze"));
    ASSERT_TRUE(blaze);
    EXPECT_EQ(services.tree.texts(), QStringList{QStringLiteral("Blaze")});
    EXPECT_TRUE(registry.IsHorseWindowOpen(*blaze));
    EXPECT_EQ(blaze->BodyWeights.GetLast()->Weight, 456);
}

TEST_F(NewHorseWizardTest, AHorseWithoutAStableTakesItsBreedsFromTheRegistrysUserData)
{
    FakeStableUserData userData;
    userData.breeds.AddBreed(Fjord());
    registry.SetUserData(&userData);
    auto loose = THorse::Create(QStringLiteral("Loose"));
    // Without breed collections the horse starts with no breed to propose, so the steps have to
    // choose one.
    loose->InitializeNewHorse(nullptr, nullptr);
    const bool accepted = runWizard(*loose, [](QDialog &wizard) {
        // The count tells the source: the registry's data holds Fjord alone, while the fixture's
        // catalogue holds two breeds.
        EXPECT_EQ(Find<QComboBox>(wizard, "cbStandardBreed")->count(), 1);
        ChooseBreed(wizard, "cbStandardBreed", QStringLiteral("Fjord"));
        Click(wizard, "btnReady");
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(loose->Breed.GlobalName, QStringLiteral("Fjord"));
    EXPECT_EQ(loose->BodyWeights.GetLast()->Weight, 440);
}

TEST_F(NewHorseWizardTest, TheIconShowsWhetherTheStableHoldsModelHorses)
{
    for (const bool model : {false, true}) {
        SCOPED_TRACE(model);
        // Set before the wizard is shown, because the icon is read as soon as the dialog is up.
        hilltop.FIsModelHorseStable = model;
        THorse &horse = newHorse(QStringLiteral("MyHorse") + QString::number(int(model)));
        runWizard(horse, [model](QDialog &wizard) {
            const QImage shown = wizard.windowIcon().pixmap(20).toImage();
            EXPECT_FALSE(shown.isNull());
            EXPECT_EQ(shown, PictureIcon(model ? 25 : 24).pixmap(20).toImage());
            // The check against the other picture makes sure the two differ; if they were alike,
            // the line above would pass for either kind of stable.
            EXPECT_NE(shown, PictureIcon(model ? 24 : 25).pixmap(20).toImage());
            Click(wizard, "btnCancelStart");
        });
    }
}

TEST_F(NewHorseWizardTest, BackReturnsToTheFirstStepWithItsChoicesAndAGeldingIsSaved)
{
    THorse &horse = newHorse();
    const bool accepted = runWizard(horse, [&](QDialog &wizard) {
        Click(wizard, "paGelding");
        auto *status = Find<QTreeWidget>(wizard, "lvStatus");
        EXPECT_EQ(status->topLevelItem(0)->text(1), SexDisplayName(TSex::seCastrate));
        EXPECT_TRUE(Find<QPushButton>(wizard, "paGelding")->font().bold());
        EXPECT_FALSE(Find<QPushButton>(wizard, "paFemale")->font().bold());
        Click(wizard, "btnReady");
        ASSERT_EQ(PageOf(wizard), 1);
        Find<QLineEdit>(wizard, "edName")->clear();
        TypeInto(wizard, "edName", QStringLiteral("Storm"));
        Click(wizard, "btnBack");
        EXPECT_EQ(PageOf(wizard), 0);
        // Both the button and the status list are looked at after Back, since they show the same
        // choice separately.
        EXPECT_TRUE(Find<QPushButton>(wizard, "paGelding")->isChecked());
        EXPECT_EQ(status->topLevelItem(0)->text(1), SexDisplayName(TSex::seCastrate));
        EXPECT_EQ(TextOf(wizard, "cbStandardBreed"), QStringLiteral("UK Breed"));
        Click(wizard, "btnReady");
        EXPECT_EQ(PageOf(wizard), 1);
        // The typed name was never saved, so it has to survive the way back and forth within the
        // wizard rather than be filled in again from the horse.
        EXPECT_EQ(TextOf(wizard, "edName"), QStringLiteral("Storm"));
        Click(wizard, "btnSave");
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(horse.HorseName, QStringLiteral("Storm"));
    EXPECT_EQ(horse.Data.Sex, TSex::seCastrate);
    EXPECT_EQ(horse.Data.AnimalCategory, TAnimalCategory::acMaintenance);
}
