#pragma once

#include <QByteArray>
#include <QString>

// The file that keeps the last overview or count reply of the web service, for support to look at.
QString WebHorseReplyFileName();
// Keeps the reply in that file through the one save routine. A save that fails is logged and
// otherwise ignored: the reply has been read whatever becomes of its copy.
void KeepWebHorseReply(const QByteArray &reply);
