#include "widgets/enter_moves_down.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>

void EnterMovesDown(QAbstractItemView &view, QAbstractItemDelegate &delegate)
{
    QObject::connect(&delegate, &QAbstractItemDelegate::closeEditor, &view,
                     [&view](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                         // Enter ends an edit with this hint; Tab and Escape with others.
                         if (hint != QAbstractItemDelegate::SubmitModelCache)
                             return;
                         // The view finishes closing the editor first; a model that re-sorts on
                         // the edit has done so by then.
                         QMetaObject::invokeMethod(
                             &view,
                             [view = QPointer<QAbstractItemView>(&view)] {
                                 if (!view || !view->model())
                                     return;
                                 const QModelIndex current = view->currentIndex();
                                 const int rows = view->model()->rowCount(current.parent());
                                 if (!current.isValid() || rows == 0)
                                     return;
                                 const int next = (current.row() + 1) % rows;
                                 view->setCurrentIndex(current.sibling(next, current.column()));
                             },
                             Qt::QueuedConnection);
                     });
}
