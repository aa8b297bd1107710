#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

class QTextDocument;
class TFeedList;
class THorse;
class TStable;

// What the feed-mix windows need of the main window's tree and of the other windows. The shell
// fills it from its tree; tests fill it from their own lists and stables. A part left empty
// answers nothing.
struct TFeedMixEnvironment
{
    // The names of every feed list of the tree, in tree order.
    std::function<QStringList()> FeedListNames;
    // The names a new list must not take besides those (the quick lists).
    std::function<QStringList()> ReservedFeedListNames;
    std::function<TFeedList *(const QString &name)> FeedList;
    // Adds a list to the tree, which keeps it.
    std::function<TFeedList *(std::unique_ptr<TFeedList> list)> AddFeedList;
    std::function<QString()> GuarantyFeedListName;
    std::function<QString()> MyFeedsFeedListName;
    // The stables of the tree in tree order, and one by name or by object number.
    std::function<QStringList()> StableNames;
    std::function<TStable *(const QString &name)> Stable;
    std::function<TStable *(quint64 stableID)> StableByID;
    // Opens the horse's window on its feed allocation page.
    std::function<void(THorse &horse)> OpenHorseAllocation;
    // Makes the list's node the current one of the tree.
    std::function<void(const TFeedList &list)> SelectFeedListNode;
    // Prints the document; by default through the print dialog.
    std::function<void(QTextDocument &document)> Print;
};
