#pragma once

// TfrmPreferences hosts the pages of preferences_diagnostics.cpp, preferences_consultant.cpp,
// preferences_user_breeds.cpp, preferences_nutrients.cpp, preferences_quick_feed_lists.cpp,
// preferences_treatments.cpp, preferences_requirements.cpp, preferences_energy_protein.cpp and
// preferences_advanced.cpp.

#include "foundation/operation_result.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QTabWidget;
class TBreeds;
class TFeedListCollection;
class TFeedListWindowRegistry;
class TPreferencesPage;
class TReportPrinter;

// What the preferences window needs of the rest of the program.
struct PreferencesEnvironment
{
    // The user's own breeds and the standard catalogue; none: the breeds page stays empty.
    TBreeds *UserBreeds = nullptr;
    const TBreeds *StandardBreeds = nullptr;
    // The user's quick feed lists; none: the quick feed lists page stays empty.
    TFeedListCollection *QuickFeedLists = nullptr;
    // The feed-list windows, in which a quick list is edited; none: the lists are not opened.
    TFeedListWindowRegistry *FeedListWindows = nullptr;
    // Saves and closes every object window before the data root moves; false when one stays open.
    std::function<bool()> SaveAndCloseObjectWindows;
    // Takes the lock of a root the data are to move to, before anything is copied there: a failure
    // naming the holder when another program works there (see DataRootRelocator::Steps).
    std::function<OperationResult(const QString &newRoot)> LockNewDataRoot;
    // Gives that lock up when the data do not move after all.
    std::function<void()> UnlockNewDataRoot;
    // Runs once the data root moved, for what keeps the folders of the old root.
    std::function<void()> DataRootMoved;
    // The window the settings open over, centred on it; none: where the window manager puts them.
    QPointer<QWidget> Owner;
};

// The one settings window of the program: a top-level window made on first need and hidden when
// closed, with its pages in pcPrefs (the energy/protein page has no tab).
class TfrmPreferences : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPreferences(PreferencesEnvironment environment, QWidget *parent = nullptr);
    ~TfrmPreferences() override;

    // The page to show at the next activation (set by a page that hides the window for an edit
    // elsewhere); the settings command reads and clears it.
    QString ActivePageWhenReturning;

    // Makes the page of that object name the active one, fills it and shows the window. An empty
    // name shows the page to return to when one is set (and clears it), else the page that is
    // active. On the quick feed lists page, the list of that name is selected when there is one.
    void ShowPage(const QString &pageName, const QString &quickFeedListName = QString());
    // Fills the active page.
    void pcPrefsChange();
    void oversett();
    // The printer set-up dialog (modal).
    void btnPrinterSetupClick();
    // Moves the data root and lists the folders afterwards.
    void ChangeRootFolder();

    QString ActivePageName() const;
    QTabWidget *Pages() const { return pcPrefs; }

protected:
    void showEvent(QShowEvent *event) override;
    // Keep the place and the size the user leaves the window at in the user's preference record.
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TPreferencesPage *pageAt(int index) const;
    // Places the window where the user left it, else centred on its owner, at the size the user gave
    // it; inside the owner's screen.
    void placeOverOwner();

    PreferencesEnvironment m_environment;
    QTabWidget *pcPrefs = nullptr;
    int m_shownIndex = -1;
    std::unique_ptr<TReportPrinter> m_printer; // the page set up; none before the first setup
};
