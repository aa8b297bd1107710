// The properties page and its category pages in the horse window: a horse switched through every
// category and back, with the requirements following; the name, sex and mating-date rules.
#include "foundation/enum_translations.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse_xml.h"
#include "horses/requirement_report.h"
#include "nutrition/nutrition_context.h"
#include "presentation/category_page_rules.h"
#include "presentation/change_notifier.h"
#include "windows/horse/category_pages.h"
#include "windows/horse/properties_page.h"

#include "properties_page_fixture.h"
#include "support/fake_shell_windows.h"
#include "support/shipped_translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <limits>

namespace {
using enum THorseTab;
using enum TAnimalCategory;

// One horse is carried through the categories in a single window, and ControlsToHorse follows each
// edit because energy() reads the horse, not the page. The requirement must move at each step and
// come back to its first value at the end, so a setting left over from an earlier category would
// show up as a difference.
TEST_F(PropertiesPage, AMareGoesThroughEveryAdultCategoryAndBackWithTheRequirementsFollowing)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = openProperties(horse);
    const double maintenance = energy(horse);
    // energy() answers -1 when the horse has no energy requirement, so a baseline above zero
    // proves that the later comparisons rest on a real figure.
    ASSERT_GT(maintenance, 0);

    choose(window, acTraining);
    // The slider counts in hundredths of the work factor: 50 on the bar is written to the horse as
    // 0.5.
    Find<QSlider>(window, "tbExerciseLevel")->setValue(50);
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.AnimalCategory, acTraining);
    EXPECT_DOUBLE_EQ(horse.Data.UserDefWorkFactor, 0.5);
    const double exercise = energy(horse);
    EXPECT_GT(exercise, maintenance);
    EXPECT_FALSE(Find<QLabel>(window, "lblTrainingEnergyRequirement")->text().isEmpty());

    choose(window, acPregnant);
    // The box is ticked before the date is set, since ticking it can itself put a date in the
    // field, as it does for a mare without a mating date, where it gives today.
    Find<QCheckBox>(window, "cbHorseIsCovered")->setChecked(true);
    Find<QDateEdit>(window, "dtpMatingDate")->setDate(DateTimeToQDate(Today() - 300));
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.AnimalCategory, acPregnant);
    EXPECT_EQ(horse.Data.MatingDate, Today() - 300);
    // Only a difference is asked for here, because whether a mare 300 days after mating needs more
    // or less than one in exercise is not the point of the test.
    EXPECT_NE(energy(horse), exercise);

    choose(window, acLactating);
    Find<QDateEdit>(window, "dtpPartusDate")->setDate(DateTimeToQDate(Today() - 40));
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.AnimalCategory, acLactating);
    EXPECT_EQ(horse.Data.PartusDate, Today() - 40);
    EXPECT_GT(energy(horse), maintenance);

    choose(window, acMaintenance);
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.AnimalCategory, acMaintenance);
    // Leaving exercise has to clear the work factor of 0.5 as well as the category. With it gone
    // the energy matches the baseline again.
    EXPECT_DOUBLE_EQ(horse.Data.UserDefWorkFactor, 0);
    EXPECT_DOUBLE_EQ(energy(horse), maintenance);
    EXPECT_TRUE(closeKeeping(horse));
}

// The page offers the three sexes the new-horse wizard offers, each on a button of its own.
TEST_F(PropertiesPage, TheSexButtonsMakeAStallionAGeldingAndBackAndTheFileKeepsIt)
{
    THorse &horse = addHorse(QStringLiteral("Max"), acMaintenance);
    // The sex is set before the window opens, so the page starts from a stallion.
    horse.Data.Sex = TSex::seMale;
    TfrmHorse &window = openProperties(horse);
    // Checks everything that shows the sex: exactly one button is checked and bold, the label ends
    // with the sex's name, and the tabs match. A failed ASSERT in here leaves only the lambda, and
    // the test goes on with its next step.
    const auto expectShown = [&](TSex sex) {
        const std::pair<const char *, TSex> buttons[] = {
            {"paMale", TSex::seMale}, {"paFemale", TSex::seFemale}, {"paGelding", TSex::seCastrate}};
        for (const auto &[name, buttonSex] : buttons) {
            auto *button = Find<QPushButton>(window, name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->text(), SexDisplayName(buttonSex)) << name;
            EXPECT_EQ(button->isChecked(), buttonSex == sex) << name;
            EXPECT_EQ(button->font().bold(), buttonSex == sex) << name;
        }
        EXPECT_TRUE(Find<QLabel>(window, "lblGender")->text().endsWith(SexDisplayName(sex)));
        // The two tabs are tested independently because a gelding has neither: the stallion tab
        // needs a male and the pregnancy tab a female.
        EXPECT_EQ(window.IsTabVisible(tsStallion), sex == TSex::seMale);
        EXPECT_EQ(window.IsTabVisible(tspregnant), sex == TSex::seFemale);
    };
    expectShown(TSex::seMale);

    // The horse starts as a stallion, so the clicks cover both directions. The list ends on
    // gelding because that is the sex the saved file is checked for below.
    const std::pair<const char *, TSex> clicks[] = {
        {"paGelding", TSex::seCastrate}, {"paMale", TSex::seMale}, {"paGelding", TSex::seCastrate}};
    for (const auto &[button, sex] : clicks) {
        SCOPED_TRACE(button);
        Click(window, button);
        window.ControlsToHorse();
        EXPECT_EQ(horse.Data.Sex, sex);
        expectShown(sex);
    }
    EXPECT_TRUE(closeKeeping(horse));

    ASSERT_TRUE(Savetofile(horse, root.filePath(QStringLiteral("Max.xml"))));
    // The file is read into a fresh horse, so the sex found there can only come from the file and
    // not from the object that was saved.
    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, root.filePath(QStringLiteral("Max.xml"))));
    EXPECT_EQ(read->Data.Sex, TSex::seCastrate);

    // A gelding opens as a gelding, and showing him changes nothing.
    TfrmHorse &again = openProperties(horse);
    EXPECT_TRUE(Find<QPushButton>(again, "paGelding")->isChecked());
    // Clicking the button that is already checked must neither uncheck it nor count as a change.
    Click(again, "paGelding");
    again.ControlsToHorse();
    EXPECT_EQ(horse.Data.Sex, TSex::seCastrate);
    // No answer is scripted for this closing, unlike in closeKeeping, because a horse without
    // changes closes without a question.
    EXPECT_TRUE(closeWindow(horse)) << "nothing changed: no question";
}

