/*
 * Puts the web service's reply under one fixed name in the temporary folder and turns a failed
 * save into a log line instead of an error.
 */
#include "shell/web_horse_reply_file.h"

#include "foundation/preferences.h"
#include "foundation/text_file.h"

#include <QDebug>

QString WebHorseReplyFileName()
{
    // The name is appended directly, so the folder text has to end in a separator.
    return TPreferences::TempFolder() + QStringLiteral("JSONWebHorseOverview.txt");
}

void KeepWebHorseReply(const QByteArray &reply)
{
    const QString fileName = WebHorseReplyFileName();
    const OperationResult saved = SaveBytesToFile(fileName, reply);
    if (!saved.ok)
        qWarning().noquote() << "The web service's reply was not kept in" << fileName << ":" << saved.message;
}
