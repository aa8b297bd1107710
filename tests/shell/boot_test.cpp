/*
 * Runs the start of the program against temporary folders and a fake web service, and checks the
 * steps taken, the state left behind, the files on disk and the messages told to the user. The
 * on-line tests replace single replies of the resource host; the off-line tests prepare local
 * files or a failing service before the boot. Most tests use the fixture's one boot object, while
 * tests that start the program repeatedly make a fresh context and shell on the same environment,
 * so files left by one start are met by the next. Log lines are caught through a global pointer
 * that a test sets and clears.
 */
#include "boot_fixture.h"

#include "foundation/language_organizer.h"
#include "foundation/loaded_http_client.h"
#include "foundation/shared_data_seed.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/web_service_urls.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/requirement_system.h"
#include "shell/user_account.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include "support/shipped_translation.h"

namespace {
// The eleven steps both kinds of start take first, in the order StepsTaken() reports them. Begin()
// takes the first five and CompleteForWindows() the rest, so a step moved across that border also
// changes the tests that cut this list with mid(0, 5) and mid(5, 1).
const QStringList StepsBeforeResources{
    "ReadRootFolderOverride",        "SetStartCountry",        "CheckServerOnline",  "CreateDataFolders",
    "CopyDefaultDataToOverrideRoot", "InitializeTranslations", "SetActiveCountry",   "CreateVandrelClasses",
    "InitializeServerChoice",        "SetRootFolder",          "InitializeContacts",
};
// The eight steps that read the reference data, the same on line and off line.
// BootT3Requirementsystem has to stay last: the test of a failed load expects it as the final step
// taken.
const QStringList StepsAfterResources{
    "InitializeNutrientOrganizer", "InitializeVandrelUtilitiesObject", "InitializeTranslationFeatures",
    "InitializeEPFeatures",        "SetGuarantyFeedListName",          "LoadLocalEnumTranslations",
    "LoadRequirementRuleList",     "BootT3Requirementsystem",
};

// A file that cannot be opened reads as empty bytes, just as an empty file does; a test that must
// tell the two apart has to check that the file exists.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fixture(const QString &relative)
{
    return readFile(QDir(QStringLiteral(VANDREL_FIXTURES_DIR)).filePath(relative));
}

// Reads the program-wide set rather than the one of a given shell, and gives an empty name when no
// set is active.
QString activeSetName()
{
    const THorseRequirement *set = TProgramState::ActiveRequirementSet();
    return set ? set->RequirementSystemName() : QString();
}

// The lines of the start-up log while a test runs.
QStringList *CapturedStartupLines = nullptr;
// Qt takes a plain function as message handler, which cannot capture a test's list; the list is
// reached through CapturedStartupLines instead. While that pointer is null the lines are dropped.
void CaptureStartupLine(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // The category may be null, so it is tested before it is compared; the QByteArray makes the
    // comparison one of text, not of pointers.
    if (CapturedStartupLines && context.category && QByteArray(context.category) == "vandrel.startup")
        *CapturedStartupLines << text;
}

// The catalogue as the file's lines, to compare two catalogues whole.
QStringList catalogueLines(const T3RequirementSystem &catalogue)
{
    // AsXML() writes into the list it is given, starting at indent 0, so two catalogues with the
    // same content give equal lists.
    QStringList lines;
    catalogue.AsXML(lines, 0);
    return lines;
}

// The catalogue a fresh load of the file holds.
QStringList catalogueLinesOfFile(const QString &fileName)
{
    // The load is checked here as well, so that a file that does not load fails the test by itself
    // and not just through a difference in the lines.
    T3RequirementSystem loaded;
    EXPECT_TRUE(loaded.LoadFromXMLFile(fileName).ok);
    return catalogueLines(loaded);
}

// Counts messages, not occurrences: a message that holds the part twice counts once. Tests compare
// the result with 1 to show that the user was told, and told no more than once.
int messagesContaining(const ScriptedPrompter &prompter, const QString &part)
{
    int count = 0;
    for (const QString &message : prompter.messages())
        count += message.contains(part) ? 1 : 0;
    return count;
}
} // namespace

class OnlineBoot : public BootFixture
{
protected:
    // The breed list is served from the test fixtures, which hold the breeds in JSON. Tests that
    // want a damaged list replace this reply before they run the boot.
    OnlineBoot()
    {
        goOnline();
        serveGeneral(QStringLiteral("breeds.json"), FakeReply::withBody(fixture(QStringLiteral("horses/breeds.json"))));
    }
};