// The service box stands for the season: ticking it makes the horse a breeding male, unticking it
// makes him a maintenance horse, and both reach the horse through ControlsToHorse. The second half
// turns the same horse into a mare and checks that the tabs follow.
TEST_F(PropertiesPage, AStallionIsOnlyAStallionInSeason)
{
    THorse &stallion = addHorse(QStringLiteral("Storm"), acBreedingMale);
    stallion.Data.BreedingPeriodStartDate = Today() - 100;
    // The season ended yesterday, so the box must open unticked although the horse's category
    // still says breeding male.
    stallion.Data.BreedingPeriodEndDate = Today() - 1;
    TfrmHorse &stallionWindow = openProperties(stallion);
    EXPECT_TRUE(stallionWindow.IsTabVisible(tsStallion));
    EXPECT_FALSE(stallionWindow.IsTabVisible(tspregnant));
    auto *service = Find<QCheckBox>(stallionWindow, "cbStallionInActiveService");
    EXPECT_FALSE(service->isChecked()) << "the season is over";
    service->setChecked(true);
    stallionWindow.ControlsToHorse();
    EXPECT_EQ(stallion.Data.AnimalCategory, acBreedingMale);
    // Ticking the box revives the ended season but must not restart it: the start stays 100 days
    // back.
    EXPECT_EQ(stallion.Data.BreedingPeriodStartDate, Today() - 100) << "the season keeps its start";
    const double inService = energy(stallion);
    service->setChecked(false);
    stallionWindow.ControlsToHorse();
    EXPECT_EQ(stallion.Data.AnimalCategory, acMaintenance) << "out of season";
    EXPECT_LT(energy(stallion), inService) << "a stallion in service needs more";

    Click(stallionWindow, "paFemale");
    // The click alone changes only the page. The horse is still male until ControlsToHorse runs.
    EXPECT_EQ(stallion.Data.Sex, TSex::seMale) << "the sex reaches the horse when the page is written";
    stallionWindow.ControlsToHorse();
    EXPECT_EQ(stallion.Data.Sex, TSex::seFemale);
    EXPECT_TRUE(stallionWindow.IsTabVisible(tspregnant));
    EXPECT_FALSE(stallionWindow.IsTabVisible(tsStallion));
    EXPECT_TRUE(closeKeeping(stallion));
}

// Both directions of the young and adult border are tried. An adult's move to the young page is
// refused whatever the answer, while a young horse's move to an adult page depends on it: Cancel
// leaves her young and Yes carries it out.
TEST_F(PropertiesPage, AnAdultIsNotMadeYoungAndAYoungHorseTurnsAdultOnlyOnYes)
{
    THorse &adult = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = openProperties(adult);
    test.prompter.expectQuestion(QStringLiteral("->"), mrOk);
    // choose() waits for whichever page is current to be visible, not for the page asked for, so
    // it also returns normally when the change is refused.
    choose(window, acYoung);
    EXPECT_EQ(categories(window).currentIndex(), int(acMaintenance));

    THorse &foal = addHorse(QStringLiteral("Foal"), acYoung);
    TfrmHorse &foalWindow = openProperties(foal);
    EXPECT_EQ(categories(foalWindow).currentIndex(), int(acYoung));
    test.prompter.expectQuestion(QStringLiteral("->"), mrCancel);
    choose(foalWindow, acMaintenance);
    EXPECT_EQ(categories(foalWindow).currentIndex(), int(acYoung));
    // Taken after the cancelled attempt, so it is the requirement of a horse that is still young,
    // to compare with the adult one below.
    const double young = energy(foal);
    test.prompter.expectQuestion(QStringLiteral("->"), mrYes);
    choose(foalWindow, acMaintenance);
    foalWindow.ControlsToHorse();
    EXPECT_EQ(foal.Data.AnimalCategory, acMaintenance);
    // Turning adult also moves the birth date to 60 months before today. Otherwise a foal's age
    // would contradict the adult category.
    EXPECT_EQ(DateTimeToQDate(foal.Data.BirthDate), DateTimeToQDate(Today()).addMonths(-60));
    // The weight log is left with a single entry after the change.
    EXPECT_EQ(foal.BodyWeights.Count(), 1);
    EXPECT_NE(energy(foal), young);
    EXPECT_TRUE(closeKeeping(foal));
}

