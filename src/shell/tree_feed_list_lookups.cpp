/*
 * Passes each lookup straight to the navigation tree, which it holds by const reference only.
 */
#include "shell/tree_feed_list_lookups.h"

#include "shell/navigation_tree.h"

QStringList TTreeFeedListLookups::GetAllFeedListNames() const
{
    QStringList names;
    m_tree.GetAllFeedListNames(names);
    return names;
}

TFeedList *TTreeFeedListLookups::FindFeedList(const QString &name) const
{
    return m_tree.GetFeedList(name);
}