TEST_F(OnlineBoot, TakesEveryStepInOrderAndSetsTheProgramWideValues)
{
    // The reply has a space before it, a decimal comma and a line end after it. The checks below
    // expect the text without the blanks but with its comma, "3,40".
    serveGeneral(QStringLiteral("vandrelversion3.txt"), FakeReply::withBody(" 3,40\r\n"));
    // One download arrives cut short: the copy on this computer stays and the user is told once.
    serveGeneral(QStringLiteral("VandrelT3Requirements.xml"),
                 FakeReply::truncated(shippedFile(QStringLiteral("VandrelT3Requirements.xml")).left(4000)));
    // The comment added at the end changes no content but makes the served file differ from the
    // shipped one. It is 16 bytes long with its line end, which is why the check below compares
    // the last 16 bytes.
    const QByteArray servedEnums = shippedFile(QStringLiteral("EnumTranslations.xml")) + "<!-- served -->\n";
    serveGeneral(QStringLiteral("EnumTranslations.xml"), FakeReply::withBody(servedEnums, "text/xml"));

    ASSERT_EQ(runBoot(), BootStatus::Completed);

    // These six steps stand where an off-line start takes the single step BootOfflineResources.
    // The download cut short does not take its step out of the list: the step counts as taken
    // although its file was refused.
    const QStringList online{"BootOnlineResources",      "LoadBreeds",
                             "ShowNewVersionNotice",     "UpdateBrandList",
                             "DownloadEnumTranslations", "DownloadRequirementSystemFile"};
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources + online + StepsAfterResources);
    const TProgramState &state = shell.State;
    EXPECT_TRUE(state.IsOnline);
    EXPECT_EQ(state.StartCountry, 44);
    EXPECT_EQ(TProgramState::ServerIndex(), 0);
    EXPECT_EQ(state.GuarantyListName, QStringLiteral("UK Ireland Guaranty Feeds"));
    EXPECT_EQ(activeSetName(), QStringLiteral("NRC-Safety"));
    EXPECT_TRUE(state.NewVersionAvailable);
    EXPECT_EQ(state.NewVersionText, QStringLiteral("3,40"));

    // The on-line test asked the brand list before anything else.
    ASSERT_FALSE(web.requests().empty());
    EXPECT_EQ(web.requests().front().path, QStringLiteral("feedcompany/brandlist/"));
    // The breeds came from the resource host, the texts from its JSON file.
    EXPECT_TRUE(shell.VandrelClasses->Breeds->HasBreed(QStringLiteral("Fjord Horse")));
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("File"));
    // The good download replaced the local file; the cut one did not.
    EXPECT_EQ(readFile(resourcesFile(QStringLiteral("EnumTranslations.xml"))).right(16),
              QByteArray("<!-- served -->\n"));
    // The shipped file is what the first start put into the resources folder, so equality with it
    // shows that the 4000 bytes that did arrive were not written over it.
    EXPECT_EQ(readFile(resourcesFile(QStringLiteral("VandrelT3Requirements.xml"))),
              shippedFile(QStringLiteral("VandrelT3Requirements.xml")));
    EXPECT_NE(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
    // Together the two counts say that the cut download gave the one message of the whole boot,
    // and that this message names the file.
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("VandrelT3Requirements.xml")), 1);
}

TEST_F(OnlineBoot, TheOnLineTestAnswersWhileTheCallerWorksBetweenTheTwoHalves)
{
    // The reply comes after 1500 ms and Begin() has to return in under 1000 ms. The 500 ms between
    // them leave room for a slow machine, while a Begin() that waited for the reply would take at
    // least 1500 ms and fail.
    constexpr int answerMs = 1500;
    web.serve(QStringLiteral("feedcompany/brandlist/"), FakeReply::delayed(answerMs, "<BrandList/>"));
    QElapsedTimer timer;
    timer.start();
    boot().Begin();
    EXPECT_LT(timer.elapsed(), answerMs - 500) << "the first half does not wait for the server";
    // CheckServerOnline is among the five steps although no answer has come yet: the step starts
    // the question, and its result is used in the second half.
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources.mid(0, 5));

    ASSERT_EQ(boot().Complete(), BootStatus::Completed);
    EXPECT_TRUE(shell.State.IsOnline);
    // The sixth step is the first that Complete() takes, so nothing was taken twice or left out
    // between the halves.
    EXPECT_EQ(boot().StepsTaken().mid(5, 1), QStringList{"InitializeTranslations"});
    ASSERT_FALSE(web.requests().empty());
    EXPECT_EQ(web.requests().front().path, QStringLiteral("feedcompany/brandlist/"));
}

// The program shows its windows between the two parts of Complete(): the first ends with what the
// windows show, the resource host's newer version among it; the second reads the reference data.
// Together they take the steps of Run() in its order.
TEST_F(OnlineBoot, KnowsANewerVersionBeforeItReadsTheReferenceData)
{
    serveGeneral(QStringLiteral("vandrelversion3.txt"), FakeReply::withBody("3,40"));
    const QStringList online{"BootOnlineResources",      "LoadBreeds",
                             "ShowNewVersionNotice",     "UpdateBrandList",
                             "DownloadEnumTranslations", "DownloadRequirementSystemFile"};
    boot().Begin();
    boot().CompleteForWindows();
    // All the downloads belong to the first part. On line, the border between the parts lies after
    // DownloadRequirementSystemFile.
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources + online);
    EXPECT_TRUE(shell.State.NewVersionAvailable);
    // The requirement file is on disk by now but has not been read: that is the work of
    // BootT3Requirementsystem, the last step of the second part.
    EXPECT_EQ(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);

    ASSERT_EQ(boot().CompleteReferenceData(), BootStatus::Completed);
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources + online + StepsAfterResources);
    EXPECT_NE(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
}