// The name behaves differently from the category pages: it is checked and given to the horse when
// editing of the field finishes, without waiting for ControlsToHorse.
TEST_F(PropertiesPage, ADuplicateNameIsRefusedAndAnUntouchedPageWritesNothing)
{
    addHorse(QStringLiteral("Stella"), acMaintenance);
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = openProperties(horse);
    // The checksum is taken after opening, so it isolates what writing an unedited page does. Any
    // rounding or default pushed back by a control would change it.
    const qint64 before = horse.Data.CheckSumNow();
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.CheckSumNow(), before);

    ASSERT_NE(Find<TPropertiesPage>(window, "tsHorseProperties"), nullptr);
    auto *name = Find<QLineEdit>(window, "edHorseName");
    name->setText(QStringLiteral("Stella"));
    // QLineEdit::setText does not emit editingFinished, so the test sends the signal that the
    // user's Enter or leaving the field would give. Without it the name rule would not run.
    Q_EMIT name->editingFinished();
    EXPECT_EQ(horse.HorseName, QStringLiteral("Bella"));
    // A refused name is also taken out of the field, so the page does not go on showing a name the
    // horse does not have.
    EXPECT_EQ(name->text(), QStringLiteral("Bella"));
    EXPECT_TRUE(test.prompter.toldUser(DuplicateHorseNameText()));
    name->setText(QStringLiteral("Bella Donna"));
    Q_EMIT name->editingFinished();
    EXPECT_EQ(horse.HorseName, QStringLiteral("Bella Donna"));
    // The title follows at once, before the page is written.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Bella Donna  (Hilltop)"));
    EXPECT_TRUE(closeKeeping(horse));
}

// The cancelled choice comes first, against a snapshot of the picture folder and the horse's two
// picture fields, so that nothing stored by the later successful choice can hide a side effect of
// the cancelling.
TEST_F(PropertiesPage, AChosenPictureBecomesTheHorsesOwnAndACancelledChoiceKeepsTheOldOne)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = openProperties(horse);
    const QDir pictures(TPreferences::UserDataImageFolder());
    const QStringList storedBefore = pictures.entryList(QDir::Files);
    const THorseImageSource sourceBefore = horse.Data.HorseImageSource;
    const QString nameBefore = horse.Data.ImageFileName;

    // An empty list of files plays the user cancelling the dialog. It must pass without a message,
    // as nothing went wrong.
    test.prompter.expectFilesToOpen(QStringLiteral("ImageTxt"), {});
    Click(window, "btnImportUserImage");
    window.ControlsToHorse();
    EXPECT_EQ(pictures.entryList(QDir::Files), storedBefore);
    EXPECT_EQ(horse.Data.HorseImageSource, sourceBefore);
    EXPECT_EQ(horse.Data.ImageFileName, nameBefore);
    EXPECT_TRUE(test.prompter.messages().empty());

    // A real picture is made and saved as PNG, because the page has to decode the chosen file
    // before it can store its own copy.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString chosen = root.filePath(QStringLiteral("bella.png"));
    ASSERT_TRUE(picture.save(chosen));
    test.prompter.expectFilesToOpen(QStringLiteral("ImageTxt"), {chosen});
    Click(window, "btnImportUserImage");
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.HorseImageSource, THorseImageSource::hiUserHorse);
    ASSERT_FALSE(horse.Data.ImageFileName.isEmpty());
    // Naming the format makes QImage read the stored file as JPEG only, so this proves that the
    // PNG was converted and not just copied under a new name. The file is looked up in the user's
    // picture folder by the name kept on the horse.
    EXPECT_FALSE(QImage(pictures.filePath(horse.Data.ImageFileName), "JPEG").isNull());
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_TRUE(closeKeeping(horse));
}

// The mating date serves both the pregnancy that led to the foal and a new mating, so unticking
// the box must give back the old date rather than leave the suggested one or clear it.
TEST_F(PropertiesPage, UntickingMatedAgainKeepsTheMareHerOldMatingDate)
{
    THorse &horse = addHorse(QStringLiteral("Mother"), acLactating);
    horse.Data.PartusDate = Today() - 40;
    // Mated 380 days ago and foaled 40 days ago: the mating lies before the foaling, so it does
    // not count as being mated again and the box opens unticked.
    horse.Data.MatingDate = Today() - 380;
    TfrmHorse &window = openProperties(horse);
    auto *again = Find<QCheckBox>(window, "cbLactatingHorseMatedAgain");
    EXPECT_FALSE(again->isChecked());
    EXPECT_TRUE(Find<QGroupBox>(window, "gbNewMatingDate")->isVisibleTo(&window));
    again->setChecked(true);
    // The suggested date is eight days after the foaling: 40 days ago plus 8 gives 32 days ago.
    EXPECT_EQ(Find<QDateEdit>(window, "dtpNewMatingDate")->date(), DateTimeToQDate(Today() - 32));
    again->setChecked(false);
    window.ControlsToHorse();
    // Ticking and unticking without a write in between leaves the horse's own date of 380 days ago
    // untouched.
    EXPECT_EQ(horse.Data.MatingDate, Today() - 380);
    again->setChecked(true);
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.MatingDate, Today() - 32);
    EXPECT_TRUE(closeKeeping(horse));
}

