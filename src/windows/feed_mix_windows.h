#pragma once

#include "presentation/mix_feed_saver.h"
#include "windows/feed_mix_environment.h"

#include <QObject>

class TChangeNotifier;
class TFeedList;
class TFeedMixWindow;
class TWindowRegistry;

// The feed-mix windows of the run: each made on its list's first request and handed to the
// program's window registry, which keeps one per list; the next request brings it to the front.
// The windows share the state of the horse test (the last saved mix feed, the test stable and
// horse) for the run.
class TFeedMixWindows : public QObject
{
    Q_OBJECT

public:
    // changes, when given, tells the windows of a change of language (their captions follow).
    TFeedMixWindows(TWindowRegistry &windows, TFeedMixEnvironment environment, TChangeNotifier *changes = nullptr,
                    QObject *parent = nullptr);

    void ShowFeedMixWindow(TFeedList &list);
    // The open window of the list, or none.
    TFeedMixWindow *FeedMixWindow(const TFeedList &list) const;
    TMixTestState &TestState() { return m_testState; }

private:
    TWindowRegistry &m_windows;
    TFeedMixEnvironment m_environment;
    TChangeNotifier *m_changes;
    TMixTestState m_testState;
};
