/*
 * Drives the main window's commands for making stables, horses, feed lists, mixes and feeds, and
 * checks the tree, the files and the opened windows afterwards. The fixture's start() boots the
 * shell, builds the form, the start of work and the window registries, wires the commands and then
 * starts the main form. The commands stay without effect until dataLoaded() sets their states, so
 * tests call it after start(). Prompt answers are queued on the prompter before the command that
 * asks for them. Horse windows, mix windows, stable deletion and the web are replaced by recorders
 * whose counts and name lists the tests read.
 */
#include "boot_fixture.h"
#include "start_of_work_fixture.h"

#include "foundation/file_names.h"
#include "foundation/http_client.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/horse_windows.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "presentation/command_state_rules.h"
#include "presentation/stable_horse_services.h"
#include "shell/main_form.h"
#include "shell/main_form_commands.h"
#include "shell/start_of_work.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/horse_window_registry.h"
#include "windows/stable_window_list.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The horse windows: the new-horse wizard accepts or refuses as the test says; every opened
// window is recorded.
class WizardHorseWindows : public HorseWindows
{
public:
    // A test sets this to false to play a user who leaves the wizard without making a horse.
    bool acceptWizard = true;
    int wizards = 0;
    // Names stand for the windows here: a horse counts as open while its name is in the list, and
    // closing takes out every entry of that name.
    QStringList opened;

    bool IsHorseWindowOpen(const THorse &horse) const override { return opened.contains(horse.HorseName); }
    void BringHorseWindowToFront(THorse &) override {}
    void OpenHorseWindow(THorse &horse, std::optional<QPoint>) override { opened << horse.HorseName; }
    void CloseHorseWindow(THorse &horse) override { opened.removeAll(horse.HorseName); }
    bool ShowNewHorseWizard(THorse &) override
    {
        // Counted before the answer is given, so a refused wizard counts too. The tests use this
        // to tell "asked and refused" from "not asked at all".
        ++wizards;
        return acceptWizard;
    }
};

// A web client for the web-horse count that answers only when the test lets it.
struct GatedCounts
{
    // Gets one permit each time a request arrives in Client::get. A test that acquires it knows
    // that the request is under way and now waits for the other semaphore.
    QSemaphore entered;
    // One permit lets one waiting request go on to its answer.
    QSemaphore release;

    class Client : public HttpClient
    {
    public:
        // Only a reference to the gate is kept, so the gate must outlive its clients.
        explicit Client(GatedCounts &gate) : m_gate(gate) {}
        HttpResponse get(const QUrl &) override
        {
            m_gate.entered.release();
            // The wait ends after ten seconds even without a permit, and the answer is then given
            // anyway. A test that never releases the gate is slowed down but does not hang.
            m_gate.release.tryAcquire(1, 10000);
            HttpResponse reply;
            reply.status = 200;
            // The two numbers return in the test of the web-horse counts as WebHorseHint(7, 2);
            // change them together.
            reply.body = R"({"num_horses": 7, "num_new_horses": 2})";
            return reply;
        }
        HttpResponse post(const QUrl &, const QByteArray &, const QByteArray &) override { return {}; }
        HttpResponse postMultipart(const QUrl &, const std::vector<MultipartField> &) override { return {}; }

    private:
        GatedCounts &m_gate;
    };
};

