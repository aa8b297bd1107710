/*
 * Drives the window of one horse: which tabs show, which page is filled and when edits go back
 * into the horse. A page switch has two halves: setActive moves the tab controls silently under
 * m_switching, then pcFormChange or pcFeedingChange makes and loads the page that came up. The
 * user's own tab clicks enter at the second half through currentChanged. Pages are made on first
 * use through made(), so a null page pointer means nothing to write back. HO is the state shared
 * by it all; once releaseHorse sets it to null, the page changes return at once.
 */
#include "windows/horse/horse_window.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/feed_list_lookups.h"
#include "presentation/category_page_rules.h"
#include "presentation/change_notifier.h"
#include "presentation/feed_list_choice.h"
#include "presentation/feeding_entry.h"
#include "presentation/horse_stable_services.h"
#include "presentation/horse_window_closing.h"
#include "widgets/layouts_before_show.h"
#include "widgets/picture_icons.h"
#include "windows/horse/allocation_page.h"
#include "windows/horse/body_weight_page.h"
#include "windows/horse/category_pages.h"
#include "windows/horse/diary_page.h"
#include "windows/horse/feed_selection_page.h"
#include "windows/horse/horse_reports_page.h"
#include "windows/horse/meal_sheet_page.h"
#include "windows/horse/nutrient_graphics_page.h"
#include "windows/horse/overview_page.h"
#include "windows/horse/properties_page.h"
#include "windows/horse/ration_page.h"
#include "windows/horse/requirements_page.h"
#include "windows/horse/treatments_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <initializer_list>

namespace {
using enum THorseTab;

// Gives 0 without stable services or when the horse belongs to no stable. The constructor hands
// the number to the working files together with the stable name.
int HorseIDOf(const THorse &horse, HorseStableServices *stable)
{
    return stable && horse.OwnerStablePtr ? stable->HorseID(horse) : 0;
}

QString StableNameOf(const THorse &horse)
{
    return horse.OwnerStablePtr ? horse.OwnerStablePtr->StableName() : QString();
}
} // namespace

TfrmHorse::TfrmHorse(THorse &horse, HorseStableServices *stable, QWidget *parent)
    : QWidget(parent), HO(&horse), m_stable(stable), m_files(StableNameOf(horse), HorseIDOf(horse, stable))
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildPages();
    connectOutputCommands();
    // Connected after buildPages, which creates the tab controls. Switches made by the window
    // itself are skipped here, because their callers run the page change themselves; without the
    // test a page would be loaded twice, or a page merely passed on the way would be loaded too.
    connect(pcForm, &QTabWidget::currentChanged, this, [this] {
        if (!m_switching)
            pcFormChange();
    });
    connect(pcFeeding, &QTabWidget::currentChanged, this, [this] {
        if (!m_switching)
            pcFeedingChange();
    });
    setWindowIcon(PictureIcon(26));
    // A young horse without a gain of its own shows and keeps its curve's from the first page on,
    // its start file too: that is no edit of the user's.
    TakeGrowthCurveGain(horse);
    m_files.WriteStartFile(horse); // a failure is told to the user

    // The first display.
    SelectedSex = horse.Data.Sex;
    oversett();
    setTabVisible(tsBodyWeight, false);
    setTabVisible(tsDiary, false);
    setTabVisible(tsHorseReports, false);
    if (horse.CreatedNowByUser) {
        btnEditHorsePropertiesClick();
    } else {
        // The overview's tab rules would show the properties tab: it opens hidden all the same.
        ShowMainPage(tsHorseOverview);
        setTabVisible(tsHorseProperties, false);
    }
    SetScreenCaption();
    // The window is placed by its size and shown once its first page is filled: laid out once.
    UpdateLayoutsBeforeShow(*this);
}

// Does nothing when closeEvent already let go of the horse. Otherwise the pages can still be
// cleared here, as QWidget deletes its children after this body has run.
TfrmHorse::~TfrmHorse()
{
    releaseHorse();
}

