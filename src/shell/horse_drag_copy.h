#pragma once

#include <QObject>
#include <QPoint>

class QTreeWidget;
class TTreeCommands;

// Dragging a horse node onto another stable's node copies the horse there. The drag starts once
// the mouse has moved 50 pixels from where it went down on the horse; only stable nodes take the
// drop.
class TTreeDragCopy : public QObject
{
    Q_OBJECT

public:
    TTreeDragCopy(TTreeCommands &commands, QTreeWidget &tree);

    // The format of the dragged data.
    static QString MimeType();
    static constexpr int DragDistance = 50;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TTreeCommands &m_commands;
    QTreeWidget &m_tree;
    QPoint m_pressPos;
};