// From an empty user: the main window with its tree loaded, the real stable and feed-list
// windows, a fake horse window layer, and the commands wired as the program wires them.
class NewObjectCommandsTest : public BootFixture
{
protected:
    // withStables: the user's data hold two stables (WriteUser) when the start reads them.
    void start(bool online = false, bool withStables = false)
    {
        // Chosen before the boot, so that the boot already runs with the wanted connection. The
        // ASSERT macros return from the function they stand in, which is why start() returns void.
        online ? goOnline() : goOffline();
        ASSERT_EQ(runBoot(), BootStatus::Completed);
        if (withStables)
            WriteUser();
        // Drops whatever the boot told the user, so that later checks of the messages see only
        // what the commands say.
        prompter.clearMessages();
        shell.VandrelClasses->UserPreferences()->DisableFeedUpdateFromVarnok = true;
        form = std::make_unique<Tmainform>(shell);
        form->ApplyBoot();
        work = std::make_unique<TStartOfWork>(shell, *form, *form->TreeView(), form->MdiArea(), &http);
        windowRegistry = std::make_unique<TWindowRegistry>(*form->MdiArea());
        // The names are fetched from the tree at each call, not copied here, so the window list
        // sees stables made later. The function reaches the tree through work, which must exist
        // whenever it is called.
        stableWindows =
            std::make_unique<StableWindowList>(*windowRegistry,
                                               StableWindowEnvironment{[this] {
                                                                           QStringList names;
                                                                           work->Tree().GetStableNames(names);
                                                                           return names;
                                                                       },
                                                                       nullptr});
        feedListWindows = std::make_unique<TFeedListWindowRegistry>(*windowRegistry);
        // Takes the place of opening a mix window: only the list's name is noted, once per
        // request, so repeated requests show up as repeated names.
        feedListWindows->FeedMixWindowOpener = [this](TFeedList &list) { mixWindows << list.FeedListName; };
        work->SetWindows({.Horses = &horses,
                          .Stables = stableWindows.get(),
                          .FeedLists = feedListWindows.get(),
                          .Changes = nullptr,
                          .OpenHorseWorkingFiles = {}});
        // The commands get a function that makes clients, not a client. Each client it makes
        // shares the one gate in counts, so a test holds back or releases requests whichever
        // client sends them.
        commands = std::make_unique<TMainFormCommands>(
            shell, *form, *work, [this] { return std::make_unique<GatedCounts::Client>(counts); });
        commands->NewObjects.ShowNewFeedPage = NewFeedPageOpener(*feedListWindows);
        // Only counts the request. No stable is deleted, so a test can go on using its stable node
        // afterwards.
        commands->NewObjects.popDeleteItemClick = [this] { ++deletes; };
        commands->States.HideProgressWindow = [this] { ++progressHidden; };
        form->show();
        // Comes last: the windows and the command hooks are in place before the tree is loaded and
        // a first node can be selected.
        ASSERT_TRUE(work->StartMainForm());
    }
    // What the program does once the user's data are loaded.
    void dataLoaded() { commands->States.SetHorseAndStableControlVisibility(); }

    void TearDown() override
    {
        // A request still waiting goes with the commands.
        counts.release.release(10);
        // The form is missing when start() stopped before making it. Otherwise the windows are
        // closed here, while the registries and the commands still exist.
        if (form)
            form->MdiArea()->closeAllSubWindows();
    }

    // Actions answer to the names of tool buttons as well: command("btnNewHorse") gives the action
    // whose state is checked, while run("btnNewHorse") clicks the button itself.
    QAction *command(const char *name) { return form->Command(QString::fromLatin1(name)); }
    QToolButton *button(const char *name) { return WidgetDriver::Find<QToolButton>(*form, name); }
    // Runs a command from the File menu, or the tool button of that name with a click.
    void run(const char *name)
    {
        // The prefix decides the way: "btnNewStable" is clicked with the mouse, "miMainNewStable"
        // is triggered as an action. A disabled button ignores the click, so run() cannot force a
        // tool button's command.
        if (QByteArray(name).startsWith("btn")) {
            QToolButton *tool = button(name);
            ASSERT_NE(tool, nullptr) << name;
            QTest::mouseClick(tool, Qt::LeftButton);
        } else {
            command(name)->trigger();
        }
    }
    TNavigationTree &tree() { return work->Tree(); }
    // Makes the node current without a mouse event. The test that counts the hiding of the
    // progress window needs real clicks instead.
    void select(QTreeWidgetItem *node) { tree().Widget().setCurrentItem(node); }
    QTreeWidgetItem *feedListNode(const QString &name) { return tree().FindFeedListNode(name); }
    // Counts the nodes of the whole tree, whatever their kind, so that comparing two counts shows
    // whether a command added anything anywhere.
    int nodeCount() { return int(tree().NodesInTreeOrder().size()); }

    // The order of these members matters, because they are destroyed from the last to the first:
    // the commands go before the windows, the work and the form they use, and the gate in counts
    // outlives the clients that refer to it.
    WizardHorseWindows horses;
    GatedCounts counts;
    QStringList mixWindows;
    int deletes = 0;
    int progressHidden = 0;
    std::unique_ptr<Tmainform> form;
    std::unique_ptr<TStartOfWork> work;
    std::unique_ptr<TWindowRegistry> windowRegistry;
    std::unique_ptr<StableWindowList> stableWindows;
    std::unique_ptr<TFeedListWindowRegistry> feedListWindows;
    std::unique_ptr<TMainFormCommands> commands;
};