void TfrmHorse::SetScreenCaption()
{
    if (!HO)
        return;
    setWindowTitle(HorseWindowCaption(*HO));
    miHorse->setTitle(HO->HorseName);
}

// Gathers the edits of the pages that can hold some. The properties page is asked by
// m_propertiesOpen and not by its pointer, since the page object lives on after it was left and
// written.
void TfrmHorse::ControlsToHorse()
{
    if (!HO)
        return;
    // A page not made yet holds no edits.
    if (m_propertiesOpen)
        m_properties->WriteToHorse();
    if (m_treatments)
        (void)m_treatments->SaveOpenEditor(); // a treatment without type or name stays in its editor
    if (m_diary)
        m_diary->WriteToHorse();
    updateFeedMenu();
}

bool TfrmHorse::KeepEdits()
{
    if (!HO)
        return true;
    ControlsToHorse();
    // Taken after ControlsToHorse: taken before it, the edits just copied would count as changes
    // made since the start.
    HO->ChecksumStart = HO->CheckSumNow();
    return true;
}

bool TfrmHorse::WriteTypedText()
{
    if (!HO)
        return false;
    // Both results are fetched before they are combined. Written as one || expression, a true from
    // the properties page would skip the diary and leave its text unwritten.
    const bool properties = m_propertiesOpen && m_properties->TypedTextToHorse();
    const bool diary = m_diary && m_diary->TypedTextToHorse();
    return properties || diary;
}

void TfrmHorse::FocusName()
{
    // The page is opened first, which also loads the horse into it, so that the focus lands in a
    // visible and filled field.
    btnEditHorsePropertiesClick();
    made(m_properties, tsHorseProperties).FocusName();
}

// The argument is not used: the caption is built from the name the horse holds by now.
void TfrmHorse::TakeNewName(const QString &)
{
    SetScreenCaption();
}

void TfrmHorse::Subscribe(TChangeNotifier &changes)
{
    m_changes = &changes;
    // Announcements reach every subscribed window, so the horse is matched by its serial number.
    // The test of HO covers a window that has let go of its horse.
    connect(&changes, &TChangeNotifier::HorseChanged, this, [this](quint64 horseID) {
        if (HO && HO->Serial.Value() == horseID)
            SetScreenCaption();
    });
    connect(&changes, &TChangeNotifier::HorseFeedPriceShared, this, [this](quint64 horseID, int feedID, double price) {
        if (HO && HO->Serial.Value() == horseID)
            takeSharedPrice(feedID, price);
    });
    connect(&changes, &TChangeNotifier::LanguageChanged, this, [this] {
        if (HO)
            oversett();
    });
    connect(&changes, &TChangeNotifier::RequirementCountryChanged, this, [this] {
        if (HO)
            oversett();
    });
}

void TfrmHorse::announceHorseChanged()
{
    if (HO && m_changes)
        m_changes->AnnounceHorseChanged(*HO);
}

// Both menu items must already be in m_menuItems under these names, because operator[] gives a
// null action for a missing one. A missing feed list counts as no feeds.
void TfrmHorse::updateFeedMenu()
{
    const bool hasFeeds = HO && HO->FeedList() && HO->FeedList()->Count() > 0;
    m_menuItems[QStringLiteral("miRation")]->setEnabled(hasFeeds);
    m_menuItems[QStringLiteral("miHorseFeedAmounts")]->setEnabled(hasFeeds);
}

// The total weight decides, not the number of feeds: a list of three feeds at 0 kg each keeps the
// tab hidden.
void TfrmHorse::updateRationTab()
{
    setTabVisible(tsRation, HO && HO->FeedList() && HO->FeedList()->TotalKiloFeed() > 0);
}