// A mare never mated nor foaled, mated today and then foaled today: each time she is in her
// first month, as her requirements count it, and the lactation text names the month in words.
TEST_F(PropertiesPage, AMareMatedOrFoaledTodayIsInHerFirstMonth)
{
    THorse &horse = addHorse(QStringLiteral("Maiden"), acMaintenance);
    // Both dates are cleared so that the page has to find its own starting dates when each
    // category is chosen.
    horse.Data.MatingDate = NoDate;
    horse.Data.PartusDate = NoDate;
    TfrmHorse &window = openProperties(horse);

    choose(window, acPregnant);
    Find<QCheckBox>(window, "cbHorseIsCovered")->setChecked(true);
    // With no earlier mating to show, ticking the box suggests today.
    EXPECT_EQ(QDateToDateTime(Find<QDateEdit>(window, "dtpMatingDate")->date()), Today());
    EXPECT_EQ(Find<QComboBox>(window, "cbPregnancyMonth")->currentText().trimmed(), QStringLiteral("1"));
    window.ControlsToHorse();
    EXPECT_EQ(horse.Data.MatingDate, Today());
    EXPECT_EQ(horse.PregnancyMonth(), 1);

    choose(window, acLactating);
    // No foaling date was entered, so month 1 here comes from the page taking today as the
    // foaling.
    EXPECT_EQ(Find<QComboBox>(window, "cbLactationMonth")->currentText().trimmed(), QStringLiteral("1"));
    const QString text = Find<QLabel>(window, "lblLactationSelectionInfo")->text();
    EXPECT_TRUE(text.contains(QStringLiteral(", ") + TranslateTextLowerFirst(QStringLiteral("LactationMonthTxt"))
                              + QStringLiteral(" 1")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(", - "))) << text.toStdString();
    window.ControlsToHorse();
    EXPECT_EQ(horse.LactationMonth(), 1);
    EXPECT_TRUE(closeKeeping(horse));
}

// Checks the round trip from month to date and back. Choosing month 5, which is index 4, sets a
// mating date that MonthNumberOf counts as month 5 again, and the date change must not push the
// list to a neighbouring month.
TEST_F(PropertiesPage, AMonthNumberStepsTheMatingDateIntoThatMonth)
{
    THorse &horse = addHorse(QStringLiteral("Expecting"), acPregnant);
    TfrmHorse &window = openProperties(horse);
    auto *months = Find<QComboBox>(window, "cbPregnancyMonth");
    // The months go up and then back to 1, so the date is stepped both further into the past and
    // forward again.
    for (int month : {2, 5, 11, 1}) {
        months->setCurrentIndex(month - 1);
        // setCurrentIndex does not emit activated, which QComboBox sends only for a choice by the
        // user, so the test sends it itself.
        Q_EMIT months->activated(month - 1);
        const TDateTime mating = QDateToDateTime(Find<QDateEdit>(window, "dtpMatingDate")->date());
        EXPECT_EQ(MonthNumberOf(mating), month);
        EXPECT_EQ(months->currentIndex(), month - 1);
    }
    EXPECT_TRUE(closeKeeping(horse));
}
// The horse as its working file holds it: every value the closing question takes back.
std::string PropertiesHorseFileText(const THorse &horse, const QString &file)
{
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. Each call
    // writes the same file anew, so the text returned is the horse as it is at that moment.
    EXPECT_TRUE(MakeTemporaryXMLFile(horse, file));
    QFile read(file);
    EXPECT_TRUE(read.open(QIODevice::ReadOnly));
    return read.readAll().toStdString();
}