// Each case replaces one reply and calls just the download step it concerns. A refused file must
// leave the local copy as it was, byte for byte, and give one message with the file's name.
TEST_F(OnlineBoot, RefusesADownloadThatIsNotAReadableFile)
{
    const QByteArray requirements = shippedFile(QStringLiteral("VandrelT3Requirements.xml"));
    const QByteArray enums = shippedFile(QStringLiteral("EnumTranslations.xml"));
    struct Case
    {
        const char *file;
        FakeReply reply;
    };
    // The replies fail in different ways: a page without the expected content, a file that carries
    // its marker but stops halfway, an error status whose body holds the marker, a wrong root
    // element with the marker as text, a broken transfer and a reply that is not proper HTTP.
    // Finding the marker is therefore not enough to accept a file.
    const Case cases[] = {
        {"VandrelT3Requirements.xml", FakeReply::withBody("<html>Service unavailable</html>")},
        // The marker is there, but the text ends in the middle (a complete reply of a cut file).
        {"VandrelT3Requirements.xml", FakeReply::withBody(requirements.left(requirements.size() / 2))},
        {"VandrelT3Requirements.xml", FakeReply::withStatus(500, "VandrelT3Requirements")},
        {"EnumTranslations.xml", FakeReply::withBody("<Other>EnumTranslations</Other>")},
        {"EnumTranslations.xml", FakeReply::truncated(enums)},
        {"EnumTranslations.xml", FakeReply::garbage()},
    };
    // A whole boot with good replies comes first, so that there is a local copy for each case to
    // keep and the texts for the messages are loaded.
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        const QByteArray before = readFile(resourcesFile(file));
        serveGeneral(file, c.reply);
        // Messages of the boot and of earlier cases must not count towards the one message
        // expected below.
        prompter.clearMessages();
        if (file == QStringLiteral("EnumTranslations.xml"))
            boot().DownloadEnumTranslations();
        else
            boot().DownloadRequirementSystemFile();
        EXPECT_EQ(readFile(resourcesFile(file)), before);
        EXPECT_EQ(prompter.messages().size(), 1u);
        EXPECT_EQ(messagesContaining(prompter, file), 1);
        serveGeneral(file, FakeReply::withBody(shippedFile(file), "text/xml"));
    }
}

TEST_F(OnlineBoot, FallsBackToTheXmlTextsWhenTheJsonTextsAreNoObject)
{
    // An empty body, a JSON array and a missing file: in none of them is there a JSON object to
    // read the texts from.
    for (const FakeReply &json :
         {FakeReply::withBody(""), FakeReply::withBody("[\"44\"]"), FakeReply::withStatus(404)}) {
        serveGeneral(QStringLiteral("TranslationOrganizer.json"), json);
        // The data root is shared by the three rounds. Without this removal the XML file of an
        // earlier round would still be there, and the check below could pass with no new download.
        QFile::remove(dataRootFile(QStringLiteral("Temp/TranslationOrganizer.xml")));
        // The round boots with its own context and shell instead of the fixture's boot(), which
        // would hand back the same boot object each time.
        AppContext freshContext;
        TShellContext fresh;
        ASSERT_EQ(TBoot(freshContext, fresh, environment).Run(), BootStatus::Completed);
        EXPECT_TRUE(
            readFile(dataRootFile(QStringLiteral("Temp/TranslationOrganizer.xml"))).contains("LanguageOrganizer"));
        EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("File"));
    }
}

TEST_F(OnlineBoot, KeepsTheShippedBreedsWhenTheBreedListIsDamaged)
{
    // The list breaks off inside a name, so a reader that took what it could get might add a breed
    // called "Fjo". The checks below expect the shipped breeds, no such entry, and one message
    // about the file.
    serveGeneral(QStringLiteral("breeds.json"), FakeReply::withBody("{\"breeds\": [ {\"name\": \"Fjo"));
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_GT(shell.VandrelClasses->Breeds->Count(), 0);
    EXPECT_FALSE(shell.VandrelClasses->Breeds->HasBreed(QStringLiteral("Fjo")));
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("breeds.json")), 1);
}

TEST_F(OnlineBoot, ReadsTheProgramVersionOfTheResourceHost)
{
    struct Case
    {
        FakeReply reply;
        bool newer;
        int messages;
    };
    // 3.40 and 3,40 count as newer, 3.33 and 3.2 do not. Text that is no number, zero, a negative
    // number, a huge one, INF and NaN are not newer and stay silent, as does a missing file; only
    // the broken reply is told to the user. The order matters too: 3.33 comes after 3.40 and 1e308
    // after 3,40, so a state left over from the newer version would fail the next case.
    const Case cases[] = {
        {FakeReply::withBody("3.40"), true, 0},   {FakeReply::withBody("3.33"), false, 0},
        {FakeReply::withBody("3.2"), false, 0},   {FakeReply::withBody("not a number"), false, 0},
        {FakeReply::withBody("0"), false, 0},     {FakeReply::withStatus(404), false, 0},
        {FakeReply::garbage(), false, 1},         {FakeReply::withBody("3,40"), true, 0},
        {FakeReply::withBody("1e308"), false, 0}, {FakeReply::withBody("INF"), false, 0},
        {FakeReply::withBody("NaN"), false, 0},   {FakeReply::withBody("-4"), false, 0},
    };
    // No boot is run here: the data folders are made and the version check is called by itself,
    // once for each case.
    boot().CreateDataFolders();
    for (const Case &c : cases) {
        serveGeneral(QStringLiteral("vandrelversion3.txt"), c.reply);
        prompter.clearMessages();
        EXPECT_EQ(boot().CheckProgramVersion(), c.newer);
        EXPECT_EQ(shell.State.NewVersionAvailable, c.newer);
        // The text is set exactly when the version is newer. The step has to clear it as well as
        // the flag when a later check finds nothing newer.
        EXPECT_EQ(shell.State.NewVersionText.isEmpty(), !c.newer);
        EXPECT_EQ(int(prompter.messages().size()), c.messages);
    }
}