// The price is kept in the working files whatever page is open; after that the open page is
// refreshed if it is one of the three below.
void TfrmHorse::takeSharedPrice(int feedID, double price)
{
    m_files.KeepSharedPrice(feedID, price);
    // Every other page showing prices is filled when it is opened.
    THorseWindowPage *shown = nullptr;
    if (ActiveMainPage() == tsHorseOverview)
        shown = m_overview; // its latest ration shows the prices
    else if (ActiveMainPage() == tsFeedsAndfeeding && ActiveFeedingPage() == tsAllocateFeed)
        shown = m_allocation;
    else if (ActiveMainPage() == tsFeedsAndfeeding && ActiveFeedingPage() == tsRation)
        shown = m_ration;
    if (shown)
        shown->Refresh();
}

void TfrmHorse::setTabVisible(THorseTab page, bool visible)
{
    // The category tabs come with the properties page: until it is made, it sets them when it
    // opens.
    const auto found = m_tabs.find(page);
    if (found == m_tabs.end())
        return;
    const TabPlace &place = found->second;
    // Hiding the current tab makes QTabWidget choose another and emit currentChanged. The flag
    // keeps that from loading the chosen page.
    const QScopedValueRollback<bool> switching(m_switching, true);
    place.control->setTabVisible(place.control->indexOf(place.page), visible);
}

void TfrmHorse::setActive(THorseTab page)
{
    // The rollback restores the earlier value, not false, so the nested setTabVisible and the
    // recursive call below leave the flag set until the outermost switch ends. For tsRation the
    // ration tab is selected in pcFeeding first, then the call for tsFeedsAndfeeding selects the
    // feeding tab in pcForm.
    const QScopedValueRollback<bool> switching(m_switching, true);
    setTabVisible(page, true);
    // Unlike setTabVisible, which ignores a page without a tab, at() throws for one: the page must
    // have been registered.
    const TabPlace &place = m_tabs.at(page);
    place.control->setCurrentWidget(place.page);
    // A feeding page is chosen before the feeding tab opens, so that no other feeding page is
    // shown (and made) on the way.
    if (place.control == pcFeeding)
        setActive(tsFeedsAndfeeding);
}

bool TfrmHorse::IsTabVisible(THorseTab page) const
{
    const auto found = m_tabs.find(page);
    if (found == m_tabs.end())
        return false;
    const TabPlace &place = found->second;
    return place.control->isTabVisible(place.control->indexOf(place.page));
}

// Looks at the page's own control alone: a feeding page can be the active one of pcFeeding while
// pcForm shows the overview.
bool TfrmHorse::IsActivePage(THorseTab page) const
{
    const auto found = m_tabs.find(page);
    return found != m_tabs.end() && found->second.control->currentWidget() == found->second.page;
}

THorseTab TfrmHorse::activeTab(const QTabWidget *control, THorseTab none) const
{
    for (const auto &[tab, place] : m_tabs)
        if (place.control == control && place.page == control->currentWidget())
            return tab;
    return none;
}

// The overview also stands for an open page that has no entry in m_tabs, so callers cannot tell
// the two apart.
THorseTab TfrmHorse::ActiveMainPage() const
{
    return activeTab(pcForm, tsHorseOverview);
}

THorseTab TfrmHorse::ActiveFeedingPage() const
{
    return activeTab(pcFeeding, tsSelectFeeds);
}

void TfrmHorse::ShowMainPage(THorseTab page)
{
    setActive(page);
    // Called directly because setActive is silent, and because choosing the page that is already
    // open emits no signal; this way the page is loaded again in that case too.
    pcFormChange();
}

// setActive also brings the feeding tab to the front, but pcFormChange is not run. Its feeding
// case would end on the selection page instead of the page asked for.
void TfrmHorse::ShowFeedingPage(THorseTab page)
{
    setActive(page);
    pcFeedingChange();
}

void TfrmHorse::btnEditHorsePropertiesClick()
{
    ShowMainPage(tsHorseProperties);
}