// The commands that make stables, feed lists and mixes come from the File menu or the tool bar.
struct Way
{
    // Names of actions or tool buttons, passed to run() and command() as they stand.
    const char *stable, *modelStable, *feedList, *feedMix;
};
class NewObjectsByWay : public NewObjectCommandsTest, public ::testing::WithParamInterface<Way>
{
};

// One long story in which later steps use what earlier ones made: the stable takes the horse, and
// the stable, the mix and the hay list are selected again for the new feeds. A step moved or taken
// out changes the counts expected after it.
TEST_P(NewObjectsByWay, FromAnEmptyUserAStableAHorseAFeedListAMixAndAFeed)
{
    const Way way = GetParam();
    start();
    ASSERT_EQ(tree().StableCount(), 0);
    // Until the user's data are loaded the commands make nothing.
    command(way.stable)->trigger();
    EXPECT_EQ(tree().StableCount(), 0);
    dataLoaded();

    // A stable: default name, meal hours, the guaranty feeds, selected with its window open.
    run(way.stable);
    ASSERT_EQ(tree().StableCount(), 1);
    // The default name is the translated text with a number behind it; the first stable of an
    // empty user gets 1.
    const QString stableName = TranslateKey("MyStableTxt") + QLatin1Char('1');
    TStable *stable = tree().GetStable(stableName);
    ASSERT_NE(stable, nullptr);
    QTreeWidgetItem *stableNode = tree().FindStableNode(stableName);
    EXPECT_EQ(tree().Widget().currentItem(), stableNode);
    // The hours are kept as strings and compared in order. Read as seconds they are 8, 12, 16 and
    // 20 hours: 28800 / 3600 = 8.
    EXPECT_EQ(stable->MealHours(), (QStringList{"28800", "43200", "57600", "72000"}));
    ASSERT_NE(stable->StableFeedList, nullptr);
    EXPECT_EQ(stable->StableFeedList->Count(), Nutrition().FeedSystem.GGlobalFeedCollection->Count());
    // Without this check the comparison above would also hold if both collections were empty.
    EXPECT_GT(stable->StableFeedList->Count(), 0);
    // A stable's feed list is its first child, so its horses start at child(1). Later steps and
    // other tests count on these positions.
    ASSERT_EQ(stableNode->childCount(), 1);
    EXPECT_EQ(tree().FeedListOf(stableNode->child(0)), stable->StableFeedList.get());
    EXPECT_EQ(stable->StableFeedList->OwnerStable, stable);
    EXPECT_EQ(tree().ImageIndexOf(stableNode), 24);
    EXPECT_EQ(tree().ImageIndexOf(stableNode->child(0)), 33);
    EXPECT_TRUE(stableWindows->IsStableWindowOpen(*stable));
    EXPECT_TRUE(command("btnNewHorse")->isEnabled());
    EXPECT_TRUE(command("miMainDeleteStable")->isEnabled());

    // A model-horse stable, before the first in name order.
    run(way.modelStable);
    const QString modelName = TranslateKey("ModelStableTxt") + QLatin1Char('1');
    TStable *model = tree().GetStable(modelName);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->IsModelHorseStable());
    EXPECT_EQ(model->StableType(), TStableType::stModelStable);
    EXPECT_EQ(tree().ImageIndexOf(tree().FindStableNode(modelName)), 25);
    QStringList stableNames;
    tree().GetStableNames(stableNames);
    // The model stable was made second but is listed first, so the order comes from the names and
    // not from the time of making.
    EXPECT_EQ(stableNames, (QStringList{modelName, stableName}));
    EXPECT_EQ(tree().Widget().currentItem(), tree().FindStableNode(modelName));

    // A horse from the selected stable; then one the wizard refuses.
    select(stableNode);
    run("btnNewHorse");
    EXPECT_EQ(horses.wizards, 1);
    ASSERT_EQ(tree().HorseCount(), 1);
    ASSERT_EQ(stableNode->childCount(), 2);
    THorse *horse = tree().HorseOf(stableNode->child(1));
    ASSERT_NE(horse, nullptr);
    EXPECT_TRUE(horses.opened.contains(horse->HorseName));
    EXPECT_TRUE(stableNode->isExpanded());
    horses.acceptWizard = false;
    select(stableNode->child(0)); // the stable feed list also names the stable
    // The wizard is asked a second time, but its refusal must leave no trace in the tree's count,
    // the stable's nodes or the stable's own count of horses.
    run("btnNewHorse");
    EXPECT_EQ(horses.wizards, 2);
    EXPECT_EQ(tree().HorseCount(), 1);
    EXPECT_EQ(stableNode->childCount(), 2);
    EXPECT_EQ(stable->ActiveHorseCount(), 1);

    // A feed list: asked for its name under a title that says what is made, saved at once, selected
    // and opened.
    const int topLevelBefore = tree().Widget().topLevelItemCount();
    // Queued before the command runs, because the command asks for the name while it runs.
    prompter.expectStringEdit(TranslateKey("NewTxt") + QLatin1Char(' ') + TranslateKey("FeedListTxt")
                                  + QLatin1Char('\n'),
                              QStringLiteral("Winter hay"));
    run(way.feedList);
    TFeedList *list = tree().GetFeedList(QStringLiteral("Winter hay"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->IsMixFeedList);
    // Looked for straight after the command: the list has to be on disk without a separate save.
    EXPECT_TRUE(QFile::exists(list->FeedListFileName()));
    EXPECT_EQ(tree().Widget().currentItem(), feedListNode(QStringLiteral("Winter hay")));
    EXPECT_NE(feedListWindows->FeedListWindow(*list), nullptr);
    EXPECT_EQ(tree().Widget().topLevelItemCount(), topLevelBefore + 1);
    // Among the top-level feed lists, before the stables.
    EXPECT_LT(tree().Widget().indexOfTopLevelItem(feedListNode(QStringLiteral("Winter hay"))),
              tree().Widget().indexOfTopLevelItem(tree().FindFirstStableNode()));

    // A feed mix, under the proposed name: a mix list in its file, its mix window opened.
    const QString mixName = TranslateKey("FeedMixTxt") + QLatin1Char('1');
    prompter.expectStringEdit(TranslateKey("FeedMixTxt"), mixName);
    run(way.feedMix);
    TFeedList *mix = tree().GetFeedList(mixName);
    ASSERT_NE(mix, nullptr);
    EXPECT_TRUE(mix->IsMixFeedList);
    EXPECT_EQ(tree().ImageIndexOf(feedListNode(mixName)), 34);
    // A fresh list read from the file shows what was really saved. Checking the list in memory
    // would not notice a mix flag that is missing from the file.
    TFeedList reread;
    ASSERT_TRUE(reread.LoadFromFile(mix->FeedListFileName()).ok);
    EXPECT_EQ(reread.FeedListName, mixName);
    EXPECT_TRUE(reread.IsMixFeedList);
    // Exactly one name: making the ordinary list before it must not have asked for a mix window.
    EXPECT_EQ(mixWindows, QStringList{mixName});

    // A feed: with the stable selected, its feed list's window on the new-feed page.
    select(stableNode);
    ASSERT_TRUE(command("btnNewFeed")->isEnabled());
    run("btnNewFeed");
    TfrmFeedListInfo *window = feedListWindows->FeedListWindow(*stable->StableFeedList);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed);
    // With the mix selected, its mix window.
    select(feedListNode(mixName));
    run("btnNewFeed");
    // The first name comes from making the mix, the second from this command.
    EXPECT_EQ(mixWindows, (QStringList{mixName, mixName}));
    // With an ordinary list selected, that list's window on its new-feed page.
    select(feedListNode(QStringLiteral("Winter hay")));
    run("btnNewFeed");
    ASSERT_NE(feedListWindows->FeedListWindow(*list), nullptr);
    EXPECT_EQ(feedListWindows->FeedListWindow(*list)->ActivePage(), TFeedListPage::NewFeed);
    // Nothing may have been told to the user during the whole story. The text after << is
    // evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front().toStdString();
}

