// The undo mirror of a feed list: written when the list's window opens, read back when the window
// drops its changes.
#include "nutrition/feed_list.h"

#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"

#include <QFile>
#include <QTemporaryFile>

OperationResult TFeedList::SaveMirrorXML()
{
    DeleteMirrorXMLFile();
    // The name is reserved by creating the file, so that no other list's mirror takes it.
    QTemporaryFile reserved(TPreferences::TempFolder() + LegalFileName(FeedListName, QStringLiteral("_XXXXXX.xml")));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        const QString message = TranslateKey("FeedListMirrorNoBackupFileTxt") + QStringLiteral("\r\n") + reserved.errorString();
        ShowClassicMessage(message);
        return OperationResult::failure(message);
    }
    const QString fileName = reserved.fileName();
    reserved.close();
    const OperationResult saved = SaveToFile(fileName);
    if (!saved) {
        QFile::remove(fileName);
        return saved;
    }
    FMirrorFileName = fileName;
    FMirrorUserFeedIDs.clear();
    if (const TFeedCollection *userFeeds = Nutrition().FeedSystem.GUserFeedCollection.get()) {
        for (const auto &[ID, feed] : userFeeds->Feeds())
            FMirrorUserFeedIDs.insert(ID);
    }
    return saved;
}

void TFeedList::DeleteMirrorXMLFile()
{
    if (!FMirrorFileName.isEmpty() && QFile::exists(FMirrorFileName))
        QFile::remove(FMirrorFileName);
    FMirrorFileName.clear();
    FMirrorUserFeedIDs.clear();
}

void TFeedList::ReloadMirrorXML()
{
    const QString mirror = MirrorFileName();
    if (mirror.isEmpty() || !QFile::exists(mirror))
        return;
    // A mirror that does not parse, or holds no feed list, would empty the list: it is refused.
    XmlDocument document;
    if (!document.loadFile(mirror) || !document.hasDocumentElement("FeedList")) {
        ShowClassicMessage(TranslateKey("FeedListMirrorNoBackupFileTxt") + QStringLiteral("\r\n") + mirror);
        return;
    }
    std::vector<int> madeMeanwhile;
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (ID < 0 && !FMirrorUserFeedIDs.contains(ID))
            madeMeanwhile.push_back(ID);
    }
    Clear();
    LoadFromXMLNode(document.documentElement());
    // A feed made in this window may have gone into another list (open in its own window), a quick
    // list or a ration meanwhile: it stays while anything holds it.
    TFeedSystem &feedSystem = Nutrition().FeedSystem;
    std::erase_if(madeMeanwhile, [&](int ID) { return HasFeed(ID) || feedSystem.FeedInUse(ID); });
    if (!madeMeanwhile.empty())
        (void)feedSystem.RemoveUserFeeds(madeMeanwhile);
}