// Changes on each category page, made as the user makes them: the horse stays as it was until the
// page is written, and "No" at closing takes back what the page wrote.
TEST_F(PropertiesPage, ChangesOnEveryCategoryPageReachTheHorseOnlyWhenWrittenAndNoTakesThemBack)
{
    struct Case
    {
        // Serves both as the trace label and as the horse's name, so it must differ from case to
        // case, since names may not be repeated.
        const char *page;
        TAnimalCategory category; // the horse's when the window opens
        std::function<void(TfrmHorse &)> edit;
    };
    // Each case starts from a category in which its edit makes a real change. Exercise and
    // pregnancy start from maintenance, while maintenance starts from training, because choosing
    // the category a horse already has would leave the file text the same and fail the check after
    // writing.
    const Case cases[] = {
        {"young horse", acYoung,
         [](TfrmHorse &window) {
             auto *weight = Find<QLineEdit>(window, "edExpectedAdultWeight");
             weight->setText(QStringLiteral("620"));
             Q_EMIT weight->editingFinished();
             Find<QComboBox>(window, "cbYoungHorseWorkIntensity")->setCurrentIndex(2);
             Find<QComboBox>(window, "cbYoungHorseWeightGainRate")->setCurrentIndex(1);
         }},
        {"young horse made adult", acYoung,
         [this](TfrmHorse &window) {
             // The answer has to be scripted before choose(), because the question comes while the
             // page is being changed.
             test.prompter.expectQuestion(QStringLiteral("->"), mrYes);
             choose(window, acMaintenance);
         }},
        {"maintenance after exercise", acTraining, [](TfrmHorse &window) { choose(window, acMaintenance); }},
        {"exercise", acMaintenance,
         [](TfrmHorse &window) {
             choose(window, acTraining);
             Find<QSlider>(window, "tbExerciseLevel")->setValue(80);
         }},
        {"pregnant", acMaintenance,
         [](TfrmHorse &window) {
             choose(window, acPregnant);
             Find<QCheckBox>(window, "cbHorseIsCovered")->setChecked(true);
             Find<QDateEdit>(window, "dtpMatingDate")->setDate(DateTimeToQDate(Today() - 200));
             auto *gestation = Find<QComboBox>(window, "cbGestationLength");
             gestation->setCurrentIndex(30);
             // The choice is announced as a user's choice would be, since setting the index in
             // code does not emit activated.
             Q_EMIT gestation->activated(30);
         }},
        {"lactating", acTraining,
         [](TfrmHorse &window) {
             choose(window, acLactating);
             Find<QDateEdit>(window, "dtpPartusDate")->setDate(DateTimeToQDate(Today() - 30));
             Find<QCheckBox>(window, "cbLactatingHorseMatedAgain")->setChecked(true);
         }},
        {"stallion", acBreedingMale,
         [](TfrmHorse &window) {
             Find<QDateEdit>(window, "dtpBreedingPeriodEndDate")->setDate(DateTimeToQDate(Today() + 40));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        THorse &horse = addHorse(QLatin1String(c.page), c.category);
        // Only the training horse starts with a work factor, so the case that leaves exercise has
        // something to clear and the others start at rest.
        horse.Data.UserDefWorkFactor = c.category == acTraining ? 0.5 : 0;
        // A lactating mare starts from a foaling today, a stallion is in his season.
        horse.Data.PartusDate = NoDate;
        // The season runs from ten days ago to ten days ahead, so the stallion is in service when
        // his page opens and moving its end to day 40 is a plain change of date.
        horse.Data.BreedingPeriodStartDate = Today() - 10;
        horse.Data.BreedingPeriodEndDate = Today() + 10;
        TfrmHorse &window = openProperties(horse);
        const QString file = root.filePath(QStringLiteral("horse.xml"));
        // Taken after the window has opened, so the comparisons below measure only the edit, the
        // write and the closing.
        const std::string opened = PropertiesHorseFileText(horse, file);
        c.edit(window);
        EXPECT_EQ(PropertiesHorseFileText(horse, file), opened) << "the page edits only its copy";
        window.ControlsToHorse();
        EXPECT_NE(PropertiesHorseFileText(horse, file), opened) << "written, the changes reach the horse";
        // The answer No must undo a change that has already reached the horse through
        // ControlsToHorse, not just drop what is on the page.
        test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
        EXPECT_TRUE(closeWindow(horse));
        EXPECT_EQ(PropertiesHorseFileText(horse, file), opened) << "No takes every change back";
    }
}
} // namespace

namespace {
TEST_F(PropertiesPage, MyBreedsOpensTheUserBreedsPageOfThePreferences)
{
    // The shipped texts are loaded first because the message is checked by its English wording,
    // which would otherwise not be there to match.
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = openProperties(horse);

    // Without the shell's windows the command says it is not available.
    Click(window, "btnMyBreeds");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("not available")));

    FakeShellWindows shellWindows;
    test.context.windows = &shellWindows;
    Click(window, "btnMyBreeds");
    EXPECT_EQ(shellWindows.preferencesPages, QStringList{QStringLiteral("tsUserBreeds")});
    // The context holds a plain pointer to a local object, so it is cleared before that object
    // goes out of scope at the end of the test.
    test.context.windows = nullptr;
}

// The owner's contact from the horse window: the properties page registers it through the contacts
// dialog (played here by the fake), the overview shows it.
class HorseOwnerContact : public PropertiesPage
{
protected:
    // The fake is in place before the test body opens a window, so the owner box finds its
    // contacts from the start.
    HorseOwnerContact() { test.context.windows = &shellWindows; }
    // The destructor body runs before the members are destroyed, so the context lets go of the
    // fake while it still exists.
    ~HorseOwnerContact() override { test.context.windows = nullptr; }

    FakeShellWindows shellWindows;
};

