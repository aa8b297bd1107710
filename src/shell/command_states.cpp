#include "shell/command_states.h"

#include "foundation/web_service_urls.h"
#include "presentation/command_state_rules.h"
#include "shell/node_selection.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "widgets/picture_icons.h"

#include <QAction>
#include <QMenu>

namespace {

// The commands that make new objects; they work once the user's data are loaded.
const char *const NewObjectCommands[] = {
    "btnNewStable",   "miMainNewStable",   "btnNewModelHorseStable", "miNewModelHorseStable",
    "btnNewFeedList", "miMainNewFeedlist", "btnNewFeedMix",          "miNewFeedMix",
};

// The commands that bring in, clean out and hand on the user's data; they too work once the user's
// data are loaded.
const char *const DataExchangeCommands[] = {
    "miUserdefinedFeeds",     "miUpdateFeedsFromVarnok",      "miImportExternalFeedList",     "miImportExternalHorse",
    "miImportExternalStable", "miExportStableCollectionFile", "miImportStableCollectionFile", "miDeleteMultipleStables",
};

// Enables the command and the submenus that hold it (a submenu none of whose commands worked at
// first was disabled with them).
void EnableWithItsMenus(QAction &command)
{
    command.setEnabled(true);
    for (QObject *holder : command.associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder); menu && menu->menuAction())
            menu->menuAction()->setEnabled(true);
}

} // namespace

TCommandStates::TCommandStates(TShellContext &shell, TStartOfWork &work, CommandLookup command,
                               TWebHorseCountFetcher *webHorseCounts)
    : m_shell(shell), m_work(work), m_command(std::move(command)), m_webHorseCounts(webHorseCounts)
{
    if (m_webHorseCounts)
        connect(m_webHorseCounts, &TWebHorseCountFetcher::CountsArrived, this,
                [this](TWebHorseCounts counts) { showWebHorseCounts(counts); });
}

void TCommandStates::setEnabled(const char *name, bool enabled) const
{
    if (QAction *command = m_command(QString::fromLatin1(name)))
        command->setEnabled(enabled);
}

void TCommandStates::SetHorseAndStableControlVisibility()
{
    for (const char *name : NewObjectCommands)
        setEnabled(name, true);
    for (const char *name : DataExchangeCommands)
        if (QAction *command = m_command(QString::fromLatin1(name)))
            EnableWithItsMenus(*command);
    // The web-horse centre moves horses into the tree; its tool button, which shows the counts of
    // the service, works only on line.
    if (QAction *command = m_command(QStringLiteral("miWebHorses")))
        EnableWithItsMenus(*command);
    setEnabled("btnWebHorse", m_shell.State.IsOnline);
    if (m_shell.State.IsOnline && m_webHorseCounts) {
        showWebHorseCounts(m_webHorseCounts->LastCounts());
        m_webHorseCounts->Request(QUrl(WebHorseCountURL(m_shell.State.Account.UserID)));
    }
    // The recovery reads a local file: it does not depend on the connection.
    if (QAction *recover = m_command(QStringLiteral("miRecoverAutomaticBackup")))
        recover->setVisible(m_work.Store().CanRecoverAutomaticBackup());
    UpdateSelectionStates();
}

void TCommandStates::tvAllClick()
{
    if (HideProgressWindow)
        HideProgressWindow();
    SetHorseAndStableControlVisibility();
}

void TCommandStates::UpdateSelectionStates()
{
    const TSelectionCommandStates states = SelectionCommandStates(SelectedNodeOf(m_work.Tree()));
    const std::pair<const char *, bool> commands[] = {
        {"miMainDeleteStable", states.DeleteStable},
        {"btnNewHorse", states.NewHorse},
        {"btnNewFeed", states.NewFeed},
        {"popResetObjectProperties", states.ResetObjectProperties},
    };
    for (const auto &[name, enabled] : commands)
        setEnabled(name, enabled);
}

void TCommandStates::showWebHorseCounts(TWebHorseCounts counts)
{
    QAction *button = m_command(QStringLiteral("btnWebHorse"));
    if (!button)
        return;
    const int icon = WebHorseIcon(counts.New);
    button->setToolTip(WebHorseHint(counts.Total, counts.New));
    button->setProperty("ImageIndex", icon);
    button->setIcon(PictureIcon(icon));
}
