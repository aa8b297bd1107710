/*
 * Answers from two sources: the tree for the feed lists it holds, and the shell's
 * UserFeedListCollection for the quick lists.
 */
#include "shell/tree_feed_list_directory.h"

#include "nutrition/feed_list_collection.h"
#include "shell/navigation_tree.h"
#include "shell/shell_context.h"

QStringList TTreeFeedListDirectory::GetAllFeedListNames() const
{
    QStringList names;
    m_tree.GetAllFeedListNames(names);
    return names;
}

TFeedList *TTreeFeedListDirectory::FindFeedList(const QString &name) const
{
    return m_tree.GetFeedList(name);
}

QStringList TTreeFeedListDirectory::QuickFeedListNames() const
{
    QStringList names;
    // Both pointers are tested at each call; without a collection the names stay empty.
    if (m_shell.VandrelClasses && m_shell.VandrelClasses->UserFeedListCollection)
        m_shell.VandrelClasses->UserFeedListCollection->GetFeedListNameList(names);
    return names;
}

TFeedList *TTreeFeedListDirectory::FindQuickFeedList(const QString &name) const
{
    if (!m_shell.VandrelClasses || !m_shell.VandrelClasses->UserFeedListCollection)
        return nullptr;
    // The caller gets a bare pointer and no share in owning the list.
    return m_shell.VandrelClasses->UserFeedListCollection->GetFeedList(name).get();
}
