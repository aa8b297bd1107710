#pragma once

#include <QStringList>

class TFeedList;

// The feed lists the main window shows in its navigation tree, as the feed pickers look them up.
// The shell implements this; tests use a fake.
class FeedListLookups
{
public:
    virtual ~FeedListLookups() = default;

    // The name of every feed list of the tree, in tree order.
    virtual QStringList GetAllFeedListNames() const = 0;
    // The list of that name (compared exactly), or none. The list stays owned by its owner.
    virtual TFeedList *FindFeedList(const QString &name) const = 0;
};
