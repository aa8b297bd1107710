#include "shell/user_data_store.h"

#include "shell/stable_part_pieces.h"

#include "foundation/app_context.h"
#include "foundation/file_keeping.h"
#include "foundation/file_names.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/message_dialogs.h"
#include "foundation/parallel_for_holding_messages.h"
#include "foundation/prompter.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_text.h"
#include "horses/horse.h"
#include "horses/horse_date_rules.h"
#include "horses/horse_xml.h"
#include "horses/report_name_parts.h"
#include "horses/stable.h"
#include "horses/stable_elements_reading.h"
#include "nutrition/feed_collection.h"
#include "shell/deferred_prompter.h"
#include "shell/history_leftover.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <exception>
#include <pugixml.hpp>

namespace {

const QString kUserData = QStringLiteral("UserData.xml");
const QString kHistory = QStringLiteral("UserData.$$$");

// The stables of a file that parses as a stable collection; none for any other file.
int StablesInFile(const QString &path)
{
    QString why;
    int stables = 0;
    return FileParsesAsStableCollection(path, &why, &stables) ? stables : 0;
}

QString SavedAt(const QString &path)
{
    return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString HistoryAppliedMessage(const QString &history, const QString &historySavedAt, const QString &userData,
                              const QString &backup, const QString &backupSavedAt)
{
    QString text = TranslateKey("StablesReadFromLastAutomaticSaveTxt").arg(historySavedAt, history, userData);
    if (!backup.isEmpty())
        text += QStringLiteral("\r\n\r\n")
            + TranslateKey("ReplacedUserDataFileKeptAsTxt")
                  .arg(backupSavedAt, backup, QString::number(KeptRecoveryCopies), QFileInfo(backup).absolutePath());
    return text;
}

QString HistoryWithoutStablesMessage(const QString &history, const QString &historySavedAt, const QString &userData,
                                     int stables, const QString &keptAt, bool moved)
{
    return TranslateKey(moved ? "LastAutomaticSaveWithoutStablesKeptAsTxt"
                              : "LastAutomaticSaveWithoutStablesKeepsNameTxt")
        .arg(historySavedAt, userData, QString::number(stables), moved ? keptAt : history);
}

QString HistoryNotAppliedMessage(const QString &history, const QString &userData, const QString &why,
                                 const QString &userDataNowAt)
{
    QString text = TranslateKey("LastSessionDataCouldNotTakePlaceTxt").arg(history, userData, why);
    if (!userDataNowAt.isEmpty())
        text += QStringLiteral("\r\n") + TranslateKey("UserDataFileIsNowTxt").arg(userData, userDataNowAt);
    return text;
}

// Whether an active horse of the stable is kept as young although its birth date is no longer a
// young horse's: most stables hold none and need not list their horses by name.
bool HoldsHorseTooOldForYoung(const TStable &stable)
{
    for (const THorse *horse : stable.HorseCollection.HorsesInAddedOrder())
        if (!horse->IsArchived() && horse->Data.AnimalCategory == TAnimalCategory::acYoung
            && !IsYoungHorseBirthDate(horse->Data.BirthDate))
            return true;
    return false;
}
} // namespace

QString TUserDataStore::CouldNotSaveText(const QString &what)
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
        + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral("\r\n") + what;
}

TUserDataStore::TUserDataStore(TNavigationTree &tree, const QString &userDataFolder,
                               const QString &automaticBackupFolder)
    : m_tree(tree), m_userDataFolder(userDataFolder), m_automaticBackupFolder(automaticBackupFolder),
      m_tickWriter([this] { takeTickWrite(); })
{
    m_tickStep.setSingleShot(true);
    QObject::connect(&m_tickStep, &QTimer::timeout, [this] { makeTickParts(false); });
}

QString TUserDataStore::UserDataFile() const
{
    return QDir(m_userDataFolder).filePath(kUserData);
}
QString TUserDataStore::HistoryFile() const
{
    return QDir(m_userDataFolder).filePath(kHistory);
}
QString TUserDataStore::AutomaticBackupFile() const
{
    return QDir(m_automaticBackupFolder).filePath(kUserData);
}
QString TUserDataStore::AutomaticFeedBackupFile() const
{
    return QDir(m_automaticBackupFolder).filePath(QStringLiteral("UserFeedCollection.xml"));
}

