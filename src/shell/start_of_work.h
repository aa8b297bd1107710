#pragma once

#include "foundation/prompter.h"
#include "shell/navigation_tree.h"
#include "shell/stable_user_data.h"
#include "shell/user_data_store.h"
#include "shell/user_input_watch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class FeedListWindows;
class HorseWindows;
class HttpClient;
class QMainWindow;
class QMdiArea;
class QTreeWidgetItem;
class StableInfoWindows;
class TChangeNotifier;
class TUserPreferences;
struct TShellContext;

// The object windows the tree opens; unset ones open nothing. Changes, when set, carries the
// stables' announcements of their changes to the windows and the tree.
struct TTreeWindows
{
    HorseWindows *Horses = nullptr;
    StableInfoWindows *Stables = nullptr;
    FeedListWindows *FeedLists = nullptr;
    TChangeNotifier *Changes = nullptr;
    // The name parts of the working files of the open horse windows; none when unset.
    std::function<QStringList()> OpenHorseWorkingFiles;
};

// The user's work from Start to the shut-down: sizes the main window, loads the settings, the feed
// collections and the tree, runs the autosave and posts the usage record; at the end writes every
// user file in order and removes the history and temporary files.
class TStartOfWork : public QObject
{
    Q_OBJECT

public:
    TStartOfWork(TShellContext &shell, QMainWindow &mainWindow, QTreeWidget &tvAll, QMdiArea *mdiArea,
                 HttpClient *http);
    ~TStartOfWork() override;

    TNavigationTree &Tree() { return m_tree; }
    TUserDataStore &Store() { return m_store; }
    // The user's data that every stable of the tree calls upon (quick feed lists, breeds).
    StableUserData &UserData() { return m_stableUserData; }
    QTimer &AutosaveTimer() { return tiAutosave; }
    // The object windows the tree opens; every stable of the tree opens its windows through them.
    // The windows are given once they exist, as they in turn show the tree's objects.
    void SetWindows(const TTreeWindows &windows);
    TTreeWindows Windows;

    // The window's place: the user's percentages of the screen, the height at most 96 %.
    static QRect MainWindowGeometry(const QRect &screen, int widthPct, int heightPct, bool havePreferences);
    // The share of the screen's length (in whole percent, at most 99) that a window's length is
    // stored as: rounded, so that the length MainWindowGeometry gives back is stored as the same
    // share and the window keeps its size from start to start.
    static int StoredScreenPct(int length, int screenLength);
    // The place of the window's frame (of that size) at the user's percentages of the screen from
    // its top-left corner, moved as far as the frame needs to lie on the screen.
    static QPoint MainWindowCorner(const QRect &screen, QSize frame, int leftPct, int topPct);
    // Start (and Help when on line): sizes the window and loads the user's data. False when the
    // program must end (a corrupt user feed file).
    bool StartMainForm();
    // Maximised at the first start (no preferences file of the user yet) and when the window was
    // closed maximised; otherwise the stored share of the screen, the frame at the screen's top left.
    void PlaceMainWindow();
    bool InitialiserMain2();
    void InitializeUserSettings();
    // The feed collections and the tree; the working files that crashed horse windows left go
    // once the user's data are loaded.
    bool BootAsVersion3();
    // Deals with what saves and backups cut short last time left in the data root (the temporary
    // files of saves, unfinished and stepped-aside backups) and tells the user what was done.
    void TidyCutShortWork();
    void BootTvAll();
    void BootFeedListNodes();
    // Starts the autosave with one tick as soon as the event loop has drawn the loaded tree.
    void StartAutosave();
    // The place and size of the main window, as shares of the screen, into the preferences.
    void StoreMainWindowPlace(TUserPreferences &preferences) const;
    // Writes every user file of the session; what could not be written, each with its reason.
    QStringList SaveSessionFiles();
    // Asks what to do after failed saves: CloseRetry, CloseWithoutSaving or CloseStay.
    static int AskAfterFailedSaves(const QStringList &failures);
    // Posts the usage record; the message of a failure, empty when it went through.
    QString PostUsageRecord();

    // The shut-down: every user file of this session written; when one cannot be, the user is asked
    // to try again, to close without saving or to stay in the program (Stayed: nothing ends, the
    // session goes on). The backup question comes once every user file is written; the preferences
    // are saved again after it, so that the date of a backup reaches their file.
    enum class TCloseOutcome { Saved, NotSaved, Stayed };
    TCloseOutcome FormClose();
    // The answers to the question after a failed shut-down save.
    static constexpr int CloseRetry = 4;
    static constexpr int CloseWithoutSaving = mrNo;
    static constexpr int CloseStay = mrCancel;
    bool DataLoaded() const { return m_loaded; }

    // The offer of a newer program version (at start, at the end, and from the upgrade label).
    // True when the user chose to download it; it is then not offered again.
    bool ExitForVandrelDownload();
    // The start ended because the user chose to download a newer version.
    bool EndedForDownload() const { return m_endedForDownload; }

    // The double-click: opens the node's object's window.
    void tvAllDblClick(QTreeWidgetItem *node);

private:
    TShellContext &m_shell;
    QMainWindow &m_mainWindow;
    QMdiArea *m_mdiArea;
    HttpClient *m_http;
    TNavigationTree m_tree;
    TUserDataStore m_store;
    TUserInputWatch m_inputWatch{m_store};
    TShellStableUserData m_stableUserData;
    QTimer tiAutosave;
    // Since the click on Start, for the start-up log.
    QElapsedTimer m_sinceStart;
    bool m_loaded = false;
    bool m_downloadAccepted = false;
    bool m_endedForDownload = false;
};