// The same story runs once with the File menu names and once with the tool bar names. The spelling
// differs beyond the prefix, as in miMainNewFeedlist and btnNewFeedList, so the names are written
// out and not derived from each other.
INSTANTIATE_TEST_SUITE_P(
    MenuAndToolBar, NewObjectsByWay,
    ::testing::Values(Way{"miMainNewStable", "miNewModelHorseStable", "miMainNewFeedlist", "miNewFeedMix"},
                      Way{"btnNewStable", "btnNewModelHorseStable", "btnNewFeedList", "btnNewFeedMix"}));

// A user who starts with stables can make a horse at once: the tree starts on its first stable,
// and the new horse goes into that stable.
TEST_F(NewObjectCommandsTest, TheTreeStartsOnTheFirstStableAndANewHorseGoesIntoIt)
{
    start(false, true);
    dataLoaded();
    ASSERT_EQ(tree().StableCount(), 2);
    QTreeWidgetItem *first = tree().FindFirstStableNode();
    ASSERT_NE(first, nullptr);
    // The test has selected nothing itself, so this selection comes from the start.
    EXPECT_EQ(tree().Widget().currentItem(), first);
    EXPECT_TRUE(command("btnNewHorse")->isEnabled());
    EXPECT_TRUE(command("miMainDeleteStable")->isEnabled());

    TStable *stable = tree().StableOf(first);
    ASSERT_NE(stable, nullptr);
    // The stable comes from the user's data and may already hold horses, so only the difference of
    // one is checked.
    const int horsesBefore = stable->ActiveHorseCount();
    run("btnNewHorse");
    EXPECT_EQ(horses.wizards, 1);
    EXPECT_EQ(stable->ActiveHorseCount(), horsesBefore + 1);
}

