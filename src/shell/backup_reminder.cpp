#include "shell/backup_reminder.h"

#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_list.h"
#include "shell/local_backup.h"
#include "shell/navigation_tree.h"
#include "shell/program_state.h"
#include "shell/server_backup_upload.h"

namespace {
// The tree holds something the user made: a stable, an own feed, or a feed list other than the
// national guaranty list and the list of own feeds, which every data folder has from its start.
bool HoldsUserData(const TNavigationTree &tree)
{
    if (tree.StableCount() > 0)
        return true;
    QStringList names;
    tree.GetAllFeedListNames(names);
    for (const QString &name : names)
        if (const TFeedList *list = tree.GetFeedList(name))
            if (list->IsUserFeedList ? list->Count() > 0 : !list->IsGuarantyFeedList)
                return true;
    return false;
}
} // namespace

TBackupReminder::TBackupReminder(TUserPreferences &preferences, const TNavigationTree &tree, const TProgramState &state,
                                 HttpClient *http)
    : m_preferences(preferences), m_tree(tree), m_state(state), m_http(http)
{
}

bool TBackupReminder::IsDue() const
{
    return HoldsUserData(m_tree)
        && Today() - DateOf(m_preferences.UserLastBackupDate) >= m_preferences.UserBackupDayInterval;
}

QString TBackupReminder::QuestionText() const
{
    // "No backup in the last 7 days" holds for a user who never made one as well; the last backup
    // date does not tell the two apart, since a declined question moves it on too.
    const int interval = m_preferences.UserBackupDayInterval;
    return TranslateText(QStringLiteral("BackupRecommendedTxt")) + QStringLiteral(": ")
        + TranslateTextLowerFirst(QStringLiteral("NoBackupInTheLastTxt")) + QLatin1Char(' ') + QString::number(interval)
        + QLatin1Char(' ')
        + TranslateTextLowerFirst(interval == 1 ? QStringLiteral("DayTxt") : QStringLiteral("DaysTxt"))
        + QStringLiteral(".\r\n\r\n") + TranslateText(QStringLiteral("BackupTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("NowTxt")) + QLatin1Char('?');
}

TBackupReminder::TOutcome TBackupReminder::BackupReminder()
{
    if (!IsDue())
        return TOutcome::NotDue;
    const int answer = YesNoDialog(TranslateText(QStringLiteral("VandrelTxt")),
                                   TranslateText(QStringLiteral("BackupBeforeClosingTxt")), QuestionText());
    if (answer != mrYes) {
        m_preferences.UserLastBackupDate = Today();
        return TOutcome::Declined;
    }
    const bool made = BackupLocal(true, &m_preferences).Complete();
    UploadServerBackup();
    return made ? TOutcome::BackedUp : TOutcome::BackupFailed;
}

void TBackupReminder::UploadServerBackup()
{
    // Without a connection or an account the service cannot take the backup: nothing is sent.
    if (!m_http || !m_state.IsOnline || !m_state.Account.HasUserID())
        return;
    const TBackupUploadResult uploaded = btnPostBackupXMLClick(*m_http, m_tree, m_state.Account.UserID);
    if (!uploaded.Saved)
        ShowClassicMessage(uploaded.Failure);
}
