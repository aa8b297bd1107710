#pragma once

#include <QString>

// The manual pages behind the help buttons of the feed-list window, by the button's object name:
// the manual's address followed by the page's path; empty for a name that is no help button.
// The feed page's help leads to the colour page for an own feed.
QString FeedListHelpAddress(const QString &buttonName, bool ownFeed = false);
// The caption of the help: "HelpTxt: " and the page's subject.
QString FeedListHelpCaption(const QString &buttonName);