class OfflineBoot : public BootFixture
{
protected:
    // The addresses point at an unused port from the start. Tests that need a service that answers
    // wrongly or late call goOnline() themselves and then replace the brand-list reply.
    OfflineBoot() { goOffline(); }
};

TEST_F(OfflineBoot, CompletesFromLocalFilesWithOneMessage)
{
    ASSERT_EQ(runBoot(), BootStatus::Completed);

    // One step, BootOfflineResources, takes the place of the six on-line steps; the steps before
    // and after it are the same.
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources + QStringList{"BootOfflineResources"} + StepsAfterResources);
    EXPECT_FALSE(shell.State.IsOnline);
    EXPECT_EQ(shell.State.StartCountry, 44);
    EXPECT_EQ(TProgramState::ServerIndex(), 0);
    EXPECT_EQ(shell.State.GuarantyListName, QStringLiteral("UK Ireland Guaranty Feeds"));
    EXPECT_EQ(activeSetName(), QStringLiteral("NRC-Safety"));
    EXPECT_FALSE(shell.State.NewVersionAvailable);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages().front().startsWith(QStringLiteral("No Internet connection available")));
    // Breeds, brands, texts and the requirement system come from the shipped files.
    EXPECT_GT(shell.VandrelClasses->Breeds->Count(), 0);
    EXPECT_GT(Nutrition().GBrands.Count(), 0);
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("File"));
    EXPECT_NE(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
    // Compares the catalogue in memory with a fresh load of the local file, line by line, so a
    // catalogue that was only partly read does not pass because it has an active requirement.
    EXPECT_EQ(catalogueLines(Nutrition().RequirementSystem),
              catalogueLinesOfFile(resourcesFile(QStringLiteral("VandrelT3Requirements.xml"))));
    EXPECT_EQ(shell.TranslationChoices.first(), QStringLiteral("United Kingdom"));
    EXPECT_EQ(shell.TranslationChoiceIndex, 0);
    EXPECT_EQ(shell.EPChoices.first(), QStringLiteral("United Kingdom"));
    // The start country's entry is put at the head of the list. Leaving out that first entry, the
    // search shows that the name does not appear a second time further down.
    EXPECT_FALSE(shell.EPChoices.mid(1).contains(QStringLiteral("United Kingdom")));
    // Every data folder exists.
    for (const char *folder : {"Save/UserData", "Save/UserReports", "Save/Feeds/44", "UserDataBackup/Automatic", "Temp",
                               "Save/My feed analyses"})
        EXPECT_TRUE(QFileInfo(dataRootFile(QString::fromLatin1(folder))).isDir()) << folder;
}

// Off line the reference files on this computer are copied and read in the second part, after the
// windows are shown; the message that the program is off line comes with them.
TEST_F(OfflineBoot, ReadsTheReferenceFilesAfterTheWindowsAreShown)
{
    boot().Begin();
    boot().CompleteForWindows();
    // Off line the first part ends after the eleven common steps, since BootOfflineResources
    // belongs to the second part. On line the downloads are still part of the first.
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources);
    // The breeds object already exists, made by CreateVandrelClasses, but it is empty until the
    // local files are read. Code that runs between the parts must be ready for an empty list.
    EXPECT_EQ(shell.VandrelClasses->Breeds->Count(), 0);
    EXPECT_TRUE(prompter.messages().empty());
    // A first start copies the reference files into the resources folder only now; the texts and
    // the window's pictures came from the shipped copy.
    EXPECT_FALSE(QFileInfo::exists(resourcesFile(QStringLiteral("Breeds.xml"))));
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("File"));
    // SharedDataFile() gives the shipped picture as long as the resources folder has none, and the
    // copied one after the second part. Both sides go through cleanPath() so that a different
    // spelling of the same path does not fail the check.
    EXPECT_EQ(QDir::cleanPath(SharedDataFile(QStringLiteral("icons/help.svg"))),
              QDir::cleanPath(QStringLiteral(VANDREL_RESOURCES_DIR "/icons/help.svg")));

    ASSERT_EQ(boot().CompleteReferenceData(), BootStatus::Completed);
    EXPECT_EQ(boot().StepsTaken(), StepsBeforeResources + QStringList{"BootOfflineResources"} + StepsAfterResources);
    EXPECT_EQ(readFile(resourcesFile(QStringLiteral("Breeds.xml"))), shippedFile(QStringLiteral("Breeds.xml")));
    EXPECT_EQ(QDir::cleanPath(SharedDataFile(QStringLiteral("icons/help.svg"))),
              QDir::cleanPath(resourcesFile(QStringLiteral("icons/help.svg"))));
    EXPECT_GT(shell.VandrelClasses->Breeds->Count(), 0);
    EXPECT_NE(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
    EXPECT_EQ(prompter.messages().size(), 1u);
}

