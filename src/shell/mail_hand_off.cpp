/*
 * Puts into words what the user has to send by hand, and implements the two ways to hand off a
 * message. TMailByHand shows NoMailProgramText at once, while TDialogMailHandOff passes the
 * message on to the shell windows and builds no text itself.
 */
#include "shell/mail_hand_off.h"

#include "foundation/message_dialogs.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {
// The files of the message by their folders, the folders in the order of their first file.
std::vector<std::pair<QString, QStringList>> FilesByFolder(const QStringList &files)
{
    // A vector searched from the front keeps the folders in order of first appearance, which a
    // sorted map would lose. Files /a/x, /b/y and /a/z give /a with x and z, then /b with y.
    std::vector<std::pair<QString, QStringList>> folders;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // A relative path is resolved against the current directory, so it joins the files given
        // with the same folder in full.
        const QString folder = QDir::toNativeSeparators(info.absolutePath());
        auto held =
            std::find_if(folders.begin(), folders.end(), [&folder](const auto &f) { return f.first == folder; });
        // The insertion may move the vector's storage, so held is taken anew from its result.
        if (held == folders.end())
            held = folders.insert(folders.end(), {folder, {}});
        held->second << info.fileName();
    }
    return folders;
}
} // namespace

QString NoMailProgramText(const TMailMessage &message)
{
    QStringList lines{TranslateKey("NoMailProgramTxt")};
    if (!message.Attachments.isEmpty()) {
        // The empty string becomes a blank line in the join. A message with neither files nor
        // recipients gives three lines: the notice, a blank and the closing request.
        lines << QString() << TranslateKey("AttachmentsFolderTxt");
        for (const auto &[folder, names] : FilesByFolder(message.Attachments)) {
            lines << folder;
            for (const QString &name : names)
                lines << QStringLiteral("    ") + name;
        }
    }
    if (!message.Recipients.isEmpty())
        lines << QString()
              << TranslateKey("EmailRecipientTxt") + QStringLiteral(": ")
                + message.Recipients.join(QStringLiteral("; "));
    lines << QString() << TranslateKey("CreateNewMailByDefaultSystemTxt");
    return lines.join(u'\n');
}

void TMailByHand::Send(const TMailMessage &message)
{
    ShowClassicMessage(NoMailProgramText(message));
}

// m_windows is held by reference, so the shell windows must outlive this object.
void TDialogMailHandOff::Send(const TMailMessage &message)
{
    m_windows.SendMail(message);
}
