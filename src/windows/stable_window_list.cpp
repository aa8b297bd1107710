#include "windows/stable_window_list.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "windows/stable_window.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

StableWindowList::StableWindowList(QMdiArea &area, StableWindowEnvironment environment)
    : FArea(area), FEnvironment(std::move(environment))
{
}

TfrmStableInfo *StableWindowList::StableWindow(const TStable &stable) const
{
    const auto it = FWindows.find(&stable);
    return it == FWindows.end() ? nullptr : it->second.data();
}

bool StableWindowList::IsStableWindowOpen(const TStable &stable) const
{
    return StableWindow(stable) != nullptr;
}

void StableWindowList::OpenStableWindow(TStable &stable)
{
    if (TfrmStableInfo *open = StableWindow(stable)) {
        FArea.setActiveSubWindow(qobject_cast<QMdiSubWindow *>(open->parentWidget()));
        open->FormShow();
        return;
    }
    // Closed windows leave empty entries behind: they go, the open ones set the cascade.
    std::erase_if(FWindows, [](const auto &entry) { return entry.second.isNull(); });
    const int others = int(FWindows.size());
    auto *window = new TfrmStableInfo(stable, FEnvironment);
    QObject::connect(window, &TfrmStableInfo::OpenHorseRequested, window, [&stable](const QString &horseName) {
        THorse *horse = stable.GetHorse(horseName);
        if (horse && stable.Services.Horses)
            horse->ShowfrmHorseInfo(*stable.Services.Horses, stable.Services.Windows);
    });
    QMdiSubWindow *sub = FArea.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(20 * others, 20 * others);
    // Room for the meal times beside the horse list with its buttons, where the area has it.
    const QSize roomy = sub->sizeHint().expandedTo(QSize(880, 640));
    sub->resize(FArea.isVisible() ? roomy.boundedTo(FArea.viewport()->size() - QSize(20 * others, 20 * others))
                                  : roomy);
    FWindows[&stable] = window;
    sub->show();
    window->FormShow();
    if (auto *name = window->findChild<QLineEdit *>(QStringLiteral("edStableName")))
        name->setFocus();
    QObject::connect(&FArea, &QMdiArea::subWindowActivated, window, [window, sub](QMdiSubWindow *active) {
        if (active == sub)
            window->FormActivate();
    });
}

void StableWindowList::UpdateHorseLists(TStable &stable)
{
    if (TfrmStableInfo *window = StableWindow(stable))
        window->UpdateHorseLists();
}

std::optional<QPoint> StableWindowList::NormalStableWindowPosition(const THorseOwnerStable &stable) const
{
    const auto *owned = dynamic_cast<const TStable *>(&stable);
    const TfrmStableInfo *window = owned ? StableWindow(*owned) : nullptr;
    const QWidget *frame = window ? window->parentWidget() : nullptr;
    if (!frame || !frame->isVisible() || frame->windowState() != Qt::WindowNoState)
        return std::nullopt;
    return frame->pos();
}
