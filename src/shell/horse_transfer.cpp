// The move, copy and import of horses between stables (TTreeCommands).
#include "shell/tree_commands.h"

#include "foundation/app_context.h"
#include "foundation/file_keeping.h"
#include "foundation/file_names.h"
#include "foundation/folder_routines.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "presentation/stable_archive.h"
#include "shell/move_horse_dialog.h"
#include "shell/navigation_tree.h"

#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <algorithm>

namespace {
void TellNewName(const QString &newName, const QString &oldName)
{
    if (newName != oldName)
        ShowClassicMessage(HorseRenamedMessage(oldName, newName));
}

} // namespace

// Copies a horse into the stable by way of a file: a clone gets the name, is saved to the temp
// folder and is read back by the stable's own import. The name must be free in the stable, because
// the added horse is found again by it. Returns the new horse with its tree node placed, or null
// with the reason in result; the source horse is left unchanged.
THorse *TTreeCommands::takeInHorse(TStable &stable, const THorse &horse, const QString &name, OperationResult &result)
{
    auto copy = THorse::Create();
    TransferValuesToClonedHorse(horse, *copy);
    if (copy->HorseName != name) {
        copy->HorseName = name;
        // The feed list's name contains the horse's name, so it has to follow the change.
        if (copy->FeedList())
            copy->FeedList()->FeedListName = TranslateKey("FeedListTxt") + QLatin1Char(' ') + name;
    }
    const QString file = TPreferences::TempFolder() + QStringLiteral("CopyHorse.xml");
    result = Savetofile(*copy, file);
    if (!result)
        return nullptr;
    {
        // The copy's lines are this user's: those whose feed is missing stay as they were.
        const TFeedList::KeepLinesOfMissingFeeds keepLines;
        result = stable.ImportHorse(file);
    }
    // Removed before the result is looked at, so that a failed import does not leave the file
    // behind.
    QFile::remove(file);
    if (!result)
        return nullptr;
    THorse *added = stable.GetHorse(name);
    // An import that reports success but leaves no horse of this name in the stable is still
    // answered as a failure.
    if (!added)
        result = OperationResult::failure(TranslateKey("ErrorTxt") + QStringLiteral(": ") + name);
    else
        m_tree.PlaceHorseNode(stable, *added);
    return added;
}

// Moves the horse's report files to the target stable's report folder and swaps the name within
// each file name. The underscores on both sides keep a name from matching part of a longer one:
// "_Storm_" is not found in "_Stormy_". A horse without reports counts as success.
OperationResult TTreeCommands::moveReports(const TStable &from, const QString &oldName, const TStable &to,
                                           const QString &newName) const
{
    const QString oldTag = QLatin1Char('_') + HorseReportNamePart(oldName) + QLatin1Char('_');
    const QString newTag = QLatin1Char('_') + HorseReportNamePart(newName) + QLatin1Char('_');
    const QStringList files = HorseReportFilesIn(from.ReportFolder(), oldName);
    if (files.isEmpty())
        return OperationResult::success();
    const QString folder = to.ReportFolder();
    // One rename each, never over a file of the target stable, and all of them or none.
    const OperationResult moved = MoveFilesAside(files, [&](const QString &file) {
        const QString target =
            NumberedFreeFileName(folder, ReplaceFirstInName(QFileInfo(file).fileName(), oldTag, newTag));
        // A target outside the user's reports folder is answered with an empty path instead of a
        // place to move to.
        return IsPathInsideFolder(target, TPreferences::UserReportsFolder()) ? target : QString();
    });
    if (moved)
        return moved;
    return OperationResult::failure(TranslateKey("ErrorCouldNotMoveReportsTxt").arg(moved.message));
}

