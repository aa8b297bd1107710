/*
 * Copies a feed list by way of its own XML and derives the list's file names from its name. The
 * copy goes through the same writing and loading as a saved list, so a value that the XML does not
 * carry is not copied either. File names are built from a cleaned form of the list name, which is
 * why two different names can collide and FeedListNameTaken has to compare them as files.
 */
#include "nutrition/feed_list.h"

#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"

#include <algorithm>

std::unique_ptr<TFeedList> TFeedList::CreateCopyFeedList(const TFeedList &source)
{
    QStringList lines;
    source.FeedListAsXML(lines, 0);
    XmlDocument document;
    auto copy = std::make_unique<TFeedList>();
    if (document.loadText(lines.join(QLatin1Char('\n')).toUtf8()))
        copy->LoadFromXMLNode(document.documentElement());
    // Set after loading, so that nothing the XML brought for the name or the two flags remains in
    // the copy.
    copy->FeedListName = source.FeedListName + QLatin1Char('-') + TranslateText(QStringLiteral("CopyTxt"));
    copy->IsGuarantyFeedList = false;
    copy->IsQuickFeedList = false;
    return copy;
}

QString TFeedList::FeedListObjectFileName() const
{
    return LegalFileName(FeedListName, QStringLiteral(".xml"));
}

QString TFeedList::FeedListFilePath()
{
    return TPreferences::FeedsFolder();
}

QString TFeedList::FeedListFileName() const
{
    return FeedListFilePath() + FeedListObjectFileName();
}

QString TFeedList::GlobalFeedlistFileName() const
{
    return TPreferences::FeedsDirectory() + FeedListObjectFileName();
}

bool TFeedList::FeedListNameTaken(const QString &name, const QStringList &names)
{
    // The exchange file has the longest suffix of the list's files: names alike up to its cut
    // would share it.
    return std::any_of(names.begin(), names.end(), [&name](const QString &other) {
        return LegalFileNamesClash(name, other, ExportImportFileSuffix);
    });
}
