#include "foundation/json_object_members.h"

#include "foundation/translate_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
// Walks a text that QJsonDocument has accepted, so its structure can be trusted.
class MemberScanner
{
public:
    explicit MemberScanner(const QByteArray &json) : m_json(json) {}

    std::vector<JsonObjectMember> members()
    {
        std::vector<JsonObjectMember> result;
        skipBlanks();
        ++m_pos; // "{"
        skipBlanks();
        while (m_pos < m_json.size() && m_json[m_pos] != '}') {
            const qsizetype nameStart = m_pos;
            skipString();
            const QByteArray name = m_json.mid(nameStart, m_pos - nameStart);
            skipBlanks();
            ++m_pos; // ":"
            skipBlanks();
            const qsizetype valueStart = m_pos;
            skipValue();
            result.push_back({decodeString(name), m_json.mid(valueStart, m_pos - valueStart).trimmed()});
            skipBlanks();
            if (m_pos < m_json.size() && m_json[m_pos] == ',')
                ++m_pos;
            skipBlanks();
        }
        return result;
    }

private:
    static QString decodeString(const QByteArray &quoted) { return JsonValueOfText(quoted).toString(); }

    void skipBlanks()
    {
        while (m_pos < m_json.size()
               && (m_json[m_pos] == ' ' || m_json[m_pos] == '\t' || m_json[m_pos] == '\n' || m_json[m_pos] == '\r'))
            ++m_pos;
    }

    void skipString()
    {
        ++m_pos; // opening quote
        while (m_pos < m_json.size() && m_json[m_pos] != '"')
            m_pos += m_json[m_pos] == '\\' ? 2 : 1;
        ++m_pos; // closing quote
    }

    void skipValue()
    {
        int depth = 0;
        while (m_pos < m_json.size()) {
            const char c = m_json[m_pos];
            if (c == '"') {
                skipString();
            } else {
                if (c == '{' || c == '[')
                    ++depth;
                else if (c == '}' || c == ']')
                    --depth;
                if (depth < 0 || (depth == 0 && c == ','))
                    return; // the end of the enclosing object or the next member
                ++m_pos;
            }
            if (depth == 0 && (c == '"' || c == '}' || c == ']'))
                return;
        }
    }

    const QByteArray &m_json;
    qsizetype m_pos = 0;
};
} // namespace

QJsonValue JsonValueOfText(const QByteArray &text)
{
    return QJsonDocument::fromJson('[' + text + ']').array().at(0);
}

std::optional<std::vector<JsonObjectMember>> JsonObjectMembers(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = TranslateKey("ParseErrorAtOffsetTxt").arg(parseError.errorString(), QString::number(parseError.offset));
        return std::nullopt;
    }
    if (!document.isObject()) {
        if (error)
            *error = TranslateKey("TextIsNotAJsonObjectTxt");
        return std::nullopt;
    }
    // The reader takes a byte-order mark before the object; the scan starts after it.
    const QByteArray text = json.startsWith("\xEF\xBB\xBF") ? json.sliced(3) : json;
    return MemberScanner(text).members();
}
