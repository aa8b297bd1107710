#pragma once

#include "presentation/tree_popup_rules.h"
#include "widgets/picture_icons.h"

#include <QObject>
#include <array>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TTreeCommands;

// The popup menu pop_tvAll of the navigation tree: a right-click selects the node under the mouse
// and offers the commands its kind allows.
class TTreePopupMenu : public QObject
{
    Q_OBJECT

public:
    TTreePopupMenu(TTreeCommands &commands, QTreeWidget &tree);
    ~TTreePopupMenu() override;

    QMenu &Menu() const { return *pop_tvAll; }
    QAction *Item(TTreePopupItem item) const { return m_items[static_cast<int>(item)]; }
    // Makes the node the selected one and sets every item for it; nothing without a node.
    void pop_tvAllPopup(QTreeWidgetItem *node);

private:
    TTreeCommands &m_commands;
    QTreeWidget &m_tree;
    QMenu *pop_tvAll;
    std::array<QAction *, TreePopupItemCount> m_items{};
    PictureIconCache m_icons;
};
