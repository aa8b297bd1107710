#include "windows/horse/horse_window.h"

#include "horses/horse.h"
#include "platform/named_control.h"
#include "presentation/horse_stable_services.h"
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

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using enum THorseTab;

QTabWidget *makePageControl(const char *name, QWidget *parent)
{
    return Named(new QTabWidget(parent), name);
}

// Only the open page of a page control asks for room, so the pages scroll sideways only when the
// page the user sees needs it, never because a page behind it is wider.
void HorseWindowSizeToOpenPage(QTabWidget &pages)
{
    for (int i = 0; i < pages.count(); ++i) {
        const QSizePolicy::Policy policy = i == pages.currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        pages.widget(i)->setSizePolicy(policy, policy);
    }
}
} // namespace

QWidget *TfrmHorse::addPage(QTabWidget *control, std::optional<THorseTab> tab, const char *name, QWidget *page)
{
    if (!page)
        page = new QWidget(control);
    page->setObjectName(QLatin1String(name));
    control->addTab(page, QLatin1String(name));
    if (tab)
        m_tabs[*tab] = {control, page};
    return page;
}

void TfrmHorse::buildPages()
{
    pcForm = makePageControl("pcForm", this);
    m_overview = new THorseOverviewPage(pcForm);
    addPage(pcForm, tsHorseOverview, "tsHorseOverview", m_overview);

    m_properties = new TPropertiesPage(pcForm);
    addPage(pcForm, tsHorseProperties, "tsHorseProperties", m_properties);
    TCategoryPages *categories = m_properties->CategoryPages();
    pcCategory = categories;
    m_tabs[tspregnant] = {pcCategory, categories->CategoryPage(TAnimalCategory::acPregnant)};
    m_tabs[tsLactating] = {pcCategory, categories->CategoryPage(TAnimalCategory::acLactating)};
    m_tabs[tsStallion] = {pcCategory, categories->CategoryPage(TAnimalCategory::acBreedingMale)};

    m_bodyWeight = new TBodyWeightPage(pcForm);
    addPage(pcForm, tsBodyWeight, "tsBodyWeight", m_bodyWeight);
    QWidget *feeding = addPage(pcForm, tsFeedsAndfeeding, "tsFeedsAndfeeding");
    m_diary = new TDiaryPage(pcForm);
    addPage(pcForm, tsDiary, "tsDiary", m_diary);
    m_treatments = new TTreatmentsPage(pcForm);
    addPage(pcForm, tsTreatments, "tsTreatments", m_treatments);
    m_reports = new THorseReportsPage(pcForm);
    addPage(pcForm, tsHorseReports, "tsHorseReports", m_reports);

    pcFeeding = makePageControl("pcFeeding", feeding);
    (new QVBoxLayout(feeding))->addWidget(pcFeeding);
    m_requirements = new TRequirementsPage(pcFeeding);
    addPage(pcFeeding, tsRequirements, "tsRequirements", m_requirements);
    m_selection = new TFeedSelectionPage(pcFeeding);
    addPage(pcFeeding, tsSelectFeeds, "tsSelectFeeds", m_selection);
    m_allocation = new TAllocationPage(pcFeeding);
    addPage(pcFeeding, tsAllocateFeed, "tsAllocateFeed", m_allocation);
    m_ration = new TRationPage(pcFeeding);
    addPage(pcFeeding, tsRation, "tsRation", m_ration);
    m_graphics = new TNutrientGraphicsPage(pcFeeding);
    addPage(pcFeeding, tsNutrientGraphics, "tsNutrientGraphics", m_graphics);
    m_mealSheet = new TMealSheetPage(pcFeeding);
    addPage(pcFeeding, tsMealSheet, "tsMealSheet", m_mealSheet);
    addPage(pcFeeding, tsOptimize, "tsOptimize");

    pcNutrientGraph = m_graphics->PageControl();

    // Hidden from the start: the optimisation page, the graphics and the meal sheet.
    pcFeeding->setTabVisible(pcFeeding->indexOf(m_tabs[tsOptimize].page), false);
    pcFeeding->setCurrentWidget(m_tabs[tsSelectFeeds].page);
    pcFeeding->setTabVisible(pcFeeding->indexOf(m_tabs[tsNutrientGraphics].page), false);
    pcFeeding->setTabVisible(pcFeeding->indexOf(m_tabs[tsMealSheet].page), false);
    pcNutrientGraph->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    buildMenu();
    layout->setMenuBar(m_menuBar);
    // The pages scroll where the child-window area is smaller than they would like: the window
    // keeps inside the area, and no page content grows it past the area's edge.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbHorseWindow"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(pcForm);
    layout->addWidget(scroll);
    for (QTabWidget *pages : {pcForm, pcFeeding}) {
        HorseWindowSizeToOpenPage(*pages);
        connect(pages, &QTabWidget::currentChanged, this, [pages] { HorseWindowSizeToOpenPage(*pages); });
    }
}