OperationResult TUserDataStore::MakeStablesXML(QStringList &lines) const
{
    lines.clear();
    XmlLineWriter writer(lines);
    return MakeStablesXML(writer);
}

namespace {

void WriteDocumentHead(XmlLineWriter &writer)
{
    writer.Line(XMLDeclaration());
    writer.StartTag(0, "StableCollection");
    writer.Element(2, "FileVersion", "3.33");
}

void WriteDocumentTail(XmlLineWriter &writer)
{
    writer.EndTag(0, "StableCollection");
}

// The stable's element and the empty line after it.
OperationResult WriteStable(TStable &stable, XmlLineWriter &writer)
{
    try {
        stable.UseExportXMLFileMode = false;
        stable.AsXML(writer, 2);
        writer.BlankLine(0);
    } catch (const std::exception &e) {
        return StablePartFailure(stable, e);
    }
    return OperationResult::success();
}

} // namespace

OperationResult TUserDataStore::MakeStablePart(TStable &stable, std::string &bytes)
{
    XmlLineWriter part;
    const OperationResult written = WriteStable(stable, part);
    bytes = part.TakeBytes();
    return written;
}

std::string TUserDataStore::DocumentHeadBytes()
{
    XmlLineWriter writer;
    writer.ByteOrderMark();
    WriteDocumentHead(writer);
    return writer.TakeBytes();
}

std::string TUserDataStore::DocumentTailBytes()
{
    XmlLineWriter writer;
    WriteDocumentTail(writer);
    return writer.TakeBytes();
}

OperationResult TUserDataStore::MakeStablesXML(XmlLineWriter &writer) const
{
    WriteDocumentHead(writer);
    for (TStable *stable : m_tree.StablesInNameOrder())
        if (const OperationResult written = WriteStable(*stable, writer); !written)
            return written;
    WriteDocumentTail(writer);
    return OperationResult::success();
}

QByteArray TUserDataStore::DocumentBytes(const QStringList &lines)
{
    qsizetype size = 3;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size + size / 8);
    bytes += "\xEF\xBB\xBF";
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

OperationResult TUserDataStore::ProduceStablesDocument(const TFileBytesSink &write) const
{
    if (!write(DocumentHeadBytes()))
        return OperationResult::success();
    // Each stable is written on a core of its own, and the parts go to write in the file's order
    // as they come; once a part fails or write takes no more, the rest need not be made.
    const std::vector<TStable *> stables = m_tree.StablesInNameOrder();
    std::vector<std::string> parts(stables.size());
    std::vector<OperationResult> written(stables.size());
    OperationResult made;
    std::atomic<bool> going{true};
    ParallelForHoldingMessages(
        int(stables.size()),
        [&](int index) {
            if (going.load(std::memory_order_relaxed))
                written[size_t(index)] = MakeStablePart(*stables[size_t(index)], parts[size_t(index)]);
        },
        [&](int index) {
            if (going && !written[size_t(index)]) {
                made = written[size_t(index)];
                going = false;
            }
            if (going && !write(parts[size_t(index)]))
                going = false;
            std::string().swap(parts[size_t(index)]);
        });
    if (going)
        (void)write(DocumentTailBytes());
    return made;
}

OperationResult TUserDataStore::MakeStablesDocument(std::string &bytes) const
{
    bytes.clear();
    // The document seldom changes much between two writes: room for the last one and a little.
    bytes.reserve(m_lastDocumentSize + m_lastDocumentSize / 16);
    const OperationResult made = ProduceStablesDocument([&bytes](QByteArrayView piece) {
        bytes.append(piece.data(), size_t(piece.size()));
        return true;
    });
    m_lastDocumentSize = bytes.size();
    return made;
}

bool TUserDataStore::writeDocument(const QString &path)
{
    const OperationResult written = writeProduced(path);
    if (!written)
        ShowClassicMessage(CouldNotSaveText(written.message));
    return bool(written);
}

