#include "nutrition/feed_list.h"

#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"

#include <QFile>

std::unique_ptr<TFeedList> TFeedList::CreateCopyFeedList(const TFeedList &source)
{
    QStringList lines;
    source.FeedListAsXML(lines, 0);
    XmlDocument document;
    auto copy = std::make_unique<TFeedList>();
    if (document.loadText(lines.join(QLatin1Char('\n')).toUtf8()))
        copy->LoadFromXMLNode(document.documentElement());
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

QString TFeedList::MirrorFileName() const
{
    return TPreferences::TempFolder() + FeedListObjectFileName();
}

void TFeedList::DeleteMirrorXMLFile() const
{
    const QString fileName = MirrorFileName();
    if (QFile::exists(fileName))
        QFile::remove(fileName);
}