void TfrmHorse::btnTreatmentsClick()
{
    ShowMainPage(tsTreatments);
}

void TfrmHorse::ShowTreatmentType(const QString &typeNodeText)
{
    btnTreatmentsClick();
    made(m_treatments, tsTreatments).ShowTreatmentType(typeNodeText);
}

// A horse with no roughage in its list, or with no list, starts at the feed selection. One that
// has roughage gets all its feeds selected and goes straight on to the amounts, provided the
// selection check passes.
void TfrmHorse::btnFormulateRationClick()
{
    TFeedList *list = HO->FeedList();
    if (!list || list->GetFeedCount(RoughageFeeds) == 0) {
        // The feeding page's own entry fills the feed trees and opens the selection page.
        ShowMainPage(tsFeedsAndfeeding);
        return;
    }
    list->SelectAllFeeds();
    // The silent switch is enough here: selectionReady runs the page changes that are needed.
    setActive(tsFeedsAndfeeding);
    selectionReady();
}

void TfrmHorse::selectionReady()
{
    // The tree list is missing when the feeding page was not entered in the usual way, as from
    // btnFormulateRationClick. Entering it prepares the lists before the selection is checked.
    if (!m_treeFeedList)
        enterFeedingPage();
    // A failed check leaves the user where they are, with the amounts page unopened.
    if (!made(m_selection, tsSelectFeeds).CheckSelection())
        return;
    UpdateResetMenu();
    ShowFeedingPage(tsAllocateFeed);
    actTabcontrolsExecute(tsAllocateFeed);
}

void TfrmHorse::pcFormChange()
{
    if (!HO)
        return;
    // Leaving the properties page writes it before the switch below, so that the next page loads
    // the horse with those edits. Clearing the flag keeps ControlsToHorse from writing the left
    // page once more.
    if (m_propertiesOpen && ActiveMainPage() != tsHorseProperties) {
        m_properties->WriteToHorse();
        m_propertiesOpen = false;
    }
    switch (ActiveMainPage()) {
    case tsHorseOverview:
        // A horse without a date gets today's before the overview is loaded, so the page finds it
        // set.
        if (HO->FLastUpdated == NoDate)
            HO->FLastUpdated = Today();
        made(m_overview, tsHorseOverview)
            .SetStableFeedList(m_stable && HO->OwnerStablePtr ? m_stable->StableFeedList(*HO) : nullptr);
        m_overview->Load(*HO);
        actTabcontrolsExecute(tsHorseOverview);
        updateFeedMenu();
        break;
    case tsHorseProperties:
        made(m_properties, tsHorseProperties).Load(*HO);
        m_propertiesOpen = true;
        // Taken from the page's edit copy after Load, because actTabcontrolsExecute on the next
        // line works out the tabs with SelectedSex.
        SelectedSex = m_properties->EditCopy().Sex;
        actTabcontrolsExecute(tsHorseProperties);
        break;
    case tsFeedsAndfeeding:
        enterFeedingPage();
        break;
    case tsBodyWeight:
        made(m_bodyWeight, tsBodyWeight).Load(*HO);
        setTabVisible(tsBodyWeight, true);
        break;
    case tsDiary:
        made(m_diary, tsDiary).Load(*HO);
        setTabVisible(tsDiary, true);
        break;
    case tsTreatments:
        made(m_treatments, tsTreatments).Load(*HO);
        setTabVisible(tsTreatments, true);
        break;
    case tsHorseReports:
        made(m_reports, tsHorseReports).Load(*HO);
        setTabVisible(tsHorseReports, true);
        break;
    default:
        break;
    }
}