// Copies the horse into the target and, in move mode, then moves its reports and deletes the
// original. The deletion comes last, so a failure in either earlier step leaves the original in
// its stable. In copy mode the reports stay where they are.
OperationResult TTreeCommands::MoveToStable(THorse &horse, TStable &target, bool moveMode)
{
    // Null when the owner is not a TStable; the reports and the original are then left alone.
    auto *from = dynamic_cast<TStable *>(horse.OwnerStablePtr);
    if (moveMode && from == &target)
        return OperationResult::success();
    keepHorseWindowEdits(horse);
    // Copied by value, since the name is still needed for the message after the horse has been
    // deleted. The horse reference must not be used past that deletion.
    const QString oldName = horse.HorseName;
    // In copy mode the target may be the horse's own stable, where the original already holds the
    // name.
    const QString name = FreeHorseName(target, oldName);
    OperationResult result = OperationResult::success();
    // The copy first: when it cannot be taken in, the horse stays as it was.
    if (!takeInHorse(target, horse, name, result))
        return result;
    if (moveMode && from) {
        const OperationResult moved = moveReports(*from, oldName, target, name);
        // Reports that could not be moved would go with the horse: it stays then, and the copy
        // taken in goes again.
        if (!moved) {
            target.DeleteHorse(name);
            return moved;
        }
        QTreeWidgetItem *node = m_tree.FindHorseNode(m_tree.FindStableNode(from->StableName()), oldName);
        if (node)
            DeleteHorseByNode(node, *from);
        else
            from->DeleteHorse(oldName);
    }
    TellNewName(name, oldName);
    if (QTreeWidgetItem *targetNode = m_tree.FindStableNode(target.StableName()))
        targetNode->setExpanded(true);
    m_tree.UpdatetvAllIconsVer3();
    refreshCommandStates();
    return OperationResult::success();
}

// The dialog is built at its first use and kept for later ones.
TfrmMoveHorse &TTreeCommands::MoveDialog()
{
    if (!m_moveDialog)
        m_moveDialog = std::make_unique<TfrmMoveHorse>(*this);
    return *m_moveDialog;
}

void TTreeCommands::popMoveObjectClick()
{
    THorse *horse = m_tree.HorseOf(selectedNode());
    if (!horse)
        return;
    MoveDialog().ShowFor(*horse);
    m_tree.UpdatetvAllIconsVer3();
}

void TTreeCommands::popImportExternalHorseToStableClick()
{
    if (TStable *stable = m_tree.StableOf(selectedNode()))
        ImportExternalHorse(*stable);
}

// Takes each chosen file by itself: one that is no export file or fails to load is told to the
// user, and the loop goes on with the next.
void TTreeCommands::ImportExternalHorse(TStable &stable)
{
    const QStringList files = UserPrompter().chooseFilesToOpen(
        TranslateKey("ImportTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("ExternalTxt") + QLatin1Char(' ')
            + TranslateKeyLowerFirst("HorseTxt"),
        TPreferences::ExportImportFolder(),
        TranslateKey("HorseTxt") + QStringLiteral(" Ver3 (*HorseExportImport.xml);;All XML files (*.XML *.xml)"));
    QTreeWidgetItem *stableNode = m_tree.FindStableNode(stable.StableName());
    for (const QString &file : files) {
        if (!IsXMLExportFile(file)) {
            ShowClassicMessage(TranslateKey("HorseTxt") + QStringLiteral(": ") + TranslateKey("IllegalTxt")
                               + QLatin1Char(' ') + TranslateKeyLowerFirst("ImportFileTxt") + QStringLiteral("\r\n")
                               + TranslateKey("ImportTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("CancelledTxt")
                               + QStringLiteral("\r\n") + file);
            continue;
        }
        auto horse = THorse::Create();
        // Set up before the load and still alive when LeftOut() is read for the message below. The
        // lines in the file carry the sender's IDs, unlike the copy in takeInHorse, whose lines
        // are already this user's and which sets up a guard of its own.
        const TFeedList::KeepLinesOfMissingFeeds keepLines(TFeedList::KeepLinesOfMissingFeeds::TLineIDs::Senders);
        OperationResult result = LoadFromFile(*horse, file);
        // A name from outside becomes a legal file name before it names the horse's files.
        const bool legal = std::none_of(horse->HorseName.begin(), horse->HorseName.end(), IsIllegalFileNameChar);
        // Worked out even after a failed load, but used only when the load succeeded. A legal name
        // goes to FreeHorseName unchanged, so the user is told of a new name only when legalizing
        // or a clash altered it.
        const QString name = FreeHorseName(stable, legal ? horse->HorseName : LegalizeFileName(horse->HorseName));
        if (const THorse *added = result ? takeInHorse(stable, *horse, name, result) : nullptr) {
            TellNewName(name, horse->HorseName);
            if (const QString notFound = FeedsNotFoundMessage(*added, keepLines.LeftOut()); !notFound.isEmpty())
                ShowClassicMessage(notFound);
        }
        ShowFailure(result);
        // Reached by every file that was tried, loaded or not, so the user's feeds are saved
        // before the next file is read.
        ShowFailure(Nutrition().FeedSystem.SaveUserFeedsAndRefresh());
        m_tree.UpdatetvAllIconsVer3();
        if (stableNode)
            stableNode->setExpanded(true);
    }
    refreshCommandStates();
}