// The program turns its event loop between the steps that read the reference data: each turn comes
// after one step has ended and before the next begins, and none after the boot.
TEST_F(OfflineBoot, RunsWhatTheCallerGivesBeforeEachStepOfTheReferenceData)
{
    boot().Begin();
    boot().CompleteForWindows();
    QList<QStringList> stepsAtEachTurn;
    // The callback notes the steps taken so far at each turn, which gives one list per turn to
    // compare below.
    ASSERT_EQ(boot().CompleteReferenceData([this, &stepsAtEachTurn] { stepsAtEachTurn << boot().StepsTaken(); }),
              BootStatus::Completed);

    const QStringList referenceSteps = QStringList{"BootOfflineResources"} + StepsAfterResources;
    // Nine steps, so nine turns: BootOfflineResources and the eight after it. A turn after the
    // last step would make it ten.
    ASSERT_EQ(stepsAtEachTurn.size(), referenceSteps.size());
    // The turn before step n sees the n steps that have ended and not the one about to begin. Turn
    // 0 sees only the eleven first steps, turn 8 sees nineteen, with BootT3Requirementsystem still
    // to come.
    for (qsizetype turn = 0; turn < referenceSteps.size(); ++turn)
        EXPECT_EQ(stepsAtEachTurn[turn], StepsBeforeResources + referenceSteps.mid(0, turn)) << turn;
    // A step taken after the boot runs without it.
    boot().BootT3Requirementsystem();
    // CompleteReferenceData() must let go of the callback when it ends, since it refers to a list
    // that lives in the caller.
    EXPECT_EQ(stepsAtEachTurn.size(), referenceSteps.size());
}

TEST_F(OfflineBoot, AServerErrorStatusIsNamedInTheOneMessage)
{
    // goOnline() serves a good brand list at this path, so it has to run before the 503 reply is
    // set; the other way round the good reply would win.
    goOnline();
    web.serve(QStringLiteral("feedcompany/brandlist/"), FakeReply::withStatus(503));
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_FALSE(shell.State.IsOnline);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages().front().contains(QStringLiteral("Error returned from Vandrel server")));
    EXPECT_TRUE(prompter.messages().front().contains(QStringLiteral("= 503")));
    // Once the first request has failed, none of the general/ files is asked for.
    EXPECT_EQ(web.requestCount(QStringLiteral("general/")), 0);
}

// A program whose network part is missing starts off line with one message that says so, not that
// the Internet connection is missing.
TEST_F(OfflineBoot, AMissingNetworkPartIsToldOnceAndTheProgramStartsOffLine)
{
    // The shipped texts are loaded before the boot so that the message is told in words, not as a
    // text key, and its beginning can be compared.
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    // The service itself can be reached, so the missing library is the one reason for being off
    // line here.
    goOnline();
    LoadedHttpClient missingClient(5000, {root.filePath(QStringLiteral("no such folder/libvandrel_network.so"))});
    // Has to be set before the first call of boot(), which runBoot() makes, because that call
    // hands the environment to the boot.
    environment.http = &missingClient;
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_FALSE(shell.State.IsOnline);
    ASSERT_EQ(prompter.messages().size(), 1u);
    const QString message = prompter.messages().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The web functions of the program are not available")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("no such folder/libvandrel_network.so"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("No Internet connection"))) << message.toStdString();
    // No request reached the service, not even the brand-list question of the on-line test.
    EXPECT_TRUE(web.requests().empty());
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("File"));
}

TEST_F(OfflineBoot, AServiceThatDoesNotAnswerInTimeCountsAsOffLine)
{
    ASSERT_TRUE(UseShippedTranslation(context));
    goOnline();
    // The service takes the request and does not answer it, so only the client's own time-out can
    // end the wait.
    web.serve(QStringLiteral("feedcompany/brandlist/"), FakeReply::hanging());
    // The time-out bounds the wait for the one unanswered request, not the boot's other steps,
    // which may take as long as the machine needs. The client tells its failures in the user's words,
    // as the program's own does.
    NetworkHttpClient translated{300, TranslatedHttpFailureTexts()};
    environment.http = &translated;
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_FALSE(shell.State.IsOnline);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages().front().startsWith(QStringLiteral("No Internet connection available")));
    // Off line for want of an answer, not for a refused or broken connection.
    EXPECT_TRUE(prompter.messages().front().contains(QStringLiteral("within 300 ms")))
        << prompter.messages().front().toStdString();
    // The boot does not try the other files after the time-out; each of them could cost another
    // wait.
    EXPECT_EQ(web.requestCount(QStringLiteral("general/")), 0);
    EXPECT_NE(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
}