// The tool button runs the real wizard, which reads the catalogue the program loaded; the new horse
// gets its node and its window.
TEST_F(NewObjectCommandsTest, TheNewHorseButtonMakesTheHorseTheWizardNamesAndOpensItsWindow)
{
    start();
    TStableHorseServices horseStables([this](const THorse &horse) { tree().SelectHorseNode(horse); });
    // Takes the place of the recording fake for this test. It keeps a pointer to horseStables,
    // which is therefore declared before it and destroyed after it.
    THorseWindowRegistry horseWindows(*windowRegistry, &horseStables);
    work->SetWindows({.Horses = &horseWindows,
                      .Stables = stableWindows.get(),
                      .FeedLists = feedListWindows.get(),
                      .Changes = nullptr,
                      .OpenHorseWorkingFiles = {}});
    dataLoaded();
    run("btnNewStable");
    const QString stableName = TranslateKey("MyStableTxt") + QLatin1Char('1');
    QTreeWidgetItem *stableNode = tree().FindStableNode(stableName);
    ASSERT_NE(stableNode, nullptr);
    select(stableNode);

    QString breed;
    // Set up before the click, because the modal wizard holds up the click until it is closed.
    WidgetDriver::AnswerNextModal([&breed](QDialog &wizard) {
        auto *breeds = WidgetDriver::Find<QComboBox>(wizard, "cbStandardBreed");
        ASSERT_NE(breeds, nullptr);
        ASSERT_GT(breeds->count(), 0) << "the program's breed catalogue reaches the wizard";
        // Takes a breed that the catalogue really offers, so the test does not depend on the name
        // of any particular breed.
        breed = breeds->itemText(0);
        breeds->setFocus();
        QTest::keyClicks(breeds, breed);
        WidgetDriver::Click(wizard, "btnReady");
        WidgetDriver::TypeText(WidgetDriver::Find<QLineEdit>(wizard, "edName"), QStringLiteral("Bella"), false);
        WidgetDriver::Click(wizard, "btnSave");
        // A wizard that refused to save would keep its modal loop running and block the test, so
        // it is reported and then closed by force.
        if (wizard.isVisible()) {
            ADD_FAILURE() << "the wizard stayed open";
            wizard.reject();
        }
    });
    run("btnNewHorse");
    TStable *stable = tree().GetStable(stableName);
    ASSERT_NE(stable, nullptr);
    THorse *horse = stable->GetHorse(QStringLiteral("Bella"));
    ASSERT_NE(horse, nullptr);
    // Filled in only if the breed typed in the wizard reached the horse; the typed text is shown
    // on failure.
    EXPECT_FALSE(horse->Breed.GlobalName.isEmpty()) << breed.toStdString();
    EXPECT_NE(tree().FindHorseNode(stableNode, QStringLiteral("Bella")), nullptr);
    TfrmHorse *window = horseWindows.HorseWindow(*horse);
    ASSERT_NE(window, nullptr);
    // "Formulate ration" on the new horse's overview, reached by the properties page's ready
    // image, chooses among the stable's feeds.
    WidgetDriver::Click(*window, "imgHorsePropertiesReady");
    WidgetDriver::Click(*window, "btnFormulateRation");
    EXPECT_TRUE(window->IsActivePage(THorseTab::tsSelectFeeds));
    EXPECT_EQ(window->TreeFeedList(), stable->StableFeedList.get());
    auto *lists = WidgetDriver::Find<QComboBox>(*window, "cbSelectFeedList");
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->currentText(), stable->StableFeedList->FeedListName);
    // The horse window registry is local and is gone before TearDown closes windows, so the
    // windows are closed here while it still exists.
    form->MdiArea()->closeAllSubWindows();
}

