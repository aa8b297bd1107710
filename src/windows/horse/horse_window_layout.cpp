#include "windows/horse/horse_window.h"

#include "platform/named_control.h"
#include "widgets/page_control.h"
#include "widgets/scrolling_body.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {
using enum THorseTab;

QTabWidget *makePageControl(const char *name, QWidget *parent)
{
    return Named(new TPageControl(parent), name);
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

// The page of a tab until it is first shown: then it has the window make the tab's page in it.
class HorsePageFrame : public QWidget
{
public:
    HorsePageFrame(QWidget *parent, std::function<void()> shown) : QWidget(parent), m_shown(std::move(shown))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (const std::function<void()> shown = std::exchange(m_shown, nullptr))
            shown();
    }

private:
    std::function<void()> m_shown;
};
} // namespace

QWidget *TfrmHorse::addPage(QTabWidget *control, std::optional<THorseTab> tab, const char *name)
{
    std::function<void()> shown;
    if (tab)
        shown = [this, made = *tab] { makePage(made); };
    auto *page = new HorsePageFrame(control, std::move(shown));
    page->setObjectName(QLatin1String(name));
    // The tab takes its caption when the window is translated. Qt's tab bar lays all its tabs out
    // again at each insertion; with no text yet, that layout measures none.
    control->addTab(page, QString());
    if (tab)
        m_tabs[*tab] = {control, page};
    return page;
}

void TfrmHorse::buildPages()
{
    pcForm = makePageControl("pcForm", this);
    addPage(pcForm, tsHorseOverview, "tsHorseOverview");
    addPage(pcForm, tsHorseProperties, "tsHorseProperties");
    addPage(pcForm, tsBodyWeight, "tsBodyWeight");
    QWidget *feeding = addPage(pcForm, std::nullopt, "tsFeedsAndfeeding");
    m_tabs[tsFeedsAndfeeding] = {pcForm, feeding};
    addPage(pcForm, tsDiary, "tsDiary");
    addPage(pcForm, tsTreatments, "tsTreatments");
    addPage(pcForm, tsHorseReports, "tsHorseReports");

    pcFeeding = makePageControl("pcFeeding", feeding);
    feeding->layout()->unsetContentsMargins();
    feeding->layout()->addWidget(pcFeeding);
    for (const auto &[tab, name] : {std::pair{tsRequirements, "tsRequirements"},
                                    {tsSelectFeeds, "tsSelectFeeds"},
                                    {tsAllocateFeed, "tsAllocateFeed"},
                                    {tsRation, "tsRation"},
                                    {tsNutrientGraphics, "tsNutrientGraphics"},
                                    {tsMealSheet, "tsMealSheet"}})
        addPage(pcFeeding, tab, name);
    // The optimisation page has nothing to make.
    m_tabs[tsOptimize] = {pcFeeding, addPage(pcFeeding, std::nullopt, "tsOptimize")};

    // Hidden from the start: the optimisation page, the graphics and the meal sheet.
    pcFeeding->setTabVisible(pcFeeding->indexOf(m_tabs[tsOptimize].page), false);
    pcFeeding->setCurrentWidget(m_tabs[tsSelectFeeds].page);
    pcFeeding->setTabVisible(pcFeeding->indexOf(m_tabs[tsNutrientGraphics].page), false);
    pcFeeding->setTabVisible(pcFeeding->indexOf(m_tabs[tsMealSheet].page), false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    buildMenu();
    layout->setMenuBar(m_menuBar);
    // The pages scroll where the child-window area is smaller than they would like: the window
    // keeps inside the area, and no page content grows it past the area's edge.
    layout->addWidget(Named(ScrollingBody(pcForm, this), "sbHorseWindow"));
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
    connect(addMenuItem(miHorse, "miHorseFeedAmounts"), &QAction::triggered, this,
            [this] { ShowFeedingPage(tsAllocateFeed); });
    QMenu *ration = miHorse->addMenu(QString());
    ration->setObjectName(QStringLiteral("miRation"));
    m_menuItems[QStringLiteral("miRation")] = ration->menuAction();
    connect(addMenuItem(ration, "miShowRation"), &QAction::triggered, this, [this] { ShowFeedingPage(tsRation); });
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
