/*
 * Makes the pages of the horse window one by one, as their tabs are first shown, and connects them
 * to the window. makePage picks the page by tab, placePage puts it into the tab's waiting frame,
 * and the stored pointer then marks the page as made. Pages with output are also handed to
 * m_output, so that object must exist before the first page. What the user edits on a page comes
 * back as signals, which refresh this window and tell the others.
 */
#include "windows/horse/horse_window.h"

#include "foundation/horse_enumerations.h"
#include "horses/horse.h"
#include "presentation/horse_stable_services.h"
#include "windows/horse/allocation_page.h"
#include "windows/horse/body_weight_page.h"
#include "windows/horse/category_pages.h"
#include "windows/horse/diary_page.h"
#include "windows/horse/feed_selection_page.h"
#include "windows/horse/horse_output_commands.h"
#include "windows/horse/horse_reports_page.h"
#include "windows/horse/meal_sheet_page.h"
#include "windows/horse/nutrient_graphics_page.h"
#include "windows/horse/overview_page.h"
#include "windows/horse/properties_page.h"
#include "windows/horse/ration_page.h"
#include "windows/horse/requirements_page.h"
#include "windows/horse/treatments_page.h"

#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {
using enum THorseTab;
} // namespace

// Page must derive from THorseWindowPage and take its parent in the constructor. The frame becomes
// that parent and so owns the page. The tab must already be in m_tabs, since at() throws
// otherwise.
template <class Page>
Page *TfrmHorse::placePage(THorseTab tab)
{
    QWidget *frame = m_tabs.at(tab).page;
    auto *page = new Page(frame);
    page->setObjectName(frame->objectName());
    frame->layout()->addWidget(page);
    // A frame already on the screen shows its page at once, laid out as the frame is.
    page->show();
    // Lays the page out now; Qt would otherwise wait for a layout request handled later by the
    // event loop.
    frame->layout()->activate();
    connect(page, &THorseWindowPage::ReadyImageClicked, this, &TfrmHorse::actPageReadyExecute);
    return page;
}

// Can be called again for the same tab without harm: each case tests its pointer first, so a page
// is made and connected once. This only builds the page; it does not load the horse into it.
void TfrmHorse::makePage(THorseTab tab)
{
    switch (tab) {
    case tsHorseOverview:
        if (!m_overview)
            makeOverview();
        break;
    case tsHorseProperties:
        if (!m_properties)
            makeProperties();
        break;
    case tsBodyWeight:
        if (!m_bodyWeight) {
            m_bodyWeight = placePage<TBodyWeightPage>(tab);
            m_output->Pages().BodyWeight = m_bodyWeight;
            bindOutputButtons(m_bodyWeight->OutputButtons());
        }
        break;
    case tsDiary:
        if (!m_diary)
            m_diary = placePage<TDiaryPage>(tab);
        break;
    case tsTreatments:
        if (!m_treatments) {
            m_treatments = placePage<TTreatmentsPage>(tab);
            m_output->Pages().Treatments = m_treatments;
            bindOutputButtons(m_treatments->OutputButtons());
        }
        break;
    case tsHorseReports:
        if (!m_reports)
            m_reports = placePage<THorseReportsPage>(tab);
        break;
    case tsRequirements:
        if (!m_requirements) {
            m_requirements = placePage<TRequirementsPage>(tab);
            m_output->Pages().Requirements = m_requirements;
            bindOutputButtons(m_requirements->OutputButtons());
        }
        break;
    case tsSelectFeeds:
        if (!m_selection)
            makeFeedSelection();
        break;
    case tsAllocateFeed:
        if (!m_allocation) {
            m_allocation = placePage<TAllocationPage>(tab);
            m_output->Pages().Allocation = m_allocation;
            bindOutputButtons({m_allocation->PieChartCopyButton()});
            connect(m_allocation, &TAllocationPage::AmountsChanged, this, &TfrmHorse::amountsChanged);
        }
        break;
    case tsRation:
        if (!m_ration)
            makeRation();
        break;
    case tsNutrientGraphics:
        if (!m_graphics) {
            m_graphics = placePage<TNutrientGraphicsPage>(tab);
            m_output->Pages().Graphics = m_graphics;
            bindOutputButtons(m_graphics->OutputButtons());
            // This control was null whenever oversett ran earlier, so its tabs take their captions
            // here.
            pcNutrientGraph = m_graphics->PageControl();
            pcNutrientGraph->setCurrentIndex(0);
            captionPages(pcNutrientGraph);
        }
        break;
    case tsMealSheet:
        if (!m_mealSheet) {
            m_mealSheet = placePage<TMealSheetPage>(tab);
            bindOutputButtons({m_mealSheet->PrintButton()});
            // The stable's feeding hours close this window too: only after the button's handler
            // returned.
            connect(
                m_mealSheet, &TMealSheetPage::StableFeedingHoursRequested, this,
                [this] { btnStableFeedingHoursClick(); }, Qt::QueuedConnection);
        }
        break;
    // Tabs without a page of their own to make end here, such as tsOptimize, and
    // tsFeedsAndfeeding, whose content buildPages puts in.
    default:
        break;
    }
}

