#pragma once

#include "foundation/http_client.h"
#include "shell/boot_environment.h"
#include "shell/local_translations.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class AppContext;
class PendingHttpResponse;
class T3RequirementSystem;
struct TShellContext;

// How the boot ended. A fatal condition has been told to the user; the program then ends through
// a normal return from main.
enum class BootStatus {
    Completed,
    RequirementSystemFailed, // the requirement file could not be loaded
};

// A file of the resource host's "general/" folder as the boot fetched it: its text when the reply
// was complete with status 200; otherwise what went wrong, in words.
struct GeneralResource
{
    bool complete = false;
    QString text;
};

// The boot of the program, before the user presses Start: folders, on-line test, texts, the
// user-data container, the server choice, contacts, the reference files of the resource host, the
// nutrient organizer, the requirement sets, the start panel's choices, the guaranty list name,
// the enumeration texts and the requirement system. Run() takes the steps in order; each step is a
// method of its own, so tests can check them one by one and in order. The program runs the boot in
// three parts: Begin(), then it builds its windows while the on-line test is under way; then
// CompleteForWindows(), and it shows its windows; then CompleteReferenceData().
//
// The environment is installed into the application context first (folders, web addresses, HTTP
// client, prompter) and the program state becomes the context's shell services.
class TBoot
{
public:
    TBoot(AppContext &context, TShellContext &shell, const BootEnvironment &environment);
    // An on-line test still under way is given up.
    ~TBoot();

    // Begin() and then Complete().
    BootStatus Run();
    // The steps up to the data folders; the on-line test is sent and answers on its own.
    void Begin();
    // The same after the first step, which tells the data root: the program takes the root's lock
    // in between.
    void BeginInDataRoot();
    // CompleteForWindows() and then CompleteReferenceData().
    BootStatus Complete();
    // What the windows show from the start: the on-line test's answer, then the steps from the
    // texts to the contacts, and the resource host's files when on line (a newer version among
    // them).
    void CompleteForWindows();
    // The rest, which the windows use only once the user works with them: the reference files on
    // this computer when off line, then the steps from the nutrient organizer to the requirement
    // system. beforeEachStep, when given, runs before each of these steps (the program turns its
    // event loop there, so that its windows are drawn as soon as the window manager shows them).
    BootStatus CompleteReferenceData(std::function<void()> beforeEachStep = {});

    // The texts the program ships with, in the language of the system, for what is told before the
    // data root is read (its lock refused); InitializeTranslations replaces them.
    void LoadShippedTranslations();

    // The steps, in the order Run() takes them.
    void ReadRootFolderOverride();
    void SetStartCountry();
    // Sends the on-line test; its answer is read before the first step that uses it (the texts).
    void CheckServerOnline();
    // Makes the data folders. The reference files the resources folder lacks are copied into it
    // from the program's own copy by the first step that reads them: BootOnlineResources on line,
    // and off line BootOfflineResources, after the windows are shown. Till then the program's own
    // copy stands in (SharedDataFile).
    void CreateDataFolders();
    void CopyDefaultDataToOverrideRoot();
    void InitializeTranslations();
    void SetActiveCountry();
    void CreateVandrelClasses();
    void InitializeServerChoice();
    void SetRootFolder();
    void InitializeContacts();
    void BootOnlineResources();
    void BootOfflineResources();
    void InitializeNutrientOrganizer();
    void InitializeVandrelUtilitiesObject();
    void InitializeTranslationFeatures();
    void InitializeEPFeatures();
    void SetGuarantyFeedListName();
    void LoadLocalEnumTranslations();
    // The requirement-rule list from "behovsliste.txt"; a missing or unreadable file is one line
    // of the start-up log, the list stays empty and the start goes on.
    void LoadRequirementRuleList();
    bool BootT3Requirementsystem();

    // The downloads of BootOnlineResources, in its order.
    void LoadBreeds();
    void ShowNewVersionNotice();
    void UpdateBrandList();
    void DownloadEnumTranslations();
    void DownloadRequirementSystemFile();

    // Part of InitializeTranslations: the texts of the resource host, JSON first, else XML.
    bool LoadTranslationsFromServer();
    // Part of ShowNewVersionNotice: reads the version file of the resource host into the state.
    bool CheckProgramVersion();
    // A GET of the resource host's general/ + file.
    GeneralResource DownloadGeneralResource(const QString &file);

    // The names of the steps taken so far, in order.
    const QStringList &StepsTaken() const { return m_steps; }

private:
    // Records the step and, in the start-up log, how long the one before it took.
    void step(const char *name);
    // Logs the time the step under way has taken so far, in microseconds; once per step.
    void logStepTime();
    // Waits for the on-line test sent by CheckServerOnline and sets the program state from it.
    void readServerCheck();
    // A requirement file of the resources folder that cannot be read is replaced by the copy that
    // came with the program when that one reads; the user is told. The answer is the catalogue the
    // file now holds when it was read here; none when it was not checked or stays unreadable.
    std::unique_ptr<T3RequirementSystem> restoreShippedRequirementFile();
    // Replaces file in the resources folder by text when accepted; a download that is not
    // accepted is told once and the file stays.
    void replaceResourceFile(const QString &file, const GeneralResource &download, bool accepted, const QString &why);
    // The one message of an off-line start: why the program is off line.
    QString offlineMessage() const;
    LocalTranslationFiles localTranslationFiles() const;
    // Makes the texts read from a local file the program's; a file read in part is told.
    void installLocalTranslations(LocalTranslations &local);

    AppContext &m_context;
    TShellContext &m_shell;
    QStringList m_steps;
    QElapsedTimer m_stepTimer;
    // Whether the time of the last step is in the log already (the boot paused after it).
    bool m_stepTimeLogged = false;
    // What runs before each step of CompleteReferenceData.
    std::function<void()> m_beforeEachStep;
    // Whether CompleteForWindows read the resource host's files (the program was on line).
    bool m_readHostResources = false;
    // The on-line test's answer when it failed: the server's error status, or why no answer came.
    std::optional<HttpResponse> m_failedServerCheck;
    // Why the program's web client could not be set up, when it could not.
    QString m_webFunctionsMissing;
    // The on-line test while it is under way.
    std::unique_ptr<PendingHttpResponse> m_serverCheck;
};
