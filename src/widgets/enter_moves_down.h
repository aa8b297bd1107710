#pragma once

class QAbstractItemDelegate;
class QAbstractItemView;

// A grid whose edits end with Enter moves on as the amounts column does: the cursor goes one row
// down in the same column, from the last row back to the first. Applies to the edits of the
// delegate given (a view may have one per column).
void EnterMovesDown(QAbstractItemView &view, QAbstractItemDelegate &delegate);
