#pragma once

#include "foundation/operation_result.h"
#include "nutrition/feed_list.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <pugixml.hpp>

// Named feed lists; the program keeps one for the user's quick lists, the short lists from which a
// horse's or a stable's feeds are picked. The collection shares its lists: one that is taken out or
// replaced lives on for whoever still uses it. A list is keyed by its name when it was added.
class TFeedListCollection
{
public:
    using FeedListPtr = std::shared_ptr<TFeedList>;

    // The file of the quick lists in the feed folder of the active country.
    static inline const QString UserFeedListCollectionName = QStringLiteral("UserFeedListCollection.xml");

    // Adds the list under its name, replacing a list held under that name.
    void AddFeedList(FeedListPtr list);
    FeedListPtr GetFeedList(const QString &name) const;
    bool HasFeedList(const QString &name) const { return FFeedListDictionary.count(name) != 0; }
    void RemoveFeedList(const QString &name);
    void Clear();
    int Count() const { return int(FFeedListDictionary.size()); }
    const std::map<QString, FeedListPtr> &FeedLists() const { return FFeedListDictionary; }

    // Appends the names of the lists, sorted ignoring letter case and without repeats.
    void GetFeedListNameList(QStringList &texts) const;
    // Empties the target and gives it a copy of the price and kilograms of every line of the named
    // list, with kilograms 0 and nothing selected. Every line of the named list is left selected.
    // Nothing happens without a target or a list of that name.
    void GetFeedListCopy(const QString &name, TFeedList *target) const;

    // The collection's list of the same name as the list given; none for none.
    FeedListPtr ActiveFeedList() const { return FActiveFeedList; }
    void SetActiveFeedList(const TFeedList *list);

    QString CollFileName() const { return FCollFilename; }
    void SetCollFileName(const QString &fileName) { FCollFilename = fileName; }

    // The collection file. A file that failed to load is not overwritten while it is still there:
    // the save then fails and says so.
    OperationResult Savetofile(const QString &fileName) const;
    // Adds the lists of a collection file (another root reads nothing). A file that cannot be read
    // or parsed fails with the parser's message; the lists held stay. What the lists could not take
    // of a file that parses is told.
    OperationResult LoadFromFile(const QString &fileName);

    // "<FeedListCollection>" at indent, every list's FeedList element at indent + 2, the end tag.
    void FeedListCollectionAsXML(QStringList &lines, int indent) const;
    // Adds a list for every FeedList child that holds anything; a later list of a name replaces an
    // earlier one. A damaged list keeps what could be read of it and the other lists are read; what
    // a list could not take is given back, each under the list's name.
    QStringList LoadFromXMLNode(const pugi::xml_node &node);
    QString Testreport() const;

    QStringList ReportList;

private:
    std::map<QString, FeedListPtr> FFeedListDictionary;
    QString FCollFilename;
    FeedListPtr FActiveFeedList;
    // The file that failed to load, kept from being overwritten.
    QString FFailedFileName;
};

// The user's quick lists: the collection file in the feed folder of the active country is read when
// it exists (a damaged file is moved aside and reported), every list is marked a quick list, and the
// file's path is kept so that the lists are saved where they came from.
OperationResult LoadQuickFeedLists(TFeedListCollection &collection);
// Saves the quick lists to the path kept at loading.
OperationResult SaveQuickFeedLists(const TFeedListCollection &collection);
