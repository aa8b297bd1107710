/*
 * Holds feed lists in a map by name and moves them between memory and one XML file. Loading makes
 * a list of each FeedList element that has content and passes it to AddFeedList; saving walks the
 * map and writes everything as one text. A load that fails leaves the file's name in
 * FFailedFileName, which Savetofile checks, so this guard works only when load and save go through
 * the same collection. For the quick lists, LoadQuickFeedLists also sets the path that
 * SaveQuickFeedLists later writes to.
 */
#include "nutrition/feed_list_collection.h"

#include "foundation/file_problems.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/name_order.h"

#include <QFileInfo>

namespace {

// Absolute paths let a relative and a full name of one file match; links are not followed and
// letter case counts.
bool SameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

void TFeedListCollection::AddFeedList(FeedListPtr list)
{
    if (!list)
        return;
    const QString name = list->FeedListName;
    FFeedListDictionary[name] = std::move(list);
}

TFeedListCollection::FeedListPtr TFeedListCollection::GetFeedList(const QString &name) const
{
    const auto found = FFeedListDictionary.find(name);
    return found == FFeedListDictionary.end() ? nullptr : found->second;
}

// FActiveFeedList is not touched: a removed list stays the active one until SetActiveFeedList is
// called.
void TFeedListCollection::RemoveFeedList(const QString &name)
{
    FFeedListDictionary.erase(name);
}

void TFeedListCollection::Clear()
{
    FFeedListDictionary.clear();
}

void TFeedListCollection::GetFeedListNameList(QStringList &texts) const
{
    QStringList names;
    for (const auto &[key, list] : FFeedListDictionary)
        names << list->FeedListName;
    SortNames(names, true);
    texts << names;
}

void TFeedListCollection::GetFeedListCopy(const QString &name, TFeedList *target) const
{
    const FeedListPtr source = GetFeedList(name);
    if (!target || !source)
        return;
    // Only selected lines are transferred, so all are selected first. Kilograms and selections are
    // cleared last, once the lines are in the target.
    source->SelectAllFeeds();
    target->Clear();
    target->TransferSelectedFeedInfos(*source);
    target->ClearKilos();
    target->ClearFeedSelections();
}

void TFeedListCollection::SetActiveFeedList(const TFeedList *list)
{
    // Goes by name, so the list made active can be another object than the one given.
    FActiveFeedList = list ? GetFeedList(list->FeedListName) : nullptr;
}

OperationResult TFeedListCollection::Savetofile(const QString &fileName) const
{
    // The save is refused only while the file exists: once it is moved away or deleted, its name
    // can be written again.
    if (!FFailedFileName.isEmpty() && SameFile(fileName, FFailedFileName) && QFileInfo::exists(fileName))
        return OperationResult::failure(TranslateKey("FeedListFileNotSavedUnreadTxt").arg(fileName));
    QStringList lines;
    FeedListCollectionAsXML(lines, 2);
    return SaveUTF8TextFile(fileName, XMLDeclaration() + QStringLiteral(" \r") + lines.join(CRLF) + CRLF);
}

OperationResult TFeedListCollection::LoadFromFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName)) {
        FFailedFileName = fileName;
        return OperationResult::failure(document.errorMessage());
    }
    // Problems inside the lists are told, but the load still succeeds and FFailedFileName is not
    // set for them.
    if (document.hasDocumentElement("FeedListCollection"))
        TellFileProblems(fileName, LoadFromXMLNode(document.documentElement()));
    return OperationResult::success();
}

void TFeedListCollection::FeedListCollectionAsXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("FeedListCollection"));
    for (const auto &[name, list] : FFeedListDictionary)
        list->FeedListAsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("FeedListCollection"));
}

QStringList TFeedListCollection::LoadFromXMLNode(const pugi::xml_node &node)
{
    QStringList problems;
    for (const pugi::xml_node &element : node.children("FeedList")) {
        if (!element.first_child())
            continue;
        auto list = std::make_shared<TFeedList>();
        QStringList listProblems;
        list->LoadFromXMLNode(element, &listProblems);
        // The list has its name only once it has been read, and it is moved into the collection
        // last because its name is still used here.
        for (const QString &problem : std::as_const(listProblems))
            problems << list->FeedListName + QStringLiteral(": ") + problem;
        AddFeedList(std::move(list));
    }
    return problems;
}

QString TFeedListCollection::Testreport() const
{
    QString text =
        QStringLiteral("FeedListCollection") + CRLF + QStringLiteral("Count = ") + QString::number(Count()) + CRLF;
    QStringList names;
    GetFeedListNameList(names);
    for (const QString &name : names)
        text += name + CRLF;
    return text;
}

OperationResult LoadQuickFeedLists(TFeedListCollection &collection)
{
    const QString fileName = TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName;
    // Set before the file is looked for, so that a user without one gets it at this path on the
    // first save.
    collection.SetCollFileName(fileName);
    if (!QFileInfo::exists(fileName))
        return OperationResult::success();
    const OperationResult loaded = collection.LoadFromFile(fileName);
    if (!loaded) {
        const QString message = XMLFileLoadError(fileName, loaded.message);
        ShowClassicMessage(message);
        return OperationResult::failure(message);
    }
    // Marks every list in the collection, also those held before the load.
    for (const auto &[name, list] : collection.FeedLists())
        list->IsQuickFeedList = true;
    return loaded;
}

OperationResult SaveQuickFeedLists(const TFeedListCollection &collection)
{
    QString fileName = collection.CollFileName();
    if (fileName.isEmpty())
        fileName = TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName;
    return collection.Savetofile(fileName);
}
