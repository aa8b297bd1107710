/*
 * Keeps at most one summary window per stable, found through a map keyed by the stable's address.
 * The map holds QPointers, which turn null when their window is deleted, so an entry may outlast
 * its window and both must be checked.
 */
#include "shell/placeholder_stable_windows.h"

#include "horses/stable.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QString StableSummary(const TStable &stable)
{
    return stable.StableName() + QStringLiteral("\n") + stable.FStableOwner + QStringLiteral("\n")
           + QString::number(stable.ActiveHorseCount()) + QStringLiteral(" / ")
           + QString::number(stable.ArchivedHorseCount());
}

} // namespace

bool TPlaceholderStableWindows::IsStableWindowOpen(const TStable &stable) const
{
    const auto found = m_windows.find(&stable);
    return found != m_windows.end() && found->second;
}

void TPlaceholderStableWindows::OpenStableWindow(TStable &stable)
{
    if (IsStableWindowOpen(stable)) {
        // An open window is only brought forward; its text is renewed by UpdateHorseLists.
        m_area.setActiveSubWindow(m_windows[&stable]);
        return;
    }
    auto *label = new QLabel(StableSummary(stable));
    label->setObjectName(QStringLiteral("lblStableSummary"));
    label->setMargin(12);
    QMdiSubWindow *window = m_area.addSubWindow(label);
    window->setObjectName(QStringLiteral("frmStableInfo"));
    // Closing must delete the window, because that is what clears the QPointer; a merely hidden
    // window would still count as open.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(stable.StableName());
    // Counts live windows before this one is stored, skipping cleared entries: with two open, the
    // new one goes to (40, 40).
    int open = 0;
    for (const auto &entry : m_windows)
        open += entry.second ? 1 : 0;
    window->move(20 * open, 20 * open);
    window->resize(360, 200);
    window->show();
    m_windows[&stable] = window;
}

void TPlaceholderStableWindows::UpdateHorseLists(TStable &stable)
{
    if (IsStableWindowOpen(stable))
        if (auto *label = qobject_cast<QLabel *>(m_windows[&stable]->widget()))
            label->setText(StableSummary(stable));
}

std::optional<QPoint> TPlaceholderStableWindows::NormalStableWindowPosition(const THorseOwnerStable &stable) const
{
    // Cast to the pointer type OpenStableWindow used as key, since a void pointer made from
    // another class type could hold a different address.
    const auto found = m_windows.find(static_cast<const TStable *>(&stable));
    // A hidden, minimised or maximised window gives no position.
    if (found == m_windows.end() || !found->second || !found->second->isVisible()
        || found->second->windowState() != Qt::WindowNoState)
        return std::nullopt;
    return found->second->pos();
}
