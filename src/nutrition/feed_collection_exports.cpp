// Dumps of a collection that the program offers besides its own files.
#include "nutrition/feed_collection.h"

#include "foundation/date_text.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_text.h"

// Collects the header and one row for each feed in memory and writes them in a single step, so the
// result returned is that of the one write.
OperationResult TFeedCollection::SaveAsCSVFile(const QString &fileName, bool useDMValues) const
{
    QStringList lines;
    TFeed::CSV_ExcelFeedHeaders(lines, useDMValues);
    for (const auto &[id, feed] : FeedDict)
        lines << feed->FeedAsCSV();
    return SaveTextLines(fileName, lines);
}

// The nesting is kept by hand: the root at 0, its children at 2 and the feeds at 4 blanks. A start
// tag added here needs its end tag in the matching place.
OperationResult TFeedCollection::SaveAsTVandrelXMLObjectXML(const QString &fileName) const
{
    QStringList lines{XMLDeclaration(), XMLStartTag(QStringLiteral("FeedCollection"))};
    lines << XMLIndent(2) + XMLElement(QStringLiteral("CollFileName"), FCollFilename);
    lines << XMLIndent(2) + XMLElement(QStringLiteral("DateTimeStamp"), DateTimeToDDMMYYYYHHNN(FLastUpdated));
    lines << XMLIndent(2) + XMLStartTag(QStringLiteral("Feeds"));
    for (const auto &[id, feed] : FeedDict)
        feed->FeedAsTVandrelXMLObjectXML(lines, 4);
    lines << XMLIndent(2) + XMLEndTag(QStringLiteral("Feeds"));
    lines << XMLEndTag(QStringLiteral("FeedCollection"));
    return SaveTextLines(fileName, lines);
}

// The name depends only on the temporary folder and the active country, so a second export for the
// same country gets the same path.
QString TFeedCollection::TVandrelXMLObjectFileName()
{
    return TPreferences::TempFolder() + QStringLiteral("FeedCollectionV3_%1.xml").arg(TPreferences::ActiveCountry());
}

OperationResult TFeedCollection::SaveAsTVandrelXMLObjectXML() const
{
    return SaveAsTVandrelXMLObjectXML(TVandrelXMLObjectFileName());
}

// Writes one file for each feed and goes on after a failed one, so a single bad file does not cost
// the rest. The folder is joined to the name as it stands and must end with its separator. The
// return value counts only the files that were written.
int TFeedCollection::WriteIndividualXMLFeedFiles(const QString &folder) const
{
    int written = 0;
    QStringList failures;
    UniqueFileNames fileNames;
    for (const auto &[id, feed] : FeedDict) {
        QStringList lines;
        feed->FeedAsXML(lines, 0);
        const QString fileName = folder + fileNames.Take(feed->FeedName, QStringLiteral(".xml"));
        if (const OperationResult saved = SaveTextLines(fileName, lines))
            ++written;
        else
            failures << saved.message;
    }
    // Both values go into one arg call, so a folder whose name holds a text such as %1 is not
    // itself filled in.
    QString text = TranslateKey("FeedFilesSavedInFolderTxt").arg(QString::number(written), folder);
    if (!failures.isEmpty())
        text += QStringLiteral("\r\n\r\n")
            + TranslateKey("FeedFilesNotSavedTxt").arg(QString::number(failures.size()), failures.join(QStringLiteral("\r\n")));
    ShowClassicMessage(text);
    return written;
}

void TFeedCollection::TestGetFeedTemplates(QStringList &lines) const
{
    for (const auto &[id, feed] : FeedDict) {
        // The sign is set apart before the padding, which keeps both forms six characters wide: 42
        // becomes 000042 and -42 becomes -00042. Padding the signed text directly would give
        // 000-42.
        const QString idText = id < 0 ? QStringLiteral("-") + QString::number(-id).rightJustified(5, QLatin1Char('0'))
                                      : QString::number(id).rightJustified(6, QLatin1Char('0'));
        QString line = idText + QStringLiteral("  ") + feed->FeedName;
        if (feed->FeedTemplate != TFeedTemplate::TemplateFeed_NotTemplate)
            line += QStringLiteral(" ---") + FeedTemplateName(feed->FeedTemplate);
        lines << line;
    }
}
