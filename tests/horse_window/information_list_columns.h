#pragma once

#include "presentation/overview_rules.h"

#include <QStringList>
#include <QTreeWidget>

// The width the overview's rule gives the information list's name column for the lines the list
// shows, at its present width: a line across both columns is a note, the others "name=value".
inline int InformationNameColumnWidthShown(const QTreeWidget &list)
{
    QStringList lines;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem &item = *list.topLevelItem(i);
        lines << (item.isFirstColumnSpanned() ? item.text(0) : item.text(0) + u'=' + item.text(1));
    }
    return InformationNameColumnWidth(list.viewport()->width(), lines);
}
