#pragma once

#include "nutrition/feed_list_lookups.h"
#include "shell/navigation_tree.h"

// The feed lists of the navigation tree, as the feed pickers of the windows look them up.
class TreeFeedListLookups : public FeedListLookups
{
public:
    explicit TreeFeedListLookups(const TNavigationTree &tree) : m_tree(tree) {}
    QStringList GetAllFeedListNames() const override
    {
        QStringList names;
        m_tree.GetAllFeedListNames(names);
        return names;
    }
    TFeedList *FindFeedList(const QString &name) const override { return m_tree.GetFeedList(name); }

private:
    const TNavigationTree &m_tree;
};
