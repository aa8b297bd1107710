#pragma once

#include "nutrition/feed_list_lookups.h"

class TNavigationTree;

// The feed lists of the navigation tree, as the feed pickers and the horse window look them up.
class TTreeFeedListLookups : public FeedListLookups
{
public:
    explicit TTreeFeedListLookups(const TNavigationTree &tree) : m_tree(tree) {}

    QStringList GetAllFeedListNames() const override;
    TFeedList *FindFeedList(const QString &name) const override;

private:
    const TNavigationTree &m_tree;
};