// The diary source reads m_diary at each call, so a diary page made later is found without setting
// the source again. The shortcuts are connected last because their buttons are looked up in
// m_overview.
void TfrmHorse::makeOverview()
{
    m_overview = placePage<THorseOverviewPage>(tsHorseOverview);
    // The diary page's text, typed but not yet stored, once that page is made.
    m_overview->SetDiarySource([this] { return m_diary ? m_diary->LoadedDiary() : nullptr; });
    connect(m_overview, &THorseOverviewPage::NewFeedRequested, this, [this] {
        // The signal can arrive when the window has no horse, the horse has no stable, or the
        // program runs without stables; nothing happens then.
        if (HO && HO->OwnerStablePtr && m_stable)
            m_stable->ShowStableListNewFeed(*HO);
    });
    connectShortcuts();
}

void TfrmHorse::makeProperties()
{
    m_properties = placePage<TPropertiesPage>(tsHorseProperties);
    TCategoryPages *categories = m_properties->CategoryPages();
    pcCategory = categories;
    // These three tabs lie inside the properties page, so they enter m_tabs only now. Until this
    // page is made, looking them up there finds nothing.
    m_tabs[tspregnant] = {pcCategory, categories->CategoryPage(TAnimalCategory::acPregnant)};
    m_tabs[tsLactating] = {pcCategory, categories->CategoryPage(TAnimalCategory::acLactating)};
    m_tabs[tsStallion] = {pcCategory, categories->CategoryPage(TAnimalCategory::acBreedingMale)};
    bindOutputButtons(m_properties->HelpButtons());
    connect(m_properties, &TPropertiesPage::SexChanged, this, [this](TSex sex) {
        // Stored first, so that the action runs with the new sex in place.
        SelectedSex = sex;
        actTabcontrolsExecute(tsHorseProperties);
    });
    connect(m_properties, &TPropertiesPage::Renamed, this, [this] {
        // The title follows the new name for every horse; the stable is told only when there is
        // one.
        SetScreenCaption();
        if (m_stable && HO && HO->OwnerStablePtr)
            m_stable->ShowRenamedHorse(*HO);
    });
    connect(m_properties, &TPropertiesPage::BodyWeightsRequested, this, [this] {
        // True here and false from the overview's shortcut, set before the page opens, so that the
        // window can tell which of the two ways led to the body weights.
        tsBodyWeigtReturnToHorseProperties = true;
        ShowMainPage(tsBodyWeight);
    });
    connect(categories, &TCategoryPages::AmountsChanged, this, &TfrmHorse::amountsChanged);
    // Comes after pcCategory is set, which it uses. A page made after the window was translated
    // would otherwise show its category tabs without these captions.
    translateProperties();
}

void TfrmHorse::makeFeedSelection()
{
    m_selection = placePage<TFeedSelectionPage>(tsSelectFeeds);
    bindOutputButtons(m_selection->HelpButtons());
    // The horse's feeds show in other windows too (its stable's costs).
    connect(m_selection, &TFeedSelectionPage::SelectionChanged, this, &TfrmHorse::announceHorseChanged);
}

void TfrmHorse::makeRation()
{
    m_ration = placePage<TRationPage>(tsRation);
    m_output->Pages().Ration = m_ration;
    bindOutputButtons(m_ration->OutputButtons());
    connect(m_ration, &TRationPage::GraphicsRequested, this,
            [this](bool nutrientInfo) { btnShowGraphicsClick(nutrientInfo); });
    connect(m_ration, &TRationPage::MealChartRequested, this, [this] { ShowMealSheet(); });
    // Its amounts, prices and advice show in other windows too.
    connect(m_ration, &TRationPage::HorseEdited, this, &TfrmHorse::announceHorseChanged);
    connect(m_ration, &TRationPage::AddToDiaryRequested, this, [this] {
        // The user may never have opened the diary tab, so the page is fetched through made and
        // loaded with the horse before the ration is added to it. From here on m_diary is set.
        made(m_diary, tsDiary).Load(*HO);
        m_diary->btnAddRationClick();
    });
}

// Runs after a change of amounts on the allocation page or the category pages. This window's own
// ration tab and reset menu are brought up to date before other windows hear of the change.
void TfrmHorse::amountsChanged()
{
    updateRationTab();
    UpdateResetMenu();
    announceHorseChanged();
}

void TfrmHorse::connectShortcuts()
{
    const auto shortcut = [this](const char *name, auto action) {
        // A name for which the overview gives no button is passed over, so a shortcut can be
        // absent without breaking the rest.
        if (QPushButton *button = m_overview->Shortcut(name))
            connect(button, &QPushButton::clicked, this, action);
    };
    shortcut("btnEditHorseProperties", [this] { btnEditHorsePropertiesClick(); });
    shortcut("btnShowRequirements", [this] { ShowFeedingPage(tsRequirements); });
    shortcut("btnFormulateRation", [this] { btnFormulateRationClick(); });
    shortcut("btnBodyWeight", [this] {
        tsBodyWeigtReturnToHorseProperties = false;
        ShowMainPage(tsBodyWeight);
    });
    shortcut("btnDiary", [this] { ShowMainPage(tsDiary); });
    shortcut("btnTreatments", [this] { btnTreatmentsClick(); });
    shortcut("btnShowReports", [this] { ShowMainPage(tsHorseReports); });
    shortcut("btnShowStable", [this] {
        if (HO && HO->OwnerStablePtr && m_stable)
            m_stable->ShowStableWindow(*HO);
    });
    shortcut("btnMealChart", [this] {
        // The meal sheet is a page inside the feeding tab, so that tab is opened first.
        ShowMainPage(tsFeedsAndfeeding);
        ShowMealSheet();
    });
}
