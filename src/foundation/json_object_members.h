#pragma once

#include <QByteArray>
#include <QJsonValue>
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

// The value that the raw text of one JSON value (a member's value as JsonObjectMembers gives it)
// reads as; undefined when the text is no JSON value.
QJsonValue JsonValueOfText(const QByteArray &text);
