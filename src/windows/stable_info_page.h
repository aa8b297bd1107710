#pragma once

// TStableInfoPage is spread over stable_info_page.cpp (the controls, the name, the owner and the
// model-stable box) and stable_info_page_horses.cpp (the meal table, the horse tree and the
// information controls).

#include "presentation/stable_page_visibility.h"
#include "widgets/picture_icons.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class FeedListWindows;
class TContacts;
class TStable;

// What the stable window needs of the rest of the program.
struct StableWindowEnvironment
{
    // The names of every stable, the window's own included.
    std::function<QStringList()> StableNames;
    // The contacts register that new owners join; none: owners are not registered.
    TContacts *Contacts = nullptr;
    // The windows of the feed lists; none: the stable feed list cannot be shown.
    FeedListWindows *FeedLists = nullptr;
    // The main window's menu bar, which shows the stable menu of the active stable window; none:
    // the stable menu is shown nowhere.
    QMenuBar *MenuBar = nullptr;
    // Runs after the stable menu came into or left the menu bar, or its captions changed.
    std::function<void()> MenuBarChanged = {};
};

// The information page of the stable window: the stable's name, owner, kind, meal times and
// active horses. The controls carry the names the rest of the program and its tests look for.
class TStableInfoPage : public QWidget
{
    Q_OBJECT
public:
    TStableInfoPage(TStable &stable, const StableWindowEnvironment &environment, QWidget *parent = nullptr);

    // The name and owner fields from the stable.
    void StableToControls();
    // The owner list refilled from the contacts register, the model-stable box and the pictures.
    void Load();
    // The archive label, the buttons, the pictures, the pending treatments, the tree and the meal
    // table, as the stable and the visibility rules now stand.
    void UpdateInformationControls(const StablePageVisibility &visibility);
    void FillActiveHorseTree();
    void ShowStableTypeImages();
    // The update line and the feed counts of the header, as the stable's feed lists now stand.
    void ShowFeedListInfo();
    // The meal table: a heading row and one row per meal.
    void FillMealTable();
    void Oversett();

    // The focus goes to the stable-name field.
    void FocusName();
    // The focus goes to the number of meals.
    void FocusMealCount();
    // Registers the name field's text as the stable's new name when it differs; a refused name
    // is told and the field gets the stable's name back. True when the stable was renamed.
    bool RegisterNewName();
    // The owner text into the stable; a new owner joins the contacts register.
    void ControlsToStable();
    // The owner typed so far into the stable (the contacts register waits for ControlsToStable);
    // true when it changed.
    bool TypedTextToStable();

    // The horse of the selected tree node; none for the root or a category.
    QString SelectedHorseName() const;

    // The commands of the page's buttons, which the stable menu shares.
    // The e-mail dialog on the stable, without attachment.
    void EmailStable();
    // The window of the stable feed list; on its new-feed page with newFeed.
    void ShowStableFeedList(bool newFeed = false);
    // The manual's page of that path (after the manual's address) in the browser.
    void ShowManualPage(const QString &path);
    // A new horse through the new-horse wizard; the window renews its horse lists.
    void CreateNewHorse();

Q_SIGNALS:
    // The stable got a new name.
    void StableRenamed();
    // The number of meals or the stable's type changed what the window shows.
    void VisibilityChanged();
    // A horse is to be shown in its window.
    void OpenHorseRequested(const QString &horseName);
    // The archive and delete buttons of the selected horse were pressed.
    void HorseToArchiveRequested();
    void DeleteHorseRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildStablePanel();
    // The meal panel, in the row it returns for the horse panel beside it.
    QHBoxLayout *BuildMealPanel();
    void BuildHorsePanel(QHBoxLayout &row);
    // The check of every change of the name field.
    void CheckNameField();
    void RestoreNameField();
    void ModelStableClicked(bool checked);
    void MealCountChanged(int count);
    void SyncFeedPrices();
    void ToggleHorseSort();
    // The owner name to the contacts dialog, which registers or edits it.
    void RegisterOwner();

    TStable &FStable;
    StableWindowEnvironment FEnvironment;
    StablePageVisibility FVisibility;

    QLabel *lblStableName = nullptr;
    QLabel *lblStableAndFeedListUpdate = nullptr;
    QLabel *lblFeedListNumberOfFeeds = nullptr;
    QLabel *lblArchiveInfo = nullptr;
    QLabel *imgStableFlag = nullptr;
    QLabel *imgQuarantine = nullptr;
    QLabel *imgHorseGroupsPresent = nullptr;
    QLabel *lblEdStableName = nullptr;
    QLineEdit *edStableName = nullptr;
    QLabel *lblStableOwner = nullptr;
    QComboBox *cbStableOwner = nullptr;
    QPushButton *btnRegistrer = nullptr;
    QPushButton *btnEmailStableinfo = nullptr;
    QPushButton *btnShowStableFeedList = nullptr;
    QPushButton *btnSyncFeedPrices = nullptr;
    QCheckBox *cbIsModelHorseStable = nullptr;
    QPushButton *btnModelStableHelp = nullptr;
    QLabel *paMealsHeader = nullptr;
    QLabel *lblNoOfMeals = nullptr;
    QSpinBox *nfNoMeals = nullptr;
    QTableWidget *otMealTimes = nullptr;
    QWidget *paPendingTreatments = nullptr;
    QLabel *lblTreatmentsUntil = nullptr;
    QListWidget *lbWaitingTreatments = nullptr;
    QLabel *paActiveHorsesHeader = nullptr;
    QLabel *imgActiveHorses = nullptr;
    QPushButton *btnNewHorse = nullptr;
    QPushButton *btnDeleteHorse = nullptr;
    QPushButton *btnHorseToArchive = nullptr;
    QPushButton *btnSortAlpha_Category = nullptr;
    QTreeWidget *tvActiveHorses = nullptr;
    PictureIconCache FHorseIcons;
    bool FRestoring = false;
};