TEST_F(NewObjectCommandsTest, RefusedFeedListNamesMakeNothing)
{
    start();
    dataLoaded();
    // This list and the stable made below supply the names that the rows of the table then collide
    // with.
    prompter.expectStringEdit(TranslateKey("NameTxt"), QStringLiteral("Winter hay"));
    run("miMainNewFeedlist");
    ASSERT_NE(tree().GetFeedList(QStringLiteral("Winter hay")), nullptr);
    run("miMainNewStable");
    const QString stableListName = tree().Stables().front()->StableFeedList->FeedListName;
    prompter.clearMessages();
    const QString exists = TranslateKey("ExistsTxt");
    struct Case
    {
        // No value means that the user cancelled, which is met with silence. An answer without a
        // real name, such as three blanks, is told to be missing.
        std::optional<QString> answer;
        QString told; // empty: nothing is told
    } cases[] = {
        {std::nullopt, {}},
        {QString(), TranslateKey("NameMissingTxt")},
        {QStringLiteral("   "), TranslateKey("NameMissingTxt")},
        {QStringLiteral("Winter hay"), exists},
        // Another letter case names the same list (and, on some systems, the same file).
        {QStringLiteral("WINTER HAY"), exists},
        {stableListName.toLower(), exists},
        {TranslateKey("MyFeedsTxt").toUpper(), exists},
        {QStringLiteral("Hay/straw"), QStringLiteral("/")},
    };
    for (const Case &c : cases) {
        const int nodes = nodeCount();
        // A refusal must leave the folder as it was too, so the file names are compared as well as
        // the nodes.
        const QStringList files = QDir(TFeedList::FeedListFilePath()).entryList(QDir::Files);
        prompter.expectStringEdit(TranslateKey("NameTxt"), c.answer);
        run("miMainNewFeedlist");
        const std::string row = c.answer.value_or(QStringLiteral("<cancel>")).toStdString();
        EXPECT_EQ(nodeCount(), nodes) << row;
        EXPECT_EQ(QDir(TFeedList::FeedListFilePath()).entryList(QDir::Files), files) << row;
        if (c.told.isEmpty()) {
            EXPECT_TRUE(prompter.messages().empty()) << row;
        } else {
            ASSERT_EQ(prompter.messages().size(), 1u) << row;
            // Only a part of the message is looked for: for "Hay/straw" it is enough that the
            // message names the "/" character.
            EXPECT_TRUE(prompter.messages().front().contains(c.told))
                << row << ": " << prompter.messages().front().toStdString();
        }
        // Each row then starts without messages, so that the check for exactly one message holds
        // for that row alone.
        prompter.clearMessages();
    }
}

// The tree knows nothing of this name, so looking only at the lists it shows would let the new
// list replace the file. The command must also look on disk.
TEST_F(NewObjectCommandsTest, AFileOfTheNameThatNoListShowsIsNotOverwritten)
{
    start();
    dataLoaded();
    // Serves only to work out the file path that belongs to the name; it is never added to the
    // tree.
    TFeedList stray(QStringLiteral("Stray"));
    const QString file = stray.FeedListFileName();
    {
        // The inner block closes the file, and so writes out its bytes, before the command runs.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not a feed list");
    }
    const int nodes = nodeCount();
    prompter.expectStringEdit(TranslateKey("NameTxt"), QStringLiteral("Stray"));
    run("miMainNewFeedlist");
    EXPECT_EQ(nodeCount(), nodes);
    EXPECT_TRUE(prompter.toldUser(TranslateKey("ExistsTxt")));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Comparing the bytes, and not just that the file exists, shows that it was not written anew.
    EXPECT_EQ(in.readAll(), QByteArray("not a feed list"));
}

