#include "shell/history_leftover.h"

#include "foundation/file_keeping.h"
#include "foundation/translate_text.h"
#include "shell/user_data_files.h"
#include "shell/user_file_names.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString BakTag = QStringLiteral(".bak");

// The leftovers of the history file's own saves, newest first. The working name of a second name
// ("UserData.$$$.tmp") holds a file that keeps its other name, and is none of them.
QFileInfoList HistorySaveLeftovers(const QFileInfo &history)
{
    QFileInfoList leftovers;
    for (const QFileInfo &file :
         history.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        QString savedFile;
        if (IsSaveLeftoverName(file.fileName(), &savedFile) && savedFile == history.fileName()
            && !file.fileName().endsWith(QStringLiteral(".tmp")))
            leftovers << file;
    }
    std::sort(leftovers.begin(), leftovers.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        return aTime != bTime ? aTime > bTime : a.fileName() > b.fileName();
    });
    return leftovers;
}

// Whether the leftover is a save the history rule would take, other than the files beside it.
bool ReadsInFullAsANewState(const QFileInfo &leftover, const QString &history, const QString &userData)
{
    QString why;
    return leftover.size() > HistoryFileLeastSize && FileParsesAsStableCollection(leftover.filePath(), &why)
        && !SameFileContent(leftover.filePath(), history) && !SameFileContent(leftover.filePath(), userData);
}

// Whether the leftover was saved after the history file. A history file that is a second name of
// "UserData.xml" is what the session started from: any save of it since came after, whatever the
// clock said then.
bool NewerThanHistoryFile(const QFileInfo &leftover, const QFileInfo &history, const QString &userData)
{
    return !history.exists() || SameFileContent(history.filePath(), userData)
        || leftover.lastModified() >= history.lastModified();
}

QString TakenMessage(const THistoryLeftoverTaking &taking, const QString &history, const QString &savedAt)
{
    QString text = TranslateKey("LastSaveCutShortTakesPlaceOfHistoryTxt").arg(savedAt, history, taking.Taken);
    if (!taking.OlderKeptAs.isEmpty())
        text += QStringLiteral("\r\n")
            + TranslateKey("OlderFileKeptAsRecoveryCopyTxt")
                  .arg(taking.OlderKeptAs, QString::number(KeptRecoveryCopies));
    return text;
}

QString NotTakenMessage(const QString &leftover, const QString &history, const QString &why)
{
    return TranslateKey("LastSaveCouldNotTakePlaceOfHistoryTxt").arg(leftover, history, why);
}

} // namespace

THistoryLeftoverTaking TakeNewerHistoryLeftover(const QString &historyPath)
{
    const QFileInfo history(historyPath);
    const QString userData = history.dir().filePath(QStringLiteral("UserData.xml"));
    THistoryLeftoverTaking taking;
    for (const QFileInfo &leftover : HistorySaveLeftovers(history)) {
        if (!ReadsInFullAsANewState(leftover, historyPath, userData))
            continue;
        if (!NewerThanHistoryFile(leftover, history, userData))
            return taking;
        // The older history file goes aside; a second name of "UserData.xml" only goes.
        if (history.exists()) {
            if (SameFileContent(historyPath, userData)) {
                if (const OperationResult removed = RemoveFile(historyPath); !removed) {
                    taking.Message = NotTakenMessage(leftover.filePath(), historyPath, removed.message);
                    return taking;
                }
            } else {
                const QString aside = DatedFreeFileName(historyPath, BakTag);
                if (const OperationResult moved = MoveFileAside(historyPath, aside); !moved) {
                    taking.Message = NotTakenMessage(leftover.filePath(), historyPath, moved.message);
                    return taking;
                }
                taking.OlderKeptAs = aside;
            }
        }
        const QString savedAt = leftover.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        if (const OperationResult placed = MoveFileAside(leftover.filePath(), historyPath); !placed) {
            if (!taking.OlderKeptAs.isEmpty())
                (void)MoveFileAside(taking.OlderKeptAs, historyPath);
            taking.OlderKeptAs.clear();
            taking.Message = NotTakenMessage(leftover.filePath(), historyPath, placed.message);
            return taking;
        }
        taking.Taken = leftover.filePath();
        if (!taking.OlderKeptAs.isEmpty())
            RemoveOldSetAsideCopies(historyPath, BakTag, taking.OlderKeptAs);
        taking.Message = TakenMessage(taking, historyPath, savedAt);
        return taking;
    }
    return taking;
}