OperationResult TUserDataStore::writeProduced(const QString &path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The document goes to the file as its stables are made, never joined whole in memory. A stable
    // that cannot be made fails the save after the parts before it were written: the old file stays.
    OperationResult made;
    const OperationResult saved = SaveProducedBytesToFile(path, [this, &made](const TFileBytesSink &write) {
        made = ProduceStablesDocument(write);
        return made;
    });
    if (!made)
        return OperationResult::failure(path + QStringLiteral("\r\n\r\n") + made.message);
    return saved;
}

bool TUserDataStore::SaveStablesXML()
{
    const OperationResult saved = WriteStablesXML();
    if (!saved)
        ShowClassicMessage(CouldNotSaveText(saved.message));
    return bool(saved);
}

OperationResult TUserDataStore::WriteStablesXML()
{
    WaitForTickWrite();
    if (isKept(HistoryFile()))
        return writeProduced(UserDataFile());
    // The history file takes the state first, and "UserData.xml" becomes a second name of it: at
    // no moment does the disk hold a history file older than "UserData.xml", which the next start
    // would take in its place.
    if (const OperationResult written = writeProduced(HistoryFile()); !written)
        return written;
    m_tickFiles.erase(HistoryFile());
    return PutSecondName(HistoryFile(), UserDataFile());
}

bool TUserDataStore::SaveStablesAutomaticBackupFile()
{
    WaitForTickWrite();
    if (!automaticBackupWanted())
        return false;
    return writeDocument(AutomaticBackupFile());
}

bool TUserDataStore::automaticBackupWanted() const
{
    return m_automaticBackupAllowed && (m_tree.HorseCount() != 0 || m_tree.StableCount() != 0);
}

OperationResult TUserDataStore::writeUserFeedBackup() const
{
    QDir().mkpath(m_automaticBackupFolder);
    return UserFeedCollection->SaveToNamedFileCleartext(AutomaticFeedBackupFile());
}

TUserDataStore::THistoryRestore TUserDataStore::RestoreUserDataFromHistoryFile(const QString &historyPath)
{
    // The newest save may lie under its temporary name: it becomes the history file first, and the
    // one message tells both steps.
    const QString taken = TakeNewerHistoryLeftover(historyPath).Message;
    THistoryRestore restore = ApplyHistoryFile(historyPath);
    if (!taken.isEmpty())
        restore.Message = restore.Message.isEmpty() ? taken : taken + QStringLiteral("\r\n\r\n") + restore.Message;
    return restore;
}

TUserDataStore::THistoryRestore TUserDataStore::ApplyHistoryFile(const QString &historyPath)
{
    const QFileInfo history(historyPath);
    if (!history.exists() || history.size() <= HistoryFileLeastSize)
        return {};
    const QString userData = history.dir().filePath(kUserData);
    // A history file that holds what "UserData.xml" holds is a second name of it, left by a save.
    if (SameFileContent(historyPath, userData))
        return {};
    QString why;
    int historyStables = 0;
    if (!FileParsesAsStableCollection(historyPath, &why, &historyStables)) {
        bool moved = false;
        const QString message =
            XMLFileLoadErrorMovedTo(historyPath, why, DatedFreeFileName(historyPath, QStringLiteral("_Error")), &moved);
        return {moved ? THistoryOutcome::SetAside : THistoryOutcome::Kept, message};
    }
    const QString historySavedAt = SavedAt(historyPath);
    // A session that ends with no stable at all never replaces a file of stables without a word:
    // the stables stay, the empty state goes aside.
    if (historyStables == 0) {
        if (const int stables = QFileInfo::exists(userData) ? StablesInFile(userData) : 0; stables > 0) {
            const QString aside = DatedFreeFileName(historyPath, QStringLiteral("_NoStables"));
            const bool moved = bool(MoveFileAside(historyPath, aside));
            return {moved ? THistoryOutcome::SetAside : THistoryOutcome::Kept,
                    HistoryWithoutStablesMessage(historyPath, historySavedAt, userData, stables, aside, moved)};
        }
    }
    // Two renames, which need no free space: the old file aside, the history file in its place.
    QString backup;
    QString backupSavedAt;
    if (QFileInfo::exists(userData)) {
        backup = DatedFreeFileName(userData, QStringLiteral(".bak"));
        backupSavedAt = SavedAt(userData);
        if (const OperationResult aside = MoveFileAside(userData, backup); !aside)
            return {THistoryOutcome::NotApplied, HistoryNotAppliedMessage(historyPath, userData, aside.message, {})};
    }
    if (const OperationResult placed = MoveFileAside(historyPath, userData); !placed) {
        const bool back = backup.isEmpty() || MoveFileAside(backup, userData);
        return {THistoryOutcome::NotApplied,
                HistoryNotAppliedMessage(historyPath, userData, placed.message, back ? QString() : backup)};
    }
    RemoveOldSetAsideCopies(userData, QStringLiteral(".bak"), backup);
    return {THistoryOutcome::Applied,
            HistoryAppliedMessage(historyPath, historySavedAt, userData, backup, backupSavedAt)};
}

