#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// One member of a JSON object as it stands in the text: its name and the raw text of its value.
struct JsonObjectMember
{
    QString name;
    QByteArray value;
};

// The members of the top-level JSON object, in document order and with every repeated name kept
// (QJsonObject sorts its members and keeps one per name). No result when the text is not a
// valid JSON object; error (when given) then says why.
std::optional<std::vector<JsonObjectMember>> JsonObjectMembers(const QByteArray &json, QString *error = nullptr);
