/*
 * Opens the treatment tree on one type: finds the node by its text, folds the whole tree, then
 * unfolds the path up and the branch below.
 */
#include "windows/horse/treatments_page.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

void TTreatmentsPage::ShowTreatmentType(const QString &typeNodeText)
{
    if (typeNodeText.isEmpty())
        return;
    QTreeWidgetItem *found = nullptr;
    for (QTreeWidgetItemIterator it(tvTreatments); *it; ++it)
        if ((*it)->text(0) == typeNodeText)
            found = *it;
    if (!found)
        return;
    tvTreatments->collapseAll();
    for (QTreeWidgetItem *up = found->parent(); up; up = up->parent())
        up->setExpanded(true);
    // The lambda captures itself by reference to recurse, so it may only run while expandAll is in
    // scope.
    const std::function<void(QTreeWidgetItem *)> expandAll = [&expandAll](QTreeWidgetItem *item) {
        item->setExpanded(true);
        for (int i = 0; i < item->childCount(); ++i)
            expandAll(item->child(i));
    };
    expandAll(found);
    tvTreatments->setCurrentItem(found);
    tvTreatments->setFocus();
}