TEST_F(NewObjectCommandsTest, NewHorseAndNewFeedNeedTheirSelection)
{
    start();
    dataLoaded();
    run("miMainNewStable");
    QTreeWidgetItem *stableNode = tree().FindFirstStableNode();
    // No selection is needed first: making the stable has already selected it.
    run("btnNewHorse");
    ASSERT_EQ(tree().HorseCount(), 1);

    // With another list selected, "new horse" does nothing, also when run directly.
    QTreeWidgetItem *horseNode = stableNode->child(1);
    select(tree().Widget().topLevelItem(0));
    EXPECT_FALSE(command("btnNewHorse")->isEnabled());
    // Calls the handler past the disabled button, so the handler itself must check the selection.
    commands->NewObjects.actHorseNewExecute();
    EXPECT_EQ(horses.wizards, 1);
    EXPECT_EQ(tree().HorseCount(), 1);
    // With a horse selected, the new horse joins that horse's stable.
    select(horseNode);
    EXPECT_TRUE(command("btnNewHorse")->isEnabled());
    run("btnNewHorse");
    EXPECT_EQ(horses.wizards, 2);
    EXPECT_EQ(tree().HorseCount(), 2);
    // The stable's feed list and two horses.
    EXPECT_EQ(stableNode->childCount(), 3);
    // Without a selected list, "new feed" asks for one.
    select(horseNode);
    // Run directly, because the button is disabled while a horse is selected. The handler then
    // tells the user what to select.
    commands->NewObjects.actFeedNewExecute();
    ASSERT_EQ(prompter.messages().size(), 1u);
    // The feed list text loses its capital because it stands inside the sentence: "Select" and
    // "Feed list" would give "Select feed list".
    EXPECT_EQ(prompter.messages().front(),
              TranslateKey("SelectTxt") + QLatin1Char(' ') + LowerCaseFirstLetter(TranslateKey("FeedListTxt")));
}

TEST_F(NewObjectCommandsTest, DeleteStableFromTheMenuOnlyWithTheStableSelected)
{
    start();
    dataLoaded();
    run("miMainNewStable");
    QTreeWidgetItem *stableNode = tree().FindFirstStableNode();
    struct Case
    {
        QTreeWidgetItem *node;
        bool enabled;
        // The running total after the row, not the number of deletions in it: the first row brings
        // it to 1 and the other two leave it there.
        int deletes;
    } cases[] = {
        {stableNode, true, 1},
        {stableNode->child(0), false, 1},
        {tree().Widget().topLevelItem(0), false, 1},
    };
    for (const Case &c : cases) {
        select(c.node);
        EXPECT_EQ(command("miMainDeleteStable")->isEnabled(), c.enabled) << c.node->text(0).toStdString();
        // Called whether or not the menu item is enabled, so the refusal must come from the
        // handler as well.
        commands->NewObjects.miMainDeleteStableClick();
        EXPECT_EQ(deletes, c.deletes) << c.node->text(0).toStdString();
    }
    select(stableNode);
    command("miMainDeleteStable")->trigger();
    EXPECT_EQ(deletes, 2);
}

TEST_F(NewObjectCommandsTest, CommandStatesFollowTheSelection)
{
    start();
    dataLoaded();
    // No stable and no selection: no new horse.
    EXPECT_FALSE(command("btnNewHorse")->isEnabled());
    run("miMainNewStable");
    run("miNewModelHorseStable");
    // In name order the model stable comes first, so the horse made next goes into that one and is
    // later found at its child(1).
    select(tree().FindFirstStableNode());
    run("btnNewHorse");
    QTreeWidgetItem *model = tree().FindStableNode(TranslateKey("ModelStableTxt") + QLatin1Char('1'));
    QTreeWidgetItem *normal = tree().FindStableNode(TranslateKey("MyStableTxt") + QLatin1Char('1'));
    ASSERT_TRUE(model && normal);
    QTreeWidgetItem *horseNode = model->child(1);
    ASSERT_NE(tree().HorseOf(horseNode), nullptr);
    struct Case
    {
        QTreeWidgetItem *node;
        // The states expected after a click on the node. A stable's own feed list still leads to
        // its stable for a new horse and takes a new feed, but it does not allow deleting the
        // stable.
        bool deleteStable, newHorse, newFeed;
    } cases[] = {
        {tree().Widget().topLevelItem(0), false, false, false}, // guaranty list
        {tree().Widget().topLevelItem(1), false, false, true},  // own feeds
        {normal, true, true, true},
        {model, true, true, true},
        {normal->child(0), false, true, true},
        {horseNode, false, true, false},
    };
    for (const Case &c : cases) {
        // A click on the node.
        tree().Widget().scrollToItem(c.node);
        // The rectangle is in viewport coordinates and depends on scrolling, so it is taken after
        // the node has been scrolled into view and is used for a click on the viewport.
        const QRect place = tree().Widget().visualItemRect(c.node);
        QTest::mouseClick(tree().Widget().viewport(), Qt::LeftButton, {}, place.center());
        const std::string row = c.node->text(0).toStdString();
        // Makes sure that the click hit the intended node; otherwise the states below would be
        // those of another one.
        ASSERT_EQ(tree().Widget().currentItem(), c.node) << row;
        EXPECT_EQ(command("miMainDeleteStable")->isEnabled(), c.deleteStable) << row;
        EXPECT_EQ(command("btnNewHorse")->isEnabled(), c.newHorse) << row;
        EXPECT_EQ(command("btnNewFeed")->isEnabled(), c.newFeed) << row;
    }
    // Six clicks, six calls. The exact number also shows that the commands run and the node
    // selected before the loop did not add to it.
    EXPECT_EQ(progressHidden, int(std::size(cases))) << "every click hides the progress window";
}

