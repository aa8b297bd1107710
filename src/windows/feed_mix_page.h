#pragma once

#include "windows/feed_mix_environment.h"

#include <QWidget>

class QFont;
class TFeedList;

// One page of the feed-mix window. Every page works on the window's mix list, whose lines it
// edits in place, and reaches the tree and the other windows through the window's environment.
// The window fills the pages afresh when it shows, prepares a page when it becomes the active one
// and sets the captions when the language changes.
class TFeedMixPage : public QWidget
{
    Q_OBJECT

public:
    TFeedMixPage(TFeedList &mix, const TFeedMixEnvironment &environment, QWidget *parent = nullptr);

    // Fills the page afresh from the mix list, as when the window opens.
    virtual void Reset() = 0;
    // The page became the active one.
    virtual void Prepare() {}
    // Sets every caption from its text key and shows the list's values again.
    virtual void Oversett() = 0;

protected:
    // The font of the page's headings: the label's own, in bold.
    static QFont HeadingFont(const QWidget &label);

    TFeedList &OFL;
    const TFeedMixEnvironment m_environment;
};