TEST_F(HorseOwnerContact, TheOwnerBoxListsTheContactsAndSelectsTheOwnerRegistered)
{
    shellWindows.contactNames = {QStringLiteral("Ann")};
    // Plays a user who accepts the dialog: the name joins the register and is handed back as the
    // contact saved.
    shellWindows.editContact = [this](const QString &name) {
        shellWindows.contactNames = {QStringLiteral("Ann"), name};
        return name;
    };
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = openProperties(horse);
    auto *owners = Find<QComboBox>(window, "cbHorseOwner");
    EXPECT_EQ(owners->count(), 1);

    owners->setCurrentText(QStringLiteral("Cleo"));
    test.prompter.expectQuestion(QStringLiteral("Cleo"), mrYes);
    Click(window, "btnRegisterOwner");
    EXPECT_EQ(shellWindows.contactsEdited, QStringList{QStringLiteral("Cleo")});
    EXPECT_EQ(owners->count(), 2);
    // The list is refilled after the registration and the new contact, second after Ann, is the
    // one selected.
    EXPECT_EQ(owners->currentIndex(), 1);
    window.ControlsToHorse();
    EXPECT_EQ(horse.HorseOwner, QStringLiteral("Cleo"));
    EXPECT_TRUE(closeKeeping(horse));
}

TEST_F(HorseOwnerContact, TheOverviewShowsTheOwnersContact)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    // The trailing space is deliberate: the contact has to be looked up by the trimmed name, as
    // the expectation below shows.
    horse.HorseOwner = QStringLiteral("Ann ");
    TfrmHorse &window = open(horse);
    Click(window, "btnShowHorseOwner");
    EXPECT_EQ(shellWindows.contactsShown, QStringList{QStringLiteral("Ann")});
}

// An owner typed on the page and written with it becomes a contact, once: a name of the register in
// other letter case, an empty one, and a name typed but not yet written (an autosave takes the
// typed texts) do not.
TEST_F(HorseOwnerContact, AnOwnerTypedAndWrittenBecomesANewContact)
{
    shellWindows.contactNames = {QStringLiteral("Ann")};
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = openProperties(horse);
    auto *owners = Find<QComboBox>(window, "cbHorseOwner");
    owners->setCurrentText(QStringLiteral("Kari"));
    // This write takes the typed text to the horse but must not register it, or each half-typed
    // name would leave a contact behind.
    window.WriteTypedText();
    EXPECT_EQ(horse.HorseOwner, QStringLiteral("Kari"));
    EXPECT_EQ(shellWindows.contactNames, QStringList{QStringLiteral("Ann")}) << "a name half typed";

    owners->setCurrentText(QStringLiteral(" Kari Owner "));
    // Leaving the properties page writes it, and this is the write that makes a contact. The
    // blanks around the name are dropped both on the horse and in the register.
    window.ShowMainPage(THorseTab::tsHorseOverview);
    EXPECT_EQ(horse.HorseOwner, QStringLiteral("Kari Owner"));
    EXPECT_EQ(shellWindows.contactNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Kari Owner")}));
    Click(window, "btnShowHorseOwner");
    EXPECT_EQ(shellWindows.contactsShown, QStringList{QStringLiteral("Kari Owner")});

    // Two names that must add nothing: "ann" matches the contact Ann regardless of case, and the
    // blanks trim to an empty name. The register stays at two, while the horse takes the owner as
    // typed, so "ann" keeps its small letter.
    for (const QString &typed : {QStringLiteral("ann"), QStringLiteral("   ")}) {
        Click(window, "btnEditHorseProperties");
        owners->setCurrentText(typed);
        window.ShowMainPage(THorseTab::tsHorseOverview);
        EXPECT_EQ(horse.HorseOwner, typed.trimmed());
        EXPECT_EQ(shellWindows.contactNames.size(), 2) << typed.toStdString();
    }
    EXPECT_TRUE(closeKeeping(horse));
}

// Answers from the script and notes which category page was in front when the question came.
class PropertiesPageTabPrompter : public ScriptedPrompter
{
public:
    explicit PropertiesPageTabPrompter(const QTabWidget *tabs) : m_tabs(tabs) {}
    int ask(const PromptQuestion &question) override
    {
        // The page is noted before the answer is given, since the answer may itself change the
        // page.
        pagesAtQuestion.push_back(m_tabs->currentIndex());
        return ScriptedPrompter::ask(question);
    }
    std::vector<int> pagesAtQuestion;

private:
    // Not owned; the tabs must outlive the prompter.
    const QTabWidget *m_tabs;
};

// A click on a category tab of a young mare asks first: the young page stays in front while she
// is asked and on No; on Yes the adult page opens and she becomes adult.
TEST_F(PropertiesPage, ACategoryTabClickedOpensOnlyAfterItsQuestion)
{
    THorse &filly = addHorse(QStringLiteral("Filly"), acYoung);
    TfrmHorse &window = openProperties(filly);
    TCategoryPages &tabs = categories(window);
    ASSERT_EQ(tabs.currentIndex(), int(acYoung));
    PropertiesPageTabPrompter prompter(&tabs);
    test.context.prompter = &prompter;
    // Goes through the tab bar with a mouse click, unlike choose(), which sets the index directly.
    // The order of question and page change is only tested truly along the user's own way.
    const auto clickTab = [&](TAnimalCategory category) {
        QTabBar *bar = tabs.tabBar();
        // A hidden tab has no area to click, so the click would miss without saying why.
        ASSERT_TRUE(bar->isTabVisible(int(category)));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(category)).center());
    };

    prompter.expectQuestion(QStringLiteral("->"), mrNo);
    clickTab(acMaintenance);
    EXPECT_EQ(prompter.pagesAtQuestion, std::vector<int>{int(acYoung)}) << "asked before the tab opened";
    EXPECT_EQ(tabs.currentIndex(), int(acYoung));
    window.ControlsToHorse();
    EXPECT_EQ(filly.Data.AnimalCategory, acYoung);

    prompter.expectQuestion(QStringLiteral("->"), mrYes);
    clickTab(acMaintenance);
    EXPECT_EQ(prompter.pagesAtQuestion, (std::vector<int>{int(acYoung), int(acYoung)}));
    EXPECT_EQ(tabs.currentIndex(), int(acMaintenance));
    // Two clicks and two questions: opening the adult page after Yes must not ask a second time.
    EXPECT_EQ(prompter.questions().size(), 2u) << "one question per click";
    window.ControlsToHorse();
    EXPECT_EQ(filly.Data.AnimalCategory, acMaintenance);
    // The fixture's prompter goes back in before closing, because closeKeeping scripts its answer
    // there, and because the local prompter ends with this test.
    test.context.prompter = &test.prompter;
    EXPECT_TRUE(closeKeeping(filly));
}

