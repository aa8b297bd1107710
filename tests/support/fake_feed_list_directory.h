#pragma once

#include "nutrition/feed_list.h"
#include "nutrition/feed_list_directory.h"

#include <QStringList>
#include <vector>

// The main window's feed lists in tree order and the user's quick lists, as the pages that look
// lists up by name see them; the test owns the lists.
class FakeFeedListDirectory : public FeedListDirectory
{
public:
    std::vector<TFeedList *> tree;
    std::vector<TFeedList *> quick;

    QStringList GetAllFeedListNames() const override { return namesOf(tree); }
    TFeedList *FindFeedList(const QString &name) const override { return find(tree, name); }
    QStringList QuickFeedListNames() const override { return namesOf(quick); }
    TFeedList *FindQuickFeedList(const QString &name) const override { return find(quick, name); }

private:
    static QStringList namesOf(const std::vector<TFeedList *> &lists)
    {
        QStringList names;
        for (const TFeedList *list : lists)
            names << list->FeedListName;
        return names;
    }
    static TFeedList *find(const std::vector<TFeedList *> &lists, const QString &name)
    {
        for (TFeedList *list : lists) {
            if (list->FeedListName == name)
                return list;
        }
        return nullptr;
    }
};