TUserDataStore::THistoryOutcome TUserDataStore::RestoreHistoryFile()
{
    const THistoryRestore restore = RestoreUserDataFromHistoryFile(HistoryFile());
    m_historyOutcome = restore.Outcome;
    if (restore.Outcome == THistoryOutcome::Kept)
        m_keptFiles << HistoryFile();
    if (!restore.Message.isEmpty())
        ShowClassicMessage(restore.Message);
    return restore.Outcome;
}

QString TUserDataStore::startFile() const
{
    return m_historyOutcome == THistoryOutcome::NotApplied ? HistoryFile() : UserDataFile();
}

TUserDataStore::TStablesReading TUserDataStore::readStables(const QString &path, bool legalizeNames)
{
    DeferredPrompter held(UserPrompter());
    TStablesReading reading;
    try {
        const ThreadPrompterScope scope(held);
        reading = readStablesTelling(path, legalizeNames);
    } catch (...) {
        held.Flush();
        throw;
    }
    held.Flush();
    return reading;
}

TUserDataStore::TStablesReading TUserDataStore::readStablesTelling(const QString &path, bool legalizeNames)
{
    TStablesReading reading;
    TNavigationTree::TStableNamesTaken taken = m_tree.StableNamesTaken();
    const auto takeStable = [&](StableElementReading &stable) {
        if (!stable.result)
            reading.LeftOut << stable.result.message;
        if (legalizeNames)
            stable.stable->SetStableName(LegalizeFileName(stable.stable->StableName()));
        m_tree.AddStableToTVAll(std::move(stable.stable), taken);
    };
    // Part by part when the file allows it, which never holds the whole document as a tree; else
    // the whole document, whose parser tells what is wrong with a damaged file.
    if (ReadStableCollectionFileInParts(path, takeStable, reading.Count)) {
        if (!reading.LeftOut.isEmpty())
            reading.State = TStablesReading::Partly;
        return reading;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(QFile::encodeName(path).constData());
    if (!ParsesAsStableCollection(doc, parsed, &reading.Why)) {
        reading.State = TStablesReading::NotRead;
        return reading;
    }
    const pugi::xml_node root = doc.document_element();
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node node = root.child("Stable"); node; node = node.next_sibling("Stable"))
        elements.push_back(node);
    ReadStableElements(elements, takeStable);
    reading.Count = int(elements.size());
    if (!reading.LeftOut.isEmpty())
        reading.State = TStablesReading::Partly;
    return reading;
}

QString TUserDataStore::LoadStablesXML()
{
    const QString path = startFile();
    const TStablesReading reading = readStables(path, true);
    if (reading.State != TStablesReading::Whole) {
        keepWhatWasNotRead(path, reading);
        return {};
    }
    // The history file starts as "UserData.xml" as it was read: a second name of it, put in place
    // in one rename.
    // When it cannot be made, the first tick writes the history file a moment later; until then a
    // history file left on the disk holds what "UserData.xml" holds, or it would have been taken.
    if (path == UserDataFile() && !isKept(HistoryFile()))
        (void)PutSecondName(path, HistoryFile());
    return {};
}