// Writes an account file before each start and checks which country, feed list and user the boot
// takes from it.
TEST_F(OfflineBoot, TakesTheStartCountryFromTheAccount)
{
    struct Case
    {
        int userID;
        int country;
        int startCountry;
        const char *guarantyList;
    };
    // Country 47 is kept and has a list of its own; 353 starts as 44 with the list of 44; 36 is
    // kept but gets the general list name. With user ID 0 the country 47 in the file is passed
    // over and the start country is 44.
    const Case cases[] = {
        {17, 47, 47, "Norgeslisten"},
        {17, 353, 44, "UK Ireland Guaranty Feeds"},
        {17, 36, 36, "Guaranty Feeds"},
        {0, 47, 44, "UK Ireland Guaranty Feeds"}, // no account: the system's language
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.country);
        TUserAccount account;
        account.UserID = c.userID;
        account.UserName = QStringLiteral("Åse");
        account.Country = c.country;
        // The boot makes this folder itself, but the account file has to be there before it
        // starts. mkpath() also succeeds when the folder exists, as it does from the second round
        // on.
        ASSERT_TRUE(QDir().mkpath(dataRootFile(QStringLiteral("Save/UserData"))));
        ASSERT_TRUE(SaveUserAccount(account, dataRootFile(QStringLiteral("Save/UserData"))));
        AppContext freshContext;
        TShellContext fresh;
        ASSERT_EQ(TBoot(freshContext, fresh, environment).Run(), BootStatus::Completed);
        EXPECT_EQ(fresh.State.StartCountry, c.startCountry);
        EXPECT_EQ(fresh.State.GuarantyListName, QString::fromUtf8(c.guarantyList));
        EXPECT_EQ(fresh.State.webServiceUserID(), c.userID);
        // The name is expected in the last case too: user ID 0 keeps the country from being used,
        // not the name. Its first letter is outside ASCII, so the check also covers the encoding
        // of the account file.
        EXPECT_EQ(fresh.State.webServiceUserName(), QStringLiteral("Åse"));
    }
}

TEST_F(OfflineBoot, TakesTheServerChoiceFromTheUserPreferences)
{
    struct Case
    {
        QString root;
        int serverIndex;
        int urlClass;
    };
    // The development, cloud and production addresses are known by comparison with the
    // environment. An unknown address gets index 0, as production does, and only its class, 3
    // against 1, tells them apart. The production address here is the one goOffline() set, as the
    // fixture's constructor ran before this table was made.
    const Case cases[] = {
        {environment.webService.DevelopmentServerURL, 1, 0},
        {environment.webService.CloudServerURL, 2, 2},
        {QStringLiteral("https://elsewhere.test/"), 0, 3},
        {environment.webService.ProductionServerURL, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.root.toStdString());
        TUserPreferences preferences;
        // The defaults fill the other preferences, so the saved file differs from a default one in
        // the server address alone.
        preferences.InitializeDefault();
        preferences.ServerRootURL = c.root;
        ASSERT_TRUE(QDir().mkpath(dataRootFile(QStringLiteral("Save/UserData"))));
        ASSERT_TRUE(preferences.SaveToXMLFile(dataRootFile(QStringLiteral("Save/UserData/UserPreferences.xml"))));
        AppContext freshContext;
        TShellContext fresh;
        ASSERT_EQ(TBoot(freshContext, fresh, environment).Run(), BootStatus::Completed);
        EXPECT_EQ(TProgramState::ServerIndex(), c.serverIndex);
        EXPECT_EQ(TProgramState::ServerURLClass(), c.urlClass);
        // The address is kept as the user saved it, even when it is none of the known ones.
        EXPECT_EQ(TProgramState::ServerRootURL(), c.root);
    }
}

TEST_F(OfflineBoot, ADamagedRequirementFileIsReplacedByTheShippedCopy)
{
    const QString damaged = resourcesFile(QStringLiteral("VandrelT3Requirements.xml"));
    // The cut file lies in the resources folder before the first start. The boot must not take it
    // for a good copy just because it exists.
    root.write(QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/VandrelT3Requirements.xml"),
               shippedFile(QStringLiteral("VandrelT3Requirements.xml")).left(3000));

    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_EQ(readFile(damaged), shippedFile(QStringLiteral("VandrelT3Requirements.xml")));
    EXPECT_NE(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
    // After the repair the file on disk and the catalogue in memory have to agree: the boot reads
    // the shipped copy it has put in place, not the 3000 bytes found before.
    EXPECT_EQ(catalogueLines(Nutrition().RequirementSystem), catalogueLinesOfFile(damaged));
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("replaced by the copy that came with the program")), 1);
}

TEST_F(OfflineBoot, EndsWithItsMessageWhenTheRequirementFileCannotBeLoaded)
{
    // Both the working copy and the program's own copy are damaged; the program's texts are there.
    const QByteArray cut = shippedFile(QStringLiteral("VandrelT3Requirements.xml")).left(3000);
    root.write(QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/VandrelT3Requirements.xml"), cut);
    // The damaged "installed" copy is written below the temporary folder, and the environment is
    // then pointed there, so the source tree's own files stay as they are.
    root.write(QStringLiteral("installed/resources/VandrelT3Requirements.xml"), cut);
    root.write(QStringLiteral("installed/resources/TranslationOrganizer.xml"),
               shippedFile(QStringLiteral("TranslationOrganizer.xml")));
    environment.folders.InstalledResourcesFolder = root.filePath(QStringLiteral("installed/resources"));

    EXPECT_EQ(runBoot(), BootStatus::RequirementSystemFailed);
    // A step that fails is still listed as taken, and nothing comes after it.
    EXPECT_EQ(boot().StepsTaken().last(), QStringLiteral("BootT3Requirementsystem"));
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("Error booting Requirementsystem")), 1);
    // The closing message has to be the last one told, so no later message may follow it.
    EXPECT_TRUE(prompter.messages().back().endsWith(QStringLiteral("Program closes"))) << prompter.messages().back().toStdString();
}

