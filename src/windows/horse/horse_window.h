#pragma once

// TfrmHorse is spread over horse_window.cpp (creation, pages and their tabs, navigation, save and
// closing), horse_window_layout.cpp (the page controls, the frames of the pages and the Horse
// menu), horse_window_pages.cpp (each page made and wired when first shown or needed),
// horse_window_captions.cpp (oversett) and horse_window_output.cpp (the output commands).

#include "foundation/horse_enumerations.h"
#include "presentation/horse_reset.h"
#include "presentation/horse_tabs.h"
#include "presentation/horse_temp_files.h"
#include "widgets/object_window.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

class HorseStableServices;
class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolButton;
class TChangeNotifier;
class TFeedList;
class THorse;
class THorseOutputCommands;
class THorseOverviewPage;
class TPropertiesPage;
class TNutrientGraphicsPage;
class TAllocationPage;
class TBodyWeightPage;
class TMealSheetPage;
class TFeedSelectionPage;
class TRationPage;
class TRequirementsPage;
class TDiaryPage;
class THorseReportsPage;
class TTreatmentsPage;

// The window in which the user edits one horse and builds its feeding plan, a child window of the
// main window. It does not own its horse (the stable does); it keeps the horse's key, its working
// files and the list the feed trees are built from. Every rule it follows that needs no widget
// lives in src/presentation.
class TfrmHorse : public QWidget, public ObjectWindow
{
    Q_OBJECT

public:
    // Creates the window on the horse (writes the start file) and shows its first page: the
    // properties for a horse the user has just made, the overview for any other.
    TfrmHorse(THorse &horse, HorseStableServices *stable, QWidget *parent = nullptr);
    ~TfrmHorse() override;

    THorse *Horse() const { return HO; }
    const THorseTempFiles &TempFiles() const { return m_files; }
    TFeedList *TreeFeedList() const { return m_treeFeedList; }

    // Caption: horse name + "  (" + stable name + ")", the horse name alone without a stable.
    void SetScreenCaption();
    // Sets every caption from its text key and rebuilds the open page.
    void oversett();
    // Copies the window's edits into the horse.
    void ControlsToHorse();
    // Shows changes announced elsewhere, until it lets go of its horse: a change of its horse (the
    // caption), of the language or of the requirement country (the captions and the open page).
    void Subscribe(TChangeNotifier &changes);

    // ObjectWindow.
    void WriteEdits() override { ControlsToHorse(); }
    bool KeepEdits() override;
    bool WriteTypedText() override;
    // Opens the properties page with the focus in the horse-name field.
    void FocusName() override;
    void TakeNewName(const QString &name) override;
    bool HoldsObject() const override { return HO != nullptr; }

    // The size that shows the pages whole; the child-window area bounds it to its room, and the
    // pages scroll inside what is left.
    QSize sizeHint() const override;

    // Page switches, each running the page change of the page that becomes active.
    void ShowMainPage(THorseTab page);
    void ShowFeedingPage(THorseTab page);
    void btnEditHorsePropertiesClick();
    void btnTreatmentsClick();
    // The treatment page; with a type's name, the last node of the treatment tree showing it is
    // expanded with all below it and selected, the rest of the tree collapsed.
    void ShowTreatmentType(const QString &typeNodeText);
    // The ration page's graphics buttons: the nutrient-graphics page on its help tab or on the
    // columns picture.
    void btnShowGraphicsClick(bool nutrientInfo);
    // The meal sheet, its tab shown.
    void ShowMealSheet();
    // Builds the open feeding page.
    void pcFeedingChange();
    // Sets the visibility of the window's tabs for the page.
    void actTabcontrolsExecute(THorseTab sender);
    // The save command: edits into the horse, the start checksum renewed, the save file written.
    void actSaveHorseExecute();
    // A reset command of the Horse menu.
    void ResetHorse(THorseReset reset);
    // Enables the reset items by the horse's feed list.
    void UpdateResetMenu();
    // The meal sheet's feeding-hours button: the stable's window on its meal hours, after the horse
    // windows of the stable's horses were closed (this one among them).
    void btnStableFeedingHoursClick();

