/*
 * Writes several stables into one XML exchange file and reads such a file back into new stables.
 * On the way out the element is built as text lines from stables the caller keeps, then saved in
 * one go, with optional progress reports. On the way in each Stable element is read on its own,
 * and those that succeed gather in m_stables until TakeStables hands them over. The last function
 * makes names from foreign files fit and free here.
 */
#include "horses/stable_collection.h"

#include "foundation/clock.h"
#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "horses/dup_names.h"
#include "horses/stable.h"

#include <utility>

namespace {

// Room left after an imported name for the " --Dup" that makes it free.
constexpr qsizetype ImportedNameDupRoomBytes = 32;

void ReportStableWritten(ProgressReporter &progress, const TStable &stable, int position, int total)
{
    // The position counts from 1, so the second of five stables is reported as 2 with the task
    // text "2/5 - <name>".
    progress.ReportProgress(position);
    progress.ReportTask(QString::number(position) + QLatin1Char('/') + QString::number(total) + QStringLiteral(" - ")
                        + stable.StableName());
    progress.ReportLogg(stable.StableName() + QStringLiteral("    ") + QString::number(stable.ActiveHorseCount())
                        + QLatin1Char(' ') + TranslateKey("HorsesTxt"));
}

} // namespace

QString TStableCollection::CollectionFileName(const QDate &date, int stableCount)
{
    QString dateText = ShortDateText(EncodeDate(date.year(), date.month(), date.day()));
    // A slash would be taken as a folder separator in the path, so a short date such as 31/12/2024
    // becomes 31_12_2024.
    dateText.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("StableCollection_") + dateText + QLatin1Char('_') + QString::number(stableCount)
        + QStringLiteral(" Stables.xml");
}

QString TStableCollection::CollectionFilePath(int stableCount)
{
    return TPreferences::ExportImportFolder() + CollectionFileName(Clock::today(), stableCount);
}

bool TStableCollection::IsXMLExportFile(const QString &fileName)
{
    XmlDocument document;
    return document.loadFile(fileName) && document.hasDocumentElement("StableExportCollection");
}

void TStableCollection::AsExportXML(const std::vector<const TStable *> &stables, QStringList &sl, int indent,
                                    ProgressReporter *progress)
{
    const QString blanks(indent, QLatin1Char(' '));
    sl << blanks + QStringLiteral("<StableExportCollection>");
    const int total = int(stables.size());
    int position = 0;
    for (const TStable *stable : stables) {
        // The stable's export form opens two blanks deeper than the indent it is given.
        stable->AsExportXML(sl, indent);
        if (progress)
            ReportStableWritten(*progress, *stable, ++position, total);
    }
    sl << blanks + QStringLiteral("</StableExportCollection>");
}

OperationResult TStableCollection::SaveExportFile(const std::vector<const TStable *> &stables, const QString &fileName,
                                                  ProgressReporter *progress)
{
    if (progress) {
        progress->Init(TranslateKey("ExportACollectionOfStablesTxt"));
        progress->SetMax(int(stables.size()));
        progress->ReportProgress(0);
    }
    QStringList lines;
    AsExportXML(stables, lines, 0, progress);
    // The result is held rather than returned at once, so that JobDone also ends the progress
    // display when saving fails.
    const OperationResult saved = SaveTextLines(fileName, lines);
    if (progress)
        progress->JobDone();
    return saved;
}

OperationResult TStableCollection::LoadFromExportFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(
            TranslateKey("CouldNotLoadStableExportCollectionBecauseTxt").arg(fileName, document.errorMessage()));
    if (!document.hasDocumentElement("StableExportCollection"))
        return OperationResult::failure(TranslateKey("CouldNotLoadStableExportCollectionTxt").arg(fileName));
    QStringList dropped;
    for (pugi::xml_node node = document.documentElement().child("Stable"); node; node = node.next_sibling("Stable")) {
        auto stable = std::make_unique<TStable>();
        // Export mode is on only while the element is read; left on, the stable would later write
        // its ordinary element in the export form too.
        stable->UseExportXMLFileMode = true;
        const OperationResult read = stable->LoadFromXMLNode(node);
        stable->UseExportXMLFileMode = false;
        // A stable without a name is dropped even when its element was read without failure; it is
        // then listed as "?" alone, since there is no message to add.
        if (!read || stable->StableName().isEmpty()) {
            const QString name = stable->StableName().isEmpty() ? QStringLiteral("?") : stable->StableName();
            dropped << name + (read ? QString() : QStringLiteral(": ") + read.message);
            continue;
        }
        m_stables.push_back(std::move(stable));
    }
    // A failure here doesn't mean that nothing was read: the stables that came through are already
    // in m_stables, and the caller can still take them.
    if (!dropped.isEmpty())
        return OperationResult::failure(TranslateKey("CouldNotLoadStableExportCollectionBecauseTxt")
                                            .arg(fileName, dropped.join(QStringLiteral("\r\n"))));
    return OperationResult::success();
}

std::vector<std::unique_ptr<TStable>> TStableCollection::TakeStables()
{
    return std::exchange(m_stables, {});
}

QString ImportedObjectName(const QString &name, const std::function<bool(const QString &)> &isTaken)
{
    // The name is cut before it is tested, so two long names that become equal by the cut are
    // still told apart. The 32 bytes held back let a suffix such as " --Dup" (6 bytes) follow
    // without passing the file name limit.
    return FirstFreeDupName(LegalFileNamePart(name, MaxFileNameBytes - ImportedNameDupRoomBytes), isTaken);
}