TEST_F(OfflineBoot, AnUnreadableRequirementRuleListIsOneStartUpLogLineAMissingOneNoneAndTheBootGoesOn)
{
    QStringList lines;
    // The list is set before the handler is installed, so no start-up line is lost between the
    // two.
    CapturedStartupLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureStartupLine);
    // No copy ships with the program: the boot meets no file, which is no fault.
    EXPECT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_TRUE(boot().StepsTaken().contains(QStringLiteral("LoadRequirementRuleList")));
    EXPECT_EQ(lines.filter(QStringLiteral("Requirement-rule list")).size(), 0) << lines.join('\n').toStdString();
    // A missing list leaves the rules empty, and the message count below shows that the user is
    // not told about it.
    EXPECT_EQ(shell.RequirementRules.AntallBehovsobjekter(), 0);
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("behovsliste")), 0);

    const struct
    {
        const char *name;
        QByteArray file;
        int logLines;
        bool rulesRead;
    } cases[] = {
        {"unreadable", QByteArray("object Nonsense: TSomethingElse\r\n  end\r\n"), 1, false},
        {"readable", fixture(QStringLiteral("horses/behovsliste_sample.txt")), 0, true},
    };
    // The boot is over; each round writes the file and takes this single step again. The lines are
    // cleared first, so the count is that of the round alone.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        root.write(QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/behovsliste.txt"), c.file);
        boot().LoadRequirementRuleList();
        EXPECT_EQ(lines.filter(QStringLiteral("Requirement-rule list")).size(), c.logLines);
        // The unreadable file leaves no rules at all, not a part of them; the sample file gives at
        // least one.
        EXPECT_EQ(shell.RequirementRules.AntallBehovsobjekter() > 0, c.rulesRead);
    }
    // The handler and the pointer are both put back, because the pointer refers to a list local to
    // this test and later tests would otherwise write to it.
    qInstallMessageHandler(previous);
    CapturedStartupLines = nullptr;
    // Covers the boot and both rounds: an unreadable rule list goes to the log and not to the
    // user.
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("behovsliste")), 0);
}

TEST_F(OfflineBoot, ReportsAMissingTranslationFileAndShowsKeys)
{
    // With neither a service nor an installed folder there is no file to take the texts from, so
    // TranslateText() gives back the key it was asked for.
    environment.folders.InstalledResourcesFolder = root.filePath(QStringLiteral("no such folder"));
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_EQ(messagesContaining(prompter, QStringLiteral("Translation file not found")), 1);
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("FileTxt"));
    // The boot still completes, but without an active requirement set. A requirement file that is
    // missing is thus treated differently from one that is there and damaged, which ends the
    // program.
    EXPECT_EQ(TProgramState::ActiveRequirementSet(), nullptr);
}

TEST_F(OfflineBoot, LoadsTheTestTranslationFileFirst)
{
    const QString testFile = dataRootFile(QStringLiteral("Temp/TestTranslationOrganizer.xml"));
    // The Temp folder is normally made by the boot, and the file must be there before it runs.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(testFile).absolutePath()));
    QFile file(testFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds one text for country 44, with a value that differs from the shipped "File",
    // so the check below can tell which of the two files was read.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LanguageOrganizer><Language><Country>44</Country>"
               "<LanguageTranslation><Name Key=\"FileTxt\" Value=\"VGVzdCBmaWxl\"/></LanguageTranslation>"
               "</Language></LanguageOrganizer>\n");
    // Closing writes out what is still buffered, so that the boot reads the whole file.
    file.close();
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("Test file"));
    // The off-line message is the only one: the test file loaded without a complaint.
    EXPECT_EQ(prompter.messages().size(), 1u);
}

TEST_F(OfflineBoot, ADamagedDownloadedTranslationFileGivesWayToTheShippedCopyAndIsKept)
{
    const QString downloaded = dataRootFile(QStringLiteral("Temp/TranslationOrganizer.xml"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(downloaded).absolutePath()));
    // The text stops inside a closing tag, as a download that was cut off would leave it.
    const QByteArray damaged =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LanguageOrganizer><Language><Country>44</Cou";
    QFile file(downloaded);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    QStringList lines;
    CapturedStartupLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureStartupLine);
    // The status is kept and checked only after the handler is restored: ASSERT_EQ leaves the test
    // at once, and the handler would then go on writing to a list that no longer exists.
    const BootStatus status = runBoot();
    qInstallMessageHandler(previous);
    CapturedStartupLines = nullptr;
    ASSERT_EQ(status, BootStatus::Completed);
    // The shipped texts: the off-line message is the one message, and translated.
    EXPECT_EQ(TranslateText(QStringLiteral("FileTxt")), QStringLiteral("File"));
    ASSERT_EQ(prompter.messages().size(), 1u);
    // A message that began with the key would mean that the damaged file had left the program
    // without texts.
    EXPECT_FALSE(prompter.messages()[0].startsWith(QStringLiteral("NoInternetAvailableTxt")));
    // Only lines that name the damaged file are counted, so other start-up lines do not disturb
    // the check.
    const QStringList told = lines.filter(downloaded);
    EXPECT_EQ(told.size(), 1) << lines.join('\n').toStdString();
    // The file is neither deleted nor overwritten by the shipped copy.
    EXPECT_EQ(readFile(downloaded), damaged);
}

