#pragma once

#include "nutrition/feed_list_windows.h"

#include <QStringList>

#include <functional>

class FeedListDirectory;
class FeedListLookups;
class TChangeNotifier;
class TWindowRegistry;
class TfrmFeedListInfo;

// The feed-list windows as the lists open them (FeedListWindows): this layer makes each window on
// the list's first request and hands it to the program's one window registry, which keeps at most
// one per list; the next request brings it to the front.
class TFeedListWindowRegistry : public FeedListWindows
{
public:
    // changes, when given, tells the windows of changes made elsewhere.
    explicit TFeedListWindowRegistry(TWindowRegistry &windows, TChangeNotifier *changes = nullptr)
        : m_windows(windows), m_changes(changes)
    {
    }

    void ShowFeedListWindow(TFeedList &list) override;
    // Opens the feed-mix window through FeedMixWindowOpener; nothing happens
    // while none is set.
    void ShowFeedMixWindow(TFeedList &list) override;
    void ShowNewFeedPage(TFeedList &list) override;
    std::function<void(TFeedList &)> FeedMixWindowOpener;
    // The lists every window made from now on copies from and shares prices with.
    void SetFeedListDirectory(const FeedListDirectory *lists) { m_lists = lists; }
    // Set by the shell and handed to every window it makes: the main window's feed lists, which
    // the template pickers offer, and its new-feed-mix command.
    FeedListLookups *Lookups = nullptr;
    std::function<void()> NewFeedMixCommand;
    std::function<QStringList()> RequirementCountryChoices;

    // The open window of the list, or none.
    TfrmFeedListInfo *FeedListWindow(const TFeedList &list) const;
    // Closes the list's window without asking (the caller has settled the
    // changes), for a list that is about to go.
    void CloseFeedListWindow(const TFeedList &list);

private:
    TWindowRegistry &m_windows;
    TChangeNotifier *m_changes;
    const FeedListDirectory *m_lists = nullptr;
};
