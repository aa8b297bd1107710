#pragma once

#include <QString>

class HttpClient;
class TNavigationTree;
class TProgramState;
class TUserPreferences;

// The backup question of the shut-down. It runs after the shut-down has written the user's
// files, so that the backup holds this session's data.
class TBackupReminder
{
public:
    enum class TOutcome {
        NotDue,       // inside the interval: nothing asked
        Declined,     // any answer but Yes: the next question comes after a full interval
        BackedUp,     // Yes, and the local backup was made
        BackupFailed, // Yes, but the local backup could not be made (the user was told)
    };

    TBackupReminder(TUserPreferences &preferences, const TNavigationTree &tree, const TProgramState &state,
                    HttpClient *http);

    // The user has made something to back up (a stable, an own feed or feed list), and today
    // minus the last backup date is at least the interval (in days).
    bool IsDue() const;
    QString QuestionText() const;

    // Asks when due; a data folder that holds nothing of the user's own is not reminded of. Yes: a silent local backup, then a server backup when the program is on line
    // and the user has a user ID (a failed upload is told). Any other answer: the last backup
    // date becomes today.
    TOutcome BackupReminder();

private:
    void UploadServerBackup();

    TUserPreferences &m_preferences;
    const TNavigationTree &m_tree;
    const TProgramState &m_state;
    HttpClient *m_http;
};