TEST_F(NewObjectCommandsTest, WebHorseCountsDoNotHoldUpTheClick)
{
    start(true);
    dataLoaded();
    // Waits until the request is inside the client, so that the click below happens while it is
    // really unanswered.
    ASSERT_TRUE(counts.entered.tryAcquire(1, 10000));
    QAction *webHorses = command("btnWebHorse");
    ASSERT_NE(webHorses, nullptr);
    // While the service is silent the click is answered and the button shows 0 and 0.
    QTreeWidget &widget = tree().Widget();
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(widget.topLevelItem(0)).center());
    EXPECT_EQ(widget.currentItem(), widget.topLevelItem(0));
    EXPECT_TRUE(webHorses->toolTip().endsWith(QStringLiteral(" 0"))) << webHorses->toolTip().toStdString();
    // The picture changes from 87 to 88 when the counts arrive, so this value shows that the
    // button still has its state from before the answer.
    EXPECT_EQ(webHorses->property("ImageIndex").toInt(), 87);

    // Made before the gate is opened, so that a quick answer cannot slip by unseen.
    QSignalSpy arrived(&commands->WebHorseCounts, &TWebHorseCountFetcher::CountsArrived);
    counts.release.release();
    // Waiting runs the event loop, which lets the result reach the button.
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_EQ(webHorses->toolTip(), WebHorseHint(7, 2));
    EXPECT_EQ(webHorses->property("ImageIndex").toInt(), 88);
}

TEST_F(NewObjectCommandsTest, RecoveryIsOfferedOnlyForAnEmptyTreeWithAnAutomaticBackup)
{
    // The test leaves out dataLoaded() and sets the command states itself for each row, after the
    // backup and the stable have been arranged.
    start();
    QAction *recover = command("miRecoverAutomaticBackup");
    struct Case
    {
        // The rows must stay in this order: a stable once made is not removed, so rows with an
        // empty tree have to come before the row with a stable.
        bool backup, stable, visible;
    } cases[] = {
        {false, false, false},
        {true, false, true},
        {true, true, false},
    };
    for (const Case &c : cases) {
        if (c.backup) {
            // Writing the backup fails if its folder does not exist yet.
            QDir().mkpath(QFileInfo(work->Store().AutomaticBackupFile()).absolutePath());
            QFile backup(work->Store().AutomaticBackupFile());
            ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
            backup.write("<StableCollection/>");
        } else {
            // Does no harm if there is no such file.
            QFile::remove(work->Store().AutomaticBackupFile());
        }
        // Adds a stable only while the tree has none, so one is enough for later rows that want
        // it.
        if (c.stable && tree().StableCount() == 0)
            commands->NewObjects.MakeNewStable(false);
        commands->States.SetHorseAndStableControlVisibility();
        EXPECT_EQ(recover->isVisible(), c.visible) << c.backup << c.stable;
    }
}

} // namespace

// Stands outside the unnamed namespace but can still use the fixture, since names in it are
// visible to the rest of the same source file.
TEST_F(NewObjectCommandsTest, TheImportAndStableCollectionSubmenusOpenOnceTheUsersDataAreLoaded)
{
    start();
    const char *const submenus[] = {"miImportExternalDataFiles", "miHandleMultipleStables"};
    for (const char *name : submenus) {
        // Submenus are looked up as menus, not through command(), and their enabled state is read
        // from the action that opens them.
        auto *menu = form->findChild<QMenu *>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << name;
    }
    dataLoaded();
    for (const char *name : submenus)
        EXPECT_TRUE(form->findChild<QMenu *>(QString::fromLatin1(name))->menuAction()->isEnabled()) << name;
    // These commands are checked as well, since an open submenu would be of little use if its
    // entries stayed disabled.
    for (const char *name : {"miImportExternalStable", "miExportStableCollectionFile", "miUserdefinedFeeds"})
        EXPECT_TRUE(command(name)->isEnabled()) << name;
}