void TUserDataStore::keepWhatWasNotRead(const QString &path, const TStablesReading &reading)
{
    if (reading.State == TStablesReading::NotRead)
        setAsideUnreadFile(path, reading);
    else
        keepFileReadInPart(path, reading);
}

void TUserDataStore::keepFileReadInPart(const QString &path, const TStablesReading &reading)
{
    // The copy lies in the user-data folder, whatever file was read.
    const QString base = QFileInfo(path).absolutePath() == QFileInfo(UserDataFile()).absolutePath()
        ? path
        : QDir(m_userDataFolder).filePath(QStringLiteral("AutomaticBackup_") + kUserData);
    const QString kept = DatedFreeFileName(base, QStringLiteral("_NotReadInFull"));
    const OperationResult copied = KeepFileCopy(path, kept);
    QString text = TranslateText(QStringLiteral("InvalidTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("FileTxt")) + QStringLiteral("\r\n") + path
        + QStringLiteral("\r\n\r\n")
        + TranslateKey("FileNotReadInFullPartsTxt").arg(reading.LeftOut.join(QStringLiteral("\r\n")))
        + QStringLiteral("\r\n\r\n");
    if (copied) {
        text += TranslateKey("FileNotReadInFullKeptAsItWasTxt").arg(kept);
    } else {
        m_keptFiles << path;
        text += TranslateKey("FileNotReadInFullNotWrittenOverTxt").arg(copied.message, path);
    }
    if (!QFile::exists(AutomaticBackupFile())) {
        ShowClassicMessage(text);
        return;
    }
    text += QStringLiteral("\r\n\r\n")
        + TranslateKey("MayAutomaticSavesReplaceBackupTxt")
              .arg(AutomaticBackupFile(),
                   QFileInfo(AutomaticBackupFile()).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    m_automaticBackupAllowed = YesNoDialog(TranslateText(QStringLiteral("VandrelTxt")),
                                           TranslateText(QStringLiteral("InvalidTxt")) + QLatin1Char(' ')
                                               + TranslateTextLowerFirst(QStringLiteral("FileTxt")),
                                           text)
        == mrYes;
}

void TUserDataStore::setAsideUnreadFile(const QString &path, const TStablesReading &reading)
{
    bool moved = false;
    QString text =
        XMLFileLoadErrorMovedTo(path, reading.Why, DatedFreeFileName(path, QStringLiteral("_Error")), &moved);
    if (!moved)
        m_keptFiles << path;
    // What this session makes of nothing never replaces the backup of what was.
    m_automaticBackupAllowed = false;
    if (!CanRecoverAutomaticBackup()) {
        ShowClassicMessage(text);
        return;
    }
    const QString recover = TranslateText(QStringLiteral("RecoverAutomaticBackupTxt"));
    text += QStringLiteral("\r\n\r\n") + recover + QStringLiteral(" (")
        + QFileInfo(AutomaticBackupFile()).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
        + QStringLiteral(")?\r\n") + AutomaticBackupFile();
    if (YesNoDialog(TranslateText(QStringLiteral("VandrelTxt")), recover, text) == mrYes)
        miRecoverAutomaticBackupClick();
}

QStringList TUserDataStore::CheckYoungHorseAges()
{
    QStringList lines;
    for (TStable *stable : m_tree.Stables()) {
        if (stable->IsModelHorseStable() || !HoldsHorseTooOldForYoung(*stable))
            continue;
        bool any = false;
        // The horses themselves in name order: a look-up of each by its name would walk the
        // stable's horses once for every young horse.
        for (THorse *horse : stable->ActiveHorses()) {
            if (horse->Data.AnimalCategory != TAnimalCategory::acYoung || IsYoungHorseBirthDate(horse->Data.BirthDate))
                continue;
            lines << stable->StableName() + QStringLiteral(", ") + horse->HorseName;
            horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
            ApplyAdultWeightFixUp(*horse);
            any = true;
        }
        if (any)
            lines << QString();
    }
    return lines;
}

QString TUserDataStore::YoungHorseMessage(const QStringList &lines)
{
    // The horses the message names; more are only counted, so that it stays short enough to read.
    constexpr int YoungHorsesShown = 10;
    QString header = TranslateText(QStringLiteral("HorseTooOldForCategoryTxt")) + QStringLiteral(" (")
        + AnimalCategoryDisplayName(TAnimalCategory::acYoung) + QStringLiteral(")");
    QStringList shown = lines;
    const qsizetype horses = lines.size() - lines.count(QString());
    if (horses > YoungHorsesShown) {
        header += QStringLiteral(": ") + QString::number(horses) + QLatin1Char(' ')
            + TranslateTextLowerFirst(QStringLiteral("HorsesTxt"));
        shown = lines.first(YoungHorsesShown);
        shown << QStringLiteral("...");
    }
    return header + QStringLiteral("\r\n\r\n") + shown.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")
        + AnimalCategoryDisplayName(TAnimalCategory::acMaintenance) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("SelectedTxt")) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("AdjustTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("HorseInfoTxt")) + QLatin1Char('!');
}

QString TUserDataStore::BootStables()
{
    QStringList messages;
    if (QFile::exists(startFile())) {
        const QString loaded = LoadStablesXML();
        if (!loaded.isEmpty())
            messages << loaded;
        const QStringList notRenamed = GiveReportsDistinctNameParts(m_tree.Stables());
        if (!notRenamed.isEmpty())
            messages << notRenamed.join(QStringLiteral("\r\n"));
        const QStringList young = CheckYoungHorseAges();
        if (!young.isEmpty())
            messages << YoungHorseMessage(young);
    }
    m_tree.UpdatetvAllIconsVer3();
    return messages.join(QStringLiteral("\r\n\r\n"));
}

OperationResult TUserDataStore::WriteAtShutDown()
{
    if (isKept(UserDataFile()))
        return OperationResult::failure(
            TranslateKey("UserDataNotReadInFullSessionDataStayInTxt").arg(UserDataFile(), HistoryFile()));
    if (const OperationResult saved = WriteStablesXML(); !saved)
        return saved;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(QFile::encodeName(UserDataFile()).constData());
    const pugi::xml_node root = doc.document_element();
    int stables = 0;
    for (pugi::xml_node node = root.child("Stable"); node; node = node.next_sibling("Stable"))
        ++stables;
    if (!parsed || QString::fromUtf8(root.name()) != QStringLiteral("StableCollection")
        || stables != m_tree.StableCount())
        return OperationResult::failure(TranslateKey("WrittenFileDoesNotReadBackWholeTxt").arg(UserDataFile()));
    // The history file is now a second name of "UserData.xml": a removal that fails leaves nothing
    // the next start would take in its place.
    if (!isKept(HistoryFile()))
        (void)RemoveFile(HistoryFile());
    return OperationResult::success();
}

bool TUserDataStore::CanRecoverAutomaticBackup() const
{
    return m_tree.StableCount() == 0 && m_tree.HorseCount() == 0 && QFile::exists(AutomaticBackupFile());
}

int TUserDataStore::miRecoverAutomaticBackupClick()
{
    if (!CanRecoverAutomaticBackup())
        return 0;
    WaitForTickWrite();
    const TStablesReading reading = readStables(AutomaticBackupFile(), false);
    // A backup that cannot be read is told and left where it is.
    if (reading.State == TStablesReading::NotRead) {
        ShowClassicMessage(AutomaticBackupFile() + QStringLiteral("\r\n\r\n") + reading.Why);
        return 0;
    }
    if (reading.State == TStablesReading::Partly)
        keepFileReadInPart(AutomaticBackupFile(), reading);
    else
        m_automaticBackupAllowed = true;
    m_tree.UpdatetvAllIconsVer3();
    return reading.Count;
}

QString UsageRecordBody(int stableCount, int horseCount, int userFeedCount)
{
    return QStringLiteral("{\"version\" : 3.33,\"StableCount\" : %1,\"HorseCount\" : %2,\"UserFeedCount\" : %3}")
        .arg(stableCount)
        .arg(horseCount)
        .arg(userFeedCount);
}

QByteArray UsageRecordBytes(int stableCount, int horseCount, int userFeedCount)
{
    return QByteArray("\xEF\xBB\xBF") + UsageRecordBody(stableCount, horseCount, userFeedCount).toUtf8() + "\r\n";
}
