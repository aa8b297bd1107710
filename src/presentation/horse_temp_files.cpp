#include "presentation/horse_temp_files.h"

#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <atomic>

namespace {
const QString StartFileSuffix = QStringLiteral("_start.xml");
const QString SaveFileSuffix = QStringLiteral("_temp.xml");

// Numbers the windows of horses without a key, so that their files never clash.
int NextKeylessNumber()
{
    static std::atomic<int> number{0};
    return ++number;
}
} // namespace

THorseTempFiles::THorseTempFiles(const QString &stableName, int horseID)
{
    const QString key = horseID > 0 ? QString::number(horseID) : QStringLiteral("0-%1").arg(NextKeylessNumber());
    const QString tail = QStringLiteral("_") + key;
    // The stable's name is cut so that the start file's name, the longer of the two, still fits.
    const qsizetype room = MaxFileNameBytes - (tail + StartFileSuffix).toUtf8().size();
    const QString stable = stableName.isEmpty() ? QString() : LegalFileNamePart(stableName, room);
    m_stem = stable + tail;
}

QString THorseTempFiles::StartFileName() const
{
    return TPreferences::TempFolder() + m_stem + StartFileSuffix;
}

QString THorseTempFiles::SaveFileName() const
{
    return TPreferences::TempFolder() + m_stem + SaveFileSuffix;
}

QString THorseTempFiles::LastSavedStateFile() const
{
    for (const QString &file : {SaveFileName(), StartFileName()})
        if (QFile::exists(file))
            return file;
    return QString();
}

void THorseTempFiles::DeleteBoth() const
{
    QFile::remove(StartFileName());
    QFile::remove(SaveFileName());
}

void THorseTempFiles::RemoveLeftovers(const QStringList &stemsInUse)
{
    // "<stable>_<key>" and a suffix, the key a number or "0-<n>".
    static const QRegularExpression workingFile(QStringLiteral("^(.*_(?:\\d+|0-\\d+))(?:_start|_temp)\\.xml$"));
    const QString folder = TPreferences::TempFolder();
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = workingFile.match(name);
        if (match.hasMatch() && !stemsInUse.contains(match.captured(1)))
            QFile::remove(folder + name);
    }
}

OperationResult THorseTempFiles::WriteStartFile(const THorse &horse) const
{
    const OperationResult result = Savetofile(horse, StartFileName());
    if (!result)
        ShowClassicMessage(result.message);
    return result;
}

OperationResult THorseTempFiles::Save(THorse &horse) const
{
    const OperationResult result = Savetofile(horse, SaveFileName());
    if (!result) {
        ShowClassicMessage(result.message);
        return result;
    }
    horse.ChecksumStart = horse.CheckSumNow();
    ShowClassicMessage(horse.HorseName + u' ' + TranslateTextLowerFirst(QStringLiteral("SavedTxt"))
                       + QStringLiteral(":\r\n") + SaveFileName());
    return result;
}

void THorseTempFiles::KeepSharedPrice(int feedID, double price)
{
    m_sharedPrices[feedID] = price;
}

void THorseTempFiles::ApplySharedPrices(THorse &horse) const
{
    for (const auto &[feedID, price] : m_sharedPrices)
        horse.TakeSharedFeedPrice(feedID, price);
}
