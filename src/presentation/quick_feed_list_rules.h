#pragma once

#include <QString>
#include <QStringList>

class TFeedList;

// The rules of the quick feed lists page of the preferences window.

// The name proposed for a new quick list: the translated "MyQuickFeedListTxt" followed by the first
// whole number from 1 upwards that no list of the collection is named with.
QString ProposedQuickFeedListName(const QStringList &quickListNames);
// Whether a name typed for a new quick list can be taken: not empty and no list of that name.
bool QuickFeedListNameAcceptable(const QString &name, const QStringList &quickListNames);
// The label under a list's feeds: its name, CR-LF, then the number of its roughage feeds and
// "RoughageTxt", or "RoughageMissingTxt" when it has none.
QString QuickFeedListRoughageLine(const TFeedList &list);