// The exercise gauge has its level labels beside the track bar, the highest level on top, and a
// click on one sets its level; the picture area shows a picture, not a word, also without a picture
// file.
TEST_F(PropertiesPage, TheGaugeHasItsLabelsAndThePictureAreaAPicture)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acTraining);
    TfrmHorse &window = openProperties(horse);
    auto *picture = Find<QLabel>(window, "imgHorseMain");
    EXPECT_TRUE(picture->text().isEmpty());
    EXPECT_FALSE(picture->pixmap().isNull());

    auto *slider = Find<QSlider>(window, "tbExerciseLevel");
    // The positions compared below are settled only once the exercise page has been laid out and
    // shown.
    ASSERT_TRUE(WaitUntil([&] { return slider->isVisible(); }));
    struct Level
    {
        const char *label;
        int level;
    };
    // Listed from the lowest level to the highest, which the check of positions below relies on.
    // The lowest label sets 1, not 0.
    const Level levels[] = {{"lbl00", 1},
                            {"lblLightTraining", 25},
                            {"lblModerateTraining", 50},
                            {"lblHardTraining", 75},
                            {"lblIntenseTraining", 100}};
    // Screen y grows downwards, so each higher level must have a smaller y than the one before.
    // Starting at the largest int lets the first label pass.
    int above = std::numeric_limits<int>::max();
    for (const Level &level : levels) {
        auto *label = Find<QToolButton>(window, level.label);
        ASSERT_NE(label, nullptr) << level.label;
        EXPECT_TRUE(label->isVisible()) << level.label;
        EXPECT_FALSE(label->text().isEmpty()) << level.label;
        EXPECT_LT(label->geometry().center().y(), above) << level.label << " stands above the lower levels";
        EXPECT_GE(label->geometry().left(), slider->geometry().right()) << level.label << " beside the track bar";
        above = label->geometry().center().y();
        Click(window, level.label);
        EXPECT_EQ(slider->value(), level.level) << level.label;
    }
    window.ControlsToHorse();
    // The last label clicked left the slider at 100, which is written as a factor of 1.0.
    EXPECT_DOUBLE_EQ(horse.Data.UserDefWorkFactor, 1.0);
    EXPECT_TRUE(closeKeeping(horse));
}

// The gauge's level labels are the work intensities' names in the language the user switched to.
TEST_F(PropertiesPage, TheGaugeLabelsFollowALanguageSwitch)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acTraining);
    TfrmHorse &window = openProperties(horse);
    TChangeNotifier changes;
    // The window hears of the language change only through this notifier, so it must subscribe
    // before the announcement.
    window.Subscribe(changes);
    const std::pair<TWorkIntensity, const char *> names[] = {{TWorkIntensity::wiLigth, "Lett"},
                                                             {TWorkIntensity::wiModerate, "Middels"},
                                                             {TWorkIntensity::wiHard, "Hard"},
                                                             {TWorkIntensity::wiIntense, "Intens"}};
    TEnumNameOrganizer<TWorkIntensity> &intensities = EnumTranslations().WorkIntensityNames;
    // The country is added before its names, and made active before the change is announced, so
    // that the labels find the new names when they are refreshed.
    intensities.AddCountry(47);
    for (const auto &[intensity, name] : names)
        ASSERT_TRUE(intensities.AddTranslation(47, intensity, QString::fromLatin1(name)));
    intensities.SetActiveCountry(47);
    changes.AnnounceLanguageChanged();

    // In the same order as the names above, as the two lists are matched by index.
    const char *labels[] = {"lblLightTraining", "lblModerateTraining", "lblHardTraining", "lblIntenseTraining"};
    for (size_t i = 0; i < std::size(labels); ++i)
        EXPECT_EQ(Find<QToolButton>(window, labels[i])->text(), QString::fromLatin1(names[i].second)) << labels[i];
    EXPECT_TRUE(closeWindow(horse)) << "a switch of language changes nothing of the horse";
}

} // namespace