    // The tab of the page is visible; the page is the active one of its page control.
    bool IsTabVisible(THorseTab page) const;
    bool IsActivePage(THorseTab page) const;
    THorseTab ActiveMainPage() const;
    THorseTab ActiveFeedingPage() const;
    // The print, copy, save, e-mail and help commands of the pages' buttons.
    THorseOutputCommands *OutputCommands() const { return m_output; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct TabPlace
    {
        QTabWidget *control = nullptr;
        QWidget *page = nullptr; // the tab's page: the frame its page is made in
    };
    // Layout (horse_window_layout.cpp).
    void buildPages();
    // A tab of the control whose page (the frame) makes the tab's page the first time it is shown.
    QWidget *addPage(QTabWidget *control, std::optional<THorseTab> tab, const char *name);
    void buildMenu();
    QAction *addMenuItem(QMenu *menu, const char *name);

    // The pages (horse_window_pages.cpp). Each is made in its tab's frame when the frame is first
    // shown or the window first needs the page; a page not made yet holds no edits.
    void makePage(THorseTab tab);
    template <class Page>
    Page *placePage(THorseTab tab);
    template <class Page>
    Page &made(Page *&page, THorseTab tab)
    {
        if (!page)
            makePage(tab);
        return *page;
    }
    void makeOverview();
    void makeProperties();
    void makeRation();
    void makeFeedSelection();
    void connectShortcuts();
    void connectOutputCommands();
    void bindOutputButtons(const QList<QAbstractButton *> &buttons);
    // The page captions of a page control, the category pages' too.
    void captionPages(QTabWidget *control);
    // The captions of the properties page and its category pages.
    void translateProperties();
    void amountsChanged();

    void setTabVisible(THorseTab page, bool visible);
    void setActive(THorseTab page);
    // The tab of the control's open page; none when that page has no tab of its own.
    THorseTab activeTab(const QTabWidget *control, THorseTab none) const;
    void pcFormChange();
    void enterFeedingPage();
    // The list the feed trees start from: the stable's list, or a copy of the horse's own.
    void ensureTreeFeedList();
    // The lists the selection page offers: the guaranty list, the quick lists, the stable's list
    // and the tree's own lists; and the stable's last selected diet.
    void offerFeedLists();
    void actPageReadyExecute(const QString &imageName);
    void btnFormulateRationClick();
    // The feed selection is done: on to the amounts page.
    void selectionReady();
    // The window lets go of its horse: it is told of no more changes and its pages are emptied.
    void releaseHorse();
    // Tells the other windows that the window changed its horse.
    void announceHorseChanged();
    // The feed commands of the Horse menu need feeds.
    void updateFeedMenu();
    // The ration tab shows once the horse is given some feed.
    void updateRationTab();
    // The horse took a price shared from another window: the window keeps it for a return to the
    // saved state and shows it on the open overview or feeding page.
    void takeSharedPrice(int feedID, double price);

    THorse *HO;
    HorseStableServices *m_stable;
    QPointer<TChangeNotifier> m_changes;
    THorseTempFiles m_files;
    TFeedList *m_treeFeedList = nullptr;
    std::unique_ptr<TFeedList> m_ownTreeFeedList; // the tree list of a horse without a stable list
    TSex SelectedSex = TSex::seFemale;
    bool tsBodyWeigtReturnToHorseProperties = false;
    bool m_switching = false; // pages are being switched by the window itself

    QMenuBar *m_menuBar = nullptr;
    QMenu *miHorse = nullptr;
    std::map<QString, QAction *> m_menuItems;
    QTabWidget *pcForm = nullptr;
    QTabWidget *pcFeeding = nullptr;
    QTabWidget *pcNutrientGraph = nullptr;
    QTabWidget *pcCategory = nullptr;
    THorseOverviewPage *m_overview = nullptr;
    TPropertiesPage *m_properties = nullptr;
    TNutrientGraphicsPage *m_graphics = nullptr;
    bool m_propertiesOpen = false; // the properties page was entered and not yet written
    TRequirementsPage *m_requirements = nullptr;
    TFeedSelectionPage *m_selection = nullptr;
    TAllocationPage *m_allocation = nullptr;
    TRationPage *m_ration = nullptr;
    THorseOutputCommands *m_output = nullptr;
    TBodyWeightPage *m_bodyWeight = nullptr;
    TMealSheetPage *m_mealSheet = nullptr;
    TDiaryPage *m_diary = nullptr;
    TTreatmentsPage *m_treatments = nullptr;
    THorseReportsPage *m_reports = nullptr;
    std::map<THorseTab, TabPlace> m_tabs;
};