// The first list found stays for the life of the window: later calls change nothing.
// m_treeFeedList does not own what it points to; a copy made here is kept alive by
// m_ownTreeFeedList. With neither a stable list nor a list of the horse's own it remains null,
// which callers must allow for.
void TfrmHorse::ensureTreeFeedList()
{
    TFeedList *horseList = HO->FeedList();
    if (!m_treeFeedList && m_stable && HO->OwnerStablePtr)
        m_treeFeedList = m_stable->StableFeedList(*HO);
    if (!m_treeFeedList && horseList) {
        // A horse without a stable list chooses among its own feeds.
        m_ownTreeFeedList = TFeedList::CreateCopyFeedList(*horseList);
        m_treeFeedList = m_ownTreeFeedList.get();
    }
}

void TfrmHorse::offerFeedLists()
{
    const bool hasStable = m_stable && HO->OwnerStablePtr;
    // The quick lists need the horse's stable, while the tree's lists need just the services. A
    // horse without a stable can therefore still be offered the latter.
    TFeedListCollection *quickLists = hasStable ? m_stable->QuickFeedLists(*HO) : nullptr;
    FeedListLookups *tree = m_stable ? m_stable->TreeFeedLists() : nullptr;
    TFeedListChoiceSources sources;
    if (const AppContext *context = AppContext::current(); context && context->shell)
        sources.GuarantyName = context->shell->guarantyFeedListName();
    if (quickLists)
        quickLists->GetFeedListNameList(sources.QuickNames);
    const QString preferred = m_treeFeedList ? m_treeFeedList->FeedListName : QString();
    sources.StableListName = preferred;
    if (tree)
        for (const QString &name : tree->GetAllFeedListNames())
            sources.Tree.push_back(tree->FindFeedList(name));
    // A name is looked up among the quick lists first, then in the tree; the window's own list
    // stands for itself.
    TFeedList *own = m_treeFeedList;
    made(m_selection, tsSelectFeeds)
        .OfferFeedLists(
            FeedListChoiceNames(sources),
            [quickLists, tree, own](const QString &name) -> TFeedList * {
                if (quickLists)
                    if (const TFeedListCollection::FeedListPtr quick = quickLists->GetFeedList(name))
                        return quick.get();
                if (TFeedList *found = tree ? tree->FindFeedList(name) : nullptr)
                    return found;
                return own && own->FeedListName == name ? own : nullptr;
            },
            preferred);
    m_selection->OfferLastSelectedDiet(hasStable ? m_stable->LastSelectedDiet(*HO) : nullptr);
}

// The feeding tab's entry ends on the selection page whatever feeding page was open before. A user
// who goes from the ration to the overview and back lands on the selection, not on the ration.
void TfrmHorse::enterFeedingPage()
{
    TFeedList *horseList = HO->FeedList();
    ensureTreeFeedList();
    // The free function with the capital E, not this method. It takes both lists by reference, so
    // it is skipped when either is missing.
    if (m_treeFeedList && horseList)
        EnterFeedingPage(*m_treeFeedList, *horseList);
    ShowFeedingPage(tsSelectFeeds);
}

void TfrmHorse::pcFeedingChange()
{
    if (!HO)
        return;
    const THorseTab page = ActiveFeedingPage();
    // Moving to one of these pages takes the graphics tab away; moving to the ration leaves it, as
    // that page is where the graphics are opened from.
    if (page == tsRequirements || page == tsSelectFeeds || page == tsAllocateFeed || page == tsMealSheet)
        setTabVisible(tsNutrientGraphics, false);
    switch (page) {
    case tsRequirements:
        // Written first because the page is loaded from the horse: edits still on another page
        // would otherwise be left out. The amounts and ration pages do the same.
        ControlsToHorse();
        made(m_requirements, tsRequirements).Load(*HO);
        break;
    case tsSelectFeeds:
        actTabcontrolsExecute(tsSelectFeeds);
        // Every way into the page gives the trees their list, not only the feeding page's entry.
        ensureTreeFeedList();
        offerFeedLists();
        made(m_selection, tsSelectFeeds).Load(*HO);
        break;
    case tsAllocateFeed:
        ControlsToHorse();
        made(m_allocation, tsAllocateFeed).Load(*HO);
        // Follows the load, so the ration tab is set by the amounts the horse holds once the page
        // is filled.
        updateRationTab();
        break;
    case tsRation:
        ControlsToHorse();
        made(m_ration, tsRation).Load(*HO);
        break;
    case tsMealSheet:
        made(m_mealSheet, tsMealSheet).Load(*HO);
        break;
    default:
        break;
    }
}

