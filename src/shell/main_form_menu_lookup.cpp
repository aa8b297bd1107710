/*
 * Finds the main window's actions and menus by name, giving null for an unknown one. An action
 * that is missed while the menu entries are not yet made triggers their making and a second
 * search.
 */
#include "shell/main_form.h"

#include <QAction>
#include <QMenu>

QAction *Tmainform::Command(const QString &name)
{
    auto found = m_commands.find(name);
    if (found == m_commands.end() && !m_menuEntriesMade) {
        MakeMenuEntries();
        found = m_commands.find(name);
    }
    return found == m_commands.end() ? nullptr : found->second;
}

QMenu *Tmainform::Menu(const QString &name)
{
    MakeMenuEntries();
    const auto found = m_menus.find(name);
    return found == m_menus.end() ? nullptr : found->second;
}

QAction *Tmainform::AddMenuCommand(const QString &menuName, const char *name)
{
    QMenu *menu = Menu(menuName);
    return menu ? addCommand(menu, name) : nullptr;
}