namespace {
using enum TAnimalCategory;

// The young horse's page names its last registered weight and today's weight on its growth curve,
// which follows the expected adult weight typed.
TEST_F(PropertiesPage, TheYoungHorsePageShowsItsLastRegisteredAndTodaysTheoreticalWeight)
{
    THorse &foal = addHorse(QStringLiteral("Foal"), acYoung);
    foal.BodyWeights.Add(TWeight::Registered, 212, Today() - 20);
    TfrmHorse &window = openProperties(foal);
    auto *registered = Find<QLabel>(window, "lblLastRegisteredBW");
    auto *theoretical = Find<QLabel>(window, "lblTodaysTheoreticalBW");
    ASSERT_NE(registered, nullptr);
    ASSERT_NE(theoretical, nullptr);
    EXPECT_TRUE(registered->isVisible());
    const auto theoreticalText = [&] {
        // No translation is loaded here, so the label shows the text keys themselves. The weight
        // is worked out from the horse on each call, so the expected text changes only when the
        // horse does.
        return QStringLiteral("TheoreticalBodyWeightTxt todayTxt: ")
            + FloatToFixedText(foal.WeightAtDate(Today()), 4, 0).trimmed() + QStringLiteral(" kg");
    };
    EXPECT_EQ(registered->text(), QStringLiteral("BWLastRegisteredTxt ") + TWeight(1, 212, Today() - 20).DateKgText());
    EXPECT_EQ(theoretical->text(), theoreticalText());

    auto *weight = Find<QLineEdit>(window, "edExpectedAdultWeight");
    weight->setText(QStringLiteral("650"));
    Q_EMIT weight->editingFinished();
    // The label is kept before the write and compared after it. The expected text reads the horse,
    // which has the 650 only once ControlsToHorse has run, so the match shows that the label was
    // already ahead of the horse.
    const QString before = theoretical->text();
    window.ControlsToHorse();
    EXPECT_EQ(foal.Data.ExpectedAdultWeight, 650);
    EXPECT_EQ(before, theoreticalText()) << "the label follows the weight typed before it is written";
    EXPECT_TRUE(closeKeeping(foal));

    // A log without a registered weight says so.
    THorse &unweighed = addHorse(QStringLiteral("Unweighed"), acYoung);
    // The log is emptied so that the estimated weight is its only entry: there is a weight, but
    // none that was registered.
    unweighed.BodyWeights.Clear();
    unweighed.BodyWeights.Add(TWeight::Estimated, 90, Today() - 100);
    TfrmHorse &other = openProperties(unweighed);
    EXPECT_EQ(Find<QLabel>(other, "lblLastRegisteredBW")->text(), QStringLiteral("BWNotRegisteredTxt"));
    EXPECT_FALSE(Find<QLabel>(other, "lblTodaysTheoreticalBW")->text().isEmpty());
    EXPECT_TRUE(closeWindow(unweighed));
}

// The exercise page names the energy the ration gives while the horse's feeds have an amount, in
// the user's energy output, and follows an amount changed on the page.
TEST_F(PropertiesPage, TheExercisePageShowsTheRationsEnergyWhileItHasFeeds)
{
    THorse &horse = addHorse(QStringLiteral("Runner"), acTraining);
    horse.Data.UserDefWorkFactor = 0.3;
    feed(horse, Hay, 8);
    feed(horse, Oats, 1);
    TfrmHorse &window = openProperties(horse);
    auto *caption = Find<QLabel>(window, "lblRationEnergyNowText");
    auto *content = Find<QLabel>(window, "lblRationEnergyContent");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Find<QWidget>(window, "tsExercise")->isVisible(); }));
    const QString unit = Nutrition().UserRequirementSetup.EnergyOutput().UnitBasisDescription().trimmed();
    // Asks the horse for its intake anew on each call, so the same lambda gives the expected text
    // both before and after the amount is changed.
    const auto expected = [&] {
        return FloatToFixedText(horse.GetIntake(QStringLiteral("Energy")), 15, 2) + u' ' + unit;
    };
    EXPECT_TRUE(caption->isVisible());
    EXPECT_FALSE(caption->text().isEmpty());
    EXPECT_GT(horse.GetIntake(QStringLiteral("Energy")), 0);
    EXPECT_EQ(content->text(), expected());

    const QString withOats = content->text();
    auto *table = Find<QTableWidget>(window, "otAllocations2");
    // The spinner works on the selected row, so a feed is selected before it is clicked.
    table->setCurrentCell(0, 1);
    Click(window, "Spinner2Up");
    EXPECT_NE(content->text(), withOats);
    // No ControlsToHorse comes between the click and this check: an amount changed here reaches
    // the ration, and with it the horse's intake, at once.
    EXPECT_EQ(content->text(), expected());
    EXPECT_TRUE(closeKeeping(horse));

    THorse &unfed = addHorse(QStringLiteral("Unfed"), acTraining);
    unfed.Data.UserDefWorkFactor = 0.3;
    TfrmHorse &other = openProperties(unfed);
    // The page must be seen to be showing first, as the caption would also count as not visible
    // while its whole page was hidden.
    ASSERT_TRUE(WaitUntil([&] { return Find<QWidget>(other, "tsExercise")->isVisible(); }));
    EXPECT_FALSE(Find<QLabel>(other, "lblRationEnergyNowText")->isVisible());
    EXPECT_TRUE(Find<QLabel>(other, "lblRationEnergyContent")->text().isEmpty());
    EXPECT_TRUE(closeWindow(unfed));
}

} // namespace