void TfrmHorse::actTabcontrolsExecute(THorseTab sender)
{
    if (!HO)
        return;
    // SelectedSex is passed beside the horse, so the tab rules can follow the sex held by the
    // properties page before it is written.
    for (const THorseTabChange &change : TabVisibility(sender, HorseTabFacts(*HO, SelectedSex)))
        setTabVisible(change.tab, change.visible);
}

// Maps the name of a page's ready button to the next page. A name not listed here does nothing.
void TfrmHorse::actPageReadyExecute(const QString &image)
{
    if (!HO)
        return;
    if (image == QLatin1String("imgHorsePropertiesReady") || image == QLatin1String("imgRequirementsReady")) {
        ShowMainPage(tsHorseOverview);
    } else if (image == QLatin1String("imgBodyWeightsReady")) {
        // The next page is opened before the tab is hidden, so the control need not pick a
        // neighbour for a vanished current tab.
        ShowMainPage(tsBodyWeigtReturnToHorseProperties ? tsHorseProperties : tsHorseOverview);
        setTabVisible(tsBodyWeight, false);
    } else if (image == QLatin1String("imgDiaryReady")) {
        ControlsToHorse();
        ShowMainPage(tsHorseOverview);
    } else if (image == QLatin1String("imgTreatmentsReady") && !made(m_treatments, tsTreatments).SaveOpenEditor()) {
        return; // the editor stays open until its type and name are chosen
    } else if (image == QLatin1String("imgHorseReportsReady") || image == QLatin1String("imgTreatmentsReady")) {
        // Treatments arrive here once SaveOpenEditor in the branch above has succeeded. The tab is
        // hidden while still current, but setTabVisible keeps the neighbour Qt then picks from
        // being loaded, and the overview follows.
        setTabVisible(image == QLatin1String("imgHorseReportsReady") ? tsHorseReports : tsTreatments, false);
        ShowMainPage(tsHorseOverview);
    } else if (image == QLatin1String("imgFeedSelectionReady")) {
        selectionReady();
    } else if (image == QLatin1String("imgSelectFeedsInRation")) {
        // Passing through the amounts page writes pending edits into the horse, which the
        // selection page's own change does not do.
        ShowFeedingPage(tsAllocateFeed);
        actTabcontrolsExecute(tsSelectFeeds);
        ShowFeedingPage(tsSelectFeeds);
    } else if (image == QLatin1String("imgAllocateFeedsReady")) {
        ShowFeedingPage(tsRation);
        actTabcontrolsExecute(tsRation);
    } else if (image == QLatin1String("imgRationReady")) {
        // The finished ration ends the horse's time as a new one: a window created on it later
        // opens on the overview instead of the properties.
        HO->CreatedNowByUser = false;
        ShowMainPage(tsHorseOverview);
    } else if (image == QLatin1String("imgForplanSoylerReady") || image == QLatin1String("imgNutrientContributionReady")
               || image == QLatin1String("imgDietHelpReady")) {
        setTabVisible(tsNutrientGraphics, false);
        ShowFeedingPage(tsRation);
    } else if (image == QLatin1String("imgMealSheetReady")) {
        setTabVisible(tsMealSheet, false);
        ShowFeedingPage(tsRation);
    }
}

void TfrmHorse::actSaveHorseExecute()
{
    if (!HO)
        return;
    // Copied first, so that the save file holds what the pages show.
    ControlsToHorse();
    (void)m_files.Save(*HO); // the user is told the outcome
}

