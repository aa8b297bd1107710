#pragma once

#include "nutrition/feed_list_directory.h"

class TNavigationTree;
struct TShellContext;

// The feed lists of the main window's tree and the user's quick lists, as the feed-list windows
// look them up.
class TTreeFeedListDirectory : public FeedListDirectory
{
public:
    TTreeFeedListDirectory(TNavigationTree &tree, TShellContext &shell) : m_tree(tree), m_shell(shell) {}

    QStringList GetAllFeedListNames() const override;
    TFeedList *FindFeedList(const QString &name) const override;
    QStringList QuickFeedListNames() const override;
    TFeedList *FindQuickFeedList(const QString &name) const override;

private:
    TNavigationTree &m_tree;
    TShellContext &m_shell;
};
