// The rename command of TTreeCommands.
#include "shell/tree_commands.h"

#include "foundation/app_context.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/stable_name_check.h"
#include "shell/navigation_tree.h"
#include "widgets/window_registry.h"

#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <functional>
#include <optional>

namespace {
void TellNameExists(const QString &name)
{
    ShowClassicMessage(name + QStringLiteral(": ") + TranslateKey("NameExistsTxt"));
}

// Asks for a new name until one is accepted. accept tells (and returns false for) a name that is
// taken. None when the user cancels or leaves the name as it was.
std::optional<QString> AskNewName(const QString &currentName, const QString &prompt,
                                  const std::function<bool(const QString &)> &accept)
{
    for (;;) {
        const std::optional<QString> answer =
            UserPrompter().editString(TranslateKey("RenameTxt") + QLatin1Char(' ') + currentName, prompt, currentName);
        if (!answer)
            return std::nullopt;
        const QString name = answer->trimmed();
        if (name == currentName)
            return std::nullopt;
        // An empty name is no legal name either; the legal-name test tells the characters.
        if (name.isEmpty() || !IsLegalFileName(name))
            continue;
        if (accept(name))
            return name;
    }
}
} // namespace

void TTreeCommands::popRenameItemClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (TStable *stable = m_tree.StableOf(node))
        renameStable(node, *stable);
    else if (THorse *horse = m_tree.HorseOf(node))
        renameHorse(node, *horse);
    else if (TFeedList *list = m_tree.FeedListOf(node))
        renameFeedList(node, *list);
    refreshCommandStates();
}

void TTreeCommands::renameStable(QTreeWidgetItem *node, TStable &stable)
{
    if (m_windows.Stables && m_windows.Stables->IsStableWindowOpen(stable)) {
        // The name is changed in the window.
        m_windows.Stables->OpenStableWindow(stable);
        if (ObjectWindow *window = openWindow(WindowKeyOf(TWindowKind::Stable, stable)))
            window->FocusName();
        return;
    }
    const std::optional<QString> name =
        AskNewName(stable.StableName(), TranslateKey("NameTxt"), [this](const QString &typed) {
            QStringList names;
            m_tree.GetStableNames(names);
            // The stable's own name counts: a change of letter case alone is refused.
            if (CheckStableName(QString(), typed, names) == StableNameVerdict::Exists) {
                TellNameExists(typed);
                return false;
            }
            return true;
        });
    if (!name)
        return;
    stable.RegisterNewStableName(*name);
    m_tree.AdjustStableNodeTreePosition(node, stable);
}

void TTreeCommands::renameHorse(QTreeWidgetItem *node, THorse &horse)
{
    TStable *stable = m_tree.OwningStableOf(node);
    if (!stable)
        return;
    if (ObjectWindow *window = openWindow(WindowKeyOf(TWindowKind::Horse, horse))) {
        // The name is changed on the window's properties page.
        if (m_windows.Horses)
            m_windows.Horses->BringHorseWindowToFront(horse);
        window->FocusName();
        return;
    }
    const QString oldName = horse.HorseName;
    const std::optional<QString> name = AskNewName(oldName, TranslateKey("NameTxt"), [stable](const QString &typed) {
        if (stable->HasHorseNameIgnoringCase(typed)) {
            TellNameExists(typed);
            return false;
        }
        return true;
    });
    if (!name)
        return;
    horse.HorseName = *name;
    m_tree.PlaceHorseNode(*stable, horse);
    m_tree.Widget().setCurrentItem(node);
    // An open stable window lists the horse under its new name.
    stable->AnnounceChanged();
    ShowFailure(RenameHorseReports(horse, oldName));
}

void TTreeCommands::renameFeedList(QTreeWidgetItem *node, TFeedList &list)
{
    if (list.IsGuarantyFeedList || list.IsStableFeedList || list.IsOpenSourceFeedList || list.IsUserFeedList) {
        ShowClassicMessage(TranslateKey("FeedListTxt") + QStringLiteral(": ") + list.FeedListName
                           + QStringLiteral("\r\n") + TranslateKey("RenamingIllegalTxt"));
        return;
    }
    const QString oldFile = list.FeedListFileName();
    const std::optional<QString> name =
        AskNewName(list.FeedListName, TranslateKey("ProvideFeedlistNameTxt"), [this](const QString &typed) {
            QStringList names;
            m_tree.GetAllFeedListNames(names);
            if (QuickFeedListNames)
                names += QuickFeedListNames();
            // Also a name whose file another list has is taken.
            if (names.contains(typed, Qt::CaseInsensitive) || TFeedList::FeedListNameTaken(typed, names)) {
                TellNameExists(typed);
                return false;
            }
            return true;
        });
    if (!name)
        return;
    // The list takes the name only once it is safe in the new name's file (the file holds the
    // name); the old file goes only then.
    const QString oldName = list.FeedListName;
    list.FeedListName = *name;
    const QString newFile = list.FeedListFileName();
    if (!list.SaveToFile(newFile)) {
        list.FeedListName = oldName;
        return;
    }
    node->setText(0, *name);
    if (ObjectWindow *window = openWindow(WindowKeyOf(TWindowKind::FeedList, list)))
        window->TakeNewName(*name);
    if (QFile::exists(oldFile) && QFileInfo(oldFile) != QFileInfo(newFile) && !QFile::remove(oldFile))
        ShowClassicMessage(TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("DeleteTxt")
                           + QStringLiteral("\r\n") + oldFile);
}