QSize TfrmHorse::sizeHint() const
{
    // The scroll area's own hint is capped at a small size, and the page control asks only for its
    // open page: the window is made for the largest of its pages.
    QSize pages = pcForm->sizeHint();
    const QSize tabs = pages - (pcForm->currentWidget() ? pcForm->currentWidget()->sizeHint() : QSize(0, 0));
    for (int i = 0; i < pcForm->count(); ++i)
        pages = pages.expandedTo(pcForm->widget(i)->sizeHint() + tabs.expandedTo(QSize(0, 0)));
    const QMargins margins = layout()->contentsMargins();
    const QSize frame(margins.left() + margins.right(),
                      margins.top() + margins.bottom() + (m_menuBar ? m_menuBar->sizeHint().height() : 0));
    return QWidget::sizeHint().expandedTo(pages + frame);
}

QAction *TfrmHorse::addMenuItem(QMenu *menu, const char *name)
{
    QAction *item = menu->addAction(QLatin1String(name));
    item->setObjectName(QLatin1String(name));
    m_menuItems[QLatin1String(name)] = item;
    return item;
}

void TfrmHorse::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MenuHorse"));
    miHorse = m_menuBar->addMenu(QString());
    miHorse->setObjectName(QStringLiteral("miHorse"));
    connect(addMenuItem(miHorse, "miHorseProperties"), &QAction::triggered, this,
            [this] { btnEditHorsePropertiesClick(); });
    connect(addMenuItem(miHorse, "miHorseFeedAmounts"), &QAction::triggered, this, [this] {
        setActive(tsFeedsAndfeeding);
        ShowFeedingPage(tsAllocateFeed);
    });
    QMenu *ration = miHorse->addMenu(QString());
    ration->setObjectName(QStringLiteral("miRation"));
    m_menuItems[QStringLiteral("miRation")] = ration->menuAction();
    connect(addMenuItem(ration, "miShowRation"), &QAction::triggered, this, [this] {
        setActive(tsFeedsAndfeeding);
        ShowFeedingPage(tsRation);
    });
    // Saving and mailing the ration are output commands (connectOutputCommands).
    addMenuItem(ration, "miSaveRationToFile");
    addMenuItem(ration, "miEmailRation");
    QMenu *reset = miHorse->addMenu(QString());
    reset->setObjectName(QStringLiteral("miResetHorse"));
    m_menuItems[QStringLiteral("miResetHorse")] = reset->menuAction();
    const std::pair<const char *, THorseReset> resets[] = {
        {"miResetFeedAmounts", THorseReset::FeedAmounts},
        {"miResetFeedChoices", THorseReset::FeedChoices},
        {"miResetHorseToDefault", THorseReset::HorseToDefault},
        {"miResetHorseAndFeedsToDefault", THorseReset::HorseAndFeedsToDefault},
    };
    for (const auto &[name, kind] : resets) {
        const THorseReset chosen = kind;
        connect(addMenuItem(reset, name), &QAction::triggered, this, [this, chosen] { ResetHorse(chosen); });
    }
    connect(reset, &QMenu::aboutToShow, this, [this] { UpdateResetMenu(); });
    connect(addMenuItem(miHorse, "miSaveHorse"), &QAction::triggered, this, [this] { actSaveHorseExecute(); });
    addMenuItem(miHorse, "miEmailHorse");
}

void TfrmHorse::connectReadyImages()
{
    const THorseWindowPage *pages[] = {m_properties, m_bodyWeight, m_diary,  m_treatments, m_reports,  m_requirements,
                                       m_selection,  m_allocation, m_ration, m_graphics,   m_mealSheet};
    for (const THorseWindowPage *page : pages)
        connect(page, &THorseWindowPage::ReadyImageClicked, this, &TfrmHorse::actPageReadyExecute);
}

void TfrmHorse::connectShortcuts()
{
    const auto shortcut = [this](const char *name, auto action) {
        if (QPushButton *button = m_overview->Shortcut(name))
            connect(button, &QPushButton::clicked, this, action);
    };
    shortcut("btnEditHorseProperties", [this] { btnEditHorsePropertiesClick(); });
    shortcut("btnShowRequirements", [this] {
        setActive(tsFeedsAndfeeding);
        ShowFeedingPage(tsRequirements);
    });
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
        ShowMainPage(tsFeedsAndfeeding);
        ShowMealSheet();
    });
    connect(m_properties, &TPropertiesPage::BodyWeightsRequested, this, [this] {
        tsBodyWeigtReturnToHorseProperties = true;
        ShowMainPage(tsBodyWeight);
    });
}