void TfrmHorse::ResetHorse(THorseReset reset)
{
    if (!HO)
        return;
    // The reset itself names the page to go on with. For a feeding page the main page must come
    // first: entering it ends on the selection page, and in the reverse order that would replace
    // the page wanted.
    const THorseTab next = ApplyHorseReset(reset, *HO);
    if (next == tsHorseOverview) {
        ShowMainPage(tsHorseOverview);
        return;
    }
    ShowMainPage(tsFeedsAndfeeding);
    ShowFeedingPage(next);
}

void TfrmHorse::UpdateResetMenu()
{
    // Without a horse the state is worked out from a null list.
    const THorseResetMenuState state = HorseResetMenuState(HO ? HO->FeedList() : nullptr);
    m_menuItems[QStringLiteral("miResetFeedAmounts")]->setEnabled(state.feedAmounts);
    m_menuItems[QStringLiteral("miResetFeedChoices")]->setEnabled(state.feedChoices);
}

void TfrmHorse::releaseHorse()
{
    if (!HO)
        return;
    // Cleared before the rest, so that a handler set off by the disconnecting or clearing below
    // finds no horse, and a second call returns at once.
    HO = nullptr;
    // A window without its horse is told of no more changes.
    if (m_changes)
        m_changes->disconnect(this);
    for (THorseWindowPage *page :
         std::initializer_list<THorseWindowPage *>{m_overview, m_requirements, m_diary, m_treatments, m_reports})
        if (page)
            page->Clear();
}

void TfrmHorse::closeEvent(QCloseEvent *event)
{
    // The window has already let go of its horse, so there is nothing to write or ask.
    if (!HO) {
        event->accept();
        return;
    }
    // Every edit reaches the horse before the checksums are compared, so that none is lost.
    ControlsToHorse();
    if (!HorseNeedsCloseQuestion(*HO)) {
        CloseUnchangedHorse(m_files);
        releaseHorse();
        event->accept();
        return;
    }
    const THorseCloseChoice choice = CloseChoiceOfResult(UserPrompter().ask(HorseCloseQuestion(*HO)));
    if (choice == THorseCloseChoice::Stay) {
        event->ignore();
        return;
    }
    // Kept apart because releaseHorse sets HO to null while the choice still has to be applied to
    // the horse.
    THorse *horse = HO;
    if (choice == THorseCloseChoice::Delete) {
        // The window lets go of the horse first: a deleted horse must not find its window open.
        releaseHorse();
        ApplyHorseCloseChoice(choice, *horse, m_stable, m_files);
    } else {
        // Here the horse is released after the choice was carried out. If the outcome says the
        // window must stay, it still has its horse and the user can go on working.
        if (!ApplyHorseCloseChoice(choice, *horse, m_stable, m_files).closeWindow) {
            event->ignore();
            return;
        }
        releaseHorse();
    }
    event->accept();
}

void TfrmHorse::btnShowGraphicsClick(bool nutrientInfo)
{
    if (!HO)
        return;
    // Not ShowFeedingPage: pcFeedingChange has no case for this page, so the horse is loaded here.
    setActive(tsNutrientGraphics);
    made(m_graphics, tsNutrientGraphics).Load(*HO);
    m_graphics->ShowTab(nutrientInfo);
}

void TfrmHorse::ShowMealSheet()
{
    if (!HO)
        return;
    setTabVisible(tsMealSheet, true);
    ShowFeedingPage(tsMealSheet);
}

void TfrmHorse::btnStableFeedingHoursClick()
{
    if (!HO || !HO->OwnerStablePtr || !m_stable)
        return;
    // This window may be closed by the call: nothing of it is touched afterwards.
    HorseStableServices *stable = m_stable;
    // Both are locals, because the closing of this window sets HO to null and may delete the
    // window with its members. The horse belongs to its stable and does not go with the window.
    const THorse &horse = *HO;
    stable->ShowStableFeedingHours(horse);
}
