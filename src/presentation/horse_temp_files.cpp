/*
 * Keeps a horse window's start and save files in the temporary folder and the prices shared while
 * the window is open. The constructor fixes the name stem from which both paths are built. The
 * start file is written in the background, so the methods that look for or delete the files first
 * settle that write. The caller reads a saved state back itself and then calls ApplySharedPrices
 * to put the newer prices on top.
 */
#include "presentation/horse_temp_files.h"

#include "foundation/file_names.h"
#include "foundation/file_write_thread.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <string>

namespace {
const QString StartFileSuffix = QStringLiteral("_start.xml");
const QString SaveFileSuffix = QStringLiteral("_temp.xml");

// Numbers the windows of horses without a key, so that their files never clash.
int NextKeylessNumber()
{
    // Counting up before returning makes the first number 1, so the first key is "0-1". The atomic
    // keeps numbers distinct even when threads ask at once.
    static std::atomic<int> number{0};
    return ++number;
}
} // namespace

// The start file's write on its thread, and how it ended; the end is told once, by whichever
// comes first: the write's end reaching the event loop, or a wait for it.
class THorseTempFiles::TStartWrite
{
public:
    TStartWrite() : m_writer([this] { (void)Settle(); }) {}

    // The bytes are copied into a string of their own that the writer shares, so the caller's
    // array may go away while the write runs.
    void Start(const QString &fileName, const QByteArray &bytes)
    {
        m_writer.Start({fileName}, {std::make_shared<const std::string>(bytes.toStdString())});
    }

    // Each outcome handed over by Wait is stored and a failure is shown. A call that receives no
    // outcome returns the stored result without a second message.
    OperationResult Settle()
    {
        for (const TFileWriteThread::TOutcome &outcome : m_writer.Wait()) {
            m_result = outcome.Saved;
            if (!m_result)
                ShowClassicMessage(m_result.message);
        }
        return m_result;
    }

private:
    // Declared before the writer, so it is built first and destroyed last; the writer's callback
    // reaches it through Settle.
    OperationResult m_result = OperationResult::success();
    TFileWriteThread m_writer;
};

THorseTempFiles::THorseTempFiles(const QString &stableName, int horseID) : m_startWrite(std::make_shared<TStartWrite>())
{
    const QString key = horseID > 0 ? QString::number(horseID) : QStringLiteral("0-%1").arg(NextKeylessNumber());
    const QString tail = QStringLiteral("_") + key;
    // The stable's name is cut so that the start file's name, the longer of the two, still fits.
    const qsizetype room = MaxFileNameBytes - (tail + StartFileSuffix).toUtf8().size();
    // The room is counted in UTF-8 bytes, not characters. For key 12 the tail "_12" takes 3 bytes
    // and "_start.xml" 10, which leaves the limit less 13 for the stable's name.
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
    (void)StartFileWritten();
    // The write has been settled by now, so the existence test does not meet a start file that is
    // still being written.
    for (const QString &file : {SaveFileName(), StartFileName()})
        if (QFile::exists(file))
            return file;
    return QString();
}

void THorseTempFiles::DeleteBoth() const
{
    (void)StartFileWritten();
    // Waiting first matters here: a write still running could put the start file back after its
    // removal.
    QFile::remove(StartFileName());
    QFile::remove(SaveFileName());
}

void THorseTempFiles::RemoveLeftovers(const QStringList &stemsInUse)
{
    // "<stable>_<key>" and a suffix, the key a number or "0-<n>".
    static const QRegularExpression workingFile(QStringLiteral("^(.*_(?:\\d+|0-\\d+))(?:_start|_temp)\\.xml$"));
    const QString folder = TPreferences::TempFolder();
    // Hidden is included because a stable name that begins with a dot gives a hidden file on
    // Unix-like systems.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = workingFile.match(name);
        // The first capture is the stem: "Nord_12_start.xml" gives "Nord_12". Files that do not
        // fit the pattern are left alone.
        if (match.hasMatch() && !stemsInUse.contains(match.captured(1)))
            QFile::remove(folder + name);
    }
}

void THorseTempFiles::WriteStartFile(const THorse &horse) const
{
    // The horse is turned into bytes here, before the thread starts, so later edits do not reach
    // the start file.
    m_startWrite->Start(StartFileName(), HorseFileBytes(horse));
}

OperationResult THorseTempFiles::StartFileWritten() const
{
    return m_startWrite->Settle();
}

OperationResult THorseTempFiles::Save(THorse &horse) const
{
    const OperationResult result = Savetofile(horse, SaveFileName());
    if (!result) {
        ShowClassicMessage(result.message);
        return result;
    }
    // HorseNeedsCloseQuestion compares against this value, so it may change only after the file
    // has been written.
    horse.ChecksumStart = horse.CheckSumNow();
    ShowClassicMessage(horse.HorseName + u' ' + TranslateTextLowerFirst(QStringLiteral("SavedTxt"))
                       + QStringLiteral(":\r\n") + SaveFileName());
    return result;
}

void THorseTempFiles::KeepSharedPrice(int feedID, double price)
{
    // A later price for the same feed replaces the earlier one. The map belongs to this object
    // alone, while copies share the start file's write.
    m_sharedPrices[feedID] = price;
}

void THorseTempFiles::ApplySharedPrices(THorse &horse) const
{
    for (const auto &[feedID, price] : m_sharedPrices)
        horse.TakeSharedFeedPrice(feedID, price);
}