TEST_F(OfflineBoot, CopiesTheDefaultDataIntoANewOverrideRoot)
{
    const QString overrideRoot = root.filePath(QStringLiteral("elsewhere"));
    // This file in the shared folder names the other data root; the boot reads it in its first
    // step, ReadRootFolderOverride.
    root.write(QStringLiteral("Common Documents/Vandrel3/Vandrel3Root.xml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VandrelOverrides><RootFolder>" + overrideRoot.toUtf8()
                   + "</RootFolder></VandrelOverrides>\n");
    root.write(QStringLiteral("My Documents/Vandrel3/Save/UserData/Notes.txt"), "default notes");
    // Backups are copied as well as the user data, with their folder names kept.
    root.write(QStringLiteral("My Documents/Vandrel3/UserDataBackup/Save_01_01_2026/UserData.xml"), "backup");

    ASSERT_EQ(runBoot(), BootStatus::Completed);
    EXPECT_EQ(root.read(QStringLiteral("elsewhere/Save/UserData/Notes.txt")), "default notes");
    EXPECT_EQ(root.read(QStringLiteral("elsewhere/UserDataBackup/Save_01_01_2026/UserData.xml")), "backup");

    // Once the override root holds the user data, nothing more is copied.
    root.write(QStringLiteral("elsewhere/Save/UserData/UserData.xml"), "own data");
    // Written to the default root after the first start. If it turned up in the new root, the
    // second start would have copied again although UserData.xml was already there.
    root.write(QStringLiteral("My Documents/Vandrel3/Save/UserData/Later.xml"), "later");
    AppContext freshContext;
    TShellContext fresh;
    ASSERT_EQ(TBoot(freshContext, fresh, environment).Run(), BootStatus::Completed);
    EXPECT_FALSE(root.exists(QStringLiteral("elsewhere/Save/UserData/Later.xml")));
}

// The user-data file of the new root is what says its copy is whole: it is copied last, and not at
// all when another file could not be copied, so that the next start copies what is missing.
TEST_F(OfflineBoot, ACopyIntoANewOverrideRootThatFailsLeavesOutTheUserDataFileUntilItIsWhole)
{
    const QString overrideRoot = root.filePath(QStringLiteral("elsewhere"));
    root.write(QStringLiteral("Common Documents/Vandrel3/Vandrel3Root.xml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VandrelOverrides><RootFolder>" + overrideRoot.toUtf8()
                   + "</RootFolder></VandrelOverrides>\n");
    // Three files to copy: the user data, the feeds file that will fail, and a backup that has the
    // same file name as the user data but lies in another folder.
    root.write(QStringLiteral("My Documents/Vandrel3/Save/UserData/UserData.xml"), "the stables");
    root.write(QStringLiteral("My Documents/Vandrel3/Save/Feeds/44/UserFeedCollection.xml"), "the own feeds");
    root.write(QStringLiteral("My Documents/Vandrel3/UserDataBackup/Save_01_01_2026/UserData/UserData.xml"), "backup");

    const QString feedsCopy = overrideRoot + QStringLiteral("/Save/Feeds/44/UserFeedCollection.xml");
    // Only the steps that touch the feeds copy fail; the others go through. The path is cleaned
    // before it is compared, as the boot may spell it differently. The check refers to local
    // variables, so it has to be taken out before the test ends.
    const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep, const QString &fileName) {
        return QDir::cleanPath(fileName) == feedsCopy
            ? OperationResult::failure(QStringLiteral("No space left on device"))
            : OperationResult::success();
    });
    // As the program does, the shipped texts tell what goes wrong before the data root's are read.
    boot().LoadShippedTranslations();
    // Kept in a variable so that the file check is put back before an assertion can leave the
    // test.
    const BootStatus status = runBoot();
    SetFileFaultCheck(previous);
    // A copy that fails is told to the user but does not stop the start of the program.
    ASSERT_EQ(status, BootStatus::Completed);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Could not copy ")));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("No space left on device")));
    EXPECT_FALSE(root.exists(QStringLiteral("elsewhere/Save/UserData/UserData.xml")));
    // The failed copy leaves no empty or partial file behind that the next start could take for
    // the copied one.
    EXPECT_FALSE(root.exists(QStringLiteral("elsewhere/Save/Feeds/44/UserFeedCollection.xml")));

    // The next start copies what is missing, the user-data file last.
    AppContext freshContext;
    TShellContext fresh;
    // The new root still has no UserData.xml, so this start copies again. The fault is gone by
    // now, and all three files are expected with their content.
    ASSERT_EQ(TBoot(freshContext, fresh, environment).Run(), BootStatus::Completed);
    EXPECT_EQ(root.read(QStringLiteral("elsewhere/Save/UserData/UserData.xml")), "the stables");
    EXPECT_EQ(root.read(QStringLiteral("elsewhere/Save/Feeds/44/UserFeedCollection.xml")), "the own feeds");
    EXPECT_EQ(root.read(QStringLiteral("elsewhere/UserDataBackup/Save_01_01_2026/UserData/UserData.xml")), "backup");
}
