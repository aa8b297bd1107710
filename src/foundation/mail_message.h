#pragma once

#include <QString>
#include <QStringList>

// One e-mail the program hands on: subject, body, recipients' addresses and attached files (full
// paths).
struct TMailMessage
{
    QString Subject;
    QString Body;
    QStringList Recipients;
    QStringList Attachments;
};
