#pragma once

#include <functional>

class QToolButton;
class QWidget;

// A help button of the feed-list window: its click opens the manual page of its object name in the
// user's browser. ownFeed, when given, tells whether the feed shown is an own feed.
QToolButton *FeedListHelpButton(QWidget *parent, const char *name, std::function<bool()> ownFeed = {});
