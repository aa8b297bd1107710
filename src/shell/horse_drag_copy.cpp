/*
 * Copies a horse to another stable by drag and drop in the tree. An event filter on the tree's
 * viewport notes the horse under the left button, starts the drag, and on the drop hands horse and
 * target node to the commands object, which settles the name and takes the copy in. Between events
 * the horse is held only as its serial in DragHorseID and looked up anew, so no horse pointer is
 * stored. The dragged data merely marks the drag by its format; the name inside is not read back
 * here.
 */
#include "shell/horse_drag_copy.h"

#include "foundation/app_context.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/tree_commands.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

THorse *TTreeCommands::DraggedHorse() const
{
    return DragHorseID != 0 ? m_tree.HorseByID(DragHorseID) : nullptr;
}

bool TTreeCommands::AcceptsDrop(const QTreeWidgetItem *node) const
{
    return m_tree.KindOf(node) == TNavigationTree::Kind::Stable;
}

void TTreeCommands::DropHorse(THorse &horse, QTreeWidgetItem *targetNode)
{
    TStable *target = m_tree.StableOf(targetNode);
    // The drop handler passes whatever node lies under the mouse, so a node without a stable ends
    // here with nothing copied.
    if (!target) {
        m_tree.UpdatetvAllIconsVer3();
        return;
    }
    // Without this, a horse let go over its own stable would find its own name taken and bring up
    // the question for a new one.
    if (horse.OwnerStablePtr == target)
        return;
    keepHorseWindowEdits(horse);
    const QString oldName = horse.HorseName;
    QString name = oldName;
    // A name the stable holds is replaced by one the user gives; Cancel ends the copy.
    while (target->HasHorseNameIgnoringCase(name)) {
        const std::optional<QString> answer =
            UserPrompter().editString(oldName + QStringLiteral(": ") + TranslateKey("HorseExists_GiveNewNameTxt"),
                                      TranslateKey("ProvideNewNameTxt"), QString());
        if (!answer)
            return;
        const QString typed = answer->trimmed();
        // An empty, unchanged or illegal answer leaves name as it was, still taken, so the loop
        // asks again. A legal answer is tested by the loop's condition, which also catches a mere
        // change of case.
        if (!typed.isEmpty() && typed != oldName && IsLegalFileName(typed))
            name = typed;
    }
    OperationResult result = OperationResult::success();
    if (!takeInHorse(*target, horse, name, result))
        ShowFailure(result);
    targetNode->setExpanded(true);
    m_tree.UpdatetvAllIconsVer3();
    refreshCommandStates();
}

TTreeDragCopy::TTreeDragCopy(TTreeCommands &commands, QTreeWidget &tree) : m_commands(commands), m_tree(tree)
{
    m_tree.viewport()->setAcceptDrops(true);
    m_tree.viewport()->installEventFilter(this);
}

QString TTreeDragCopy::MimeType()
{
    return QStringLiteral("application/x-vandrel-horse");
}

bool TTreeDragCopy::eventFilter(QObject *watched, QEvent *event)
{
    TNavigationTree &tree = m_commands.Tree();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressPos = mouse->position().toPoint();
        THorse *horse = mouse->button() == Qt::LeftButton ? tree.HorseOf(m_tree.itemAt(m_pressPos)) : nullptr;
        m_commands.DragHorseID = horse ? horse->Serial.Value() : 0;
        // Passed on, so that the tree still handles the press itself.
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const THorse *horse = m_commands.DraggedHorse();
        // The distance is the sum of both axes: 30 pixels right and 20 down make 50 and start the
        // drag, 29 and 20 do not.
        if (!horse || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - m_pressPos).manhattanLength() < DragDistance)
            return false;
        auto *drag = new QDrag(watched);
        auto *data = new QMimeData;
        data->setData(MimeType(), horse->HorseName.toUtf8());
        drag->setMimeData(data);
        // Blocks until the drag ends; a drop on this tree reaches the filter during the call. The
        // serial is cleared afterwards for a cancelled drag too, so that further moves start no
        // second one.
        drag->exec(Qt::CopyAction);
        m_commands.DragHorseID = 0;
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The tree takes the drag wherever it enters, so that it follows the mouse; a node takes
        // the drop only when it is a stable.
        auto *drag = static_cast<QDropEvent *>(event);
        // The format alone is not enough: a drag from another running instance carries it too, but
        // has no dragged horse here.
        const bool ours = drag->mimeData()->hasFormat(MimeType()) && m_commands.DraggedHorse();
        const bool takes = ours
            && (event->type() == QEvent::DragEnter
                || m_commands.AcceptsDrop(m_tree.itemAt(drag->position().toPoint())));
        if (takes)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        THorse *horse = drop->mimeData()->hasFormat(MimeType()) ? m_commands.DraggedHorse() : nullptr;
        m_commands.DragHorseID = 0;
        if (horse) {
            m_commands.DropHorse(*horse, m_tree.itemAt(drop->position().toPoint()));
            drop->acceptProposedAction();
        }
        return true;
    }
    default:
        return false;
    }
}
