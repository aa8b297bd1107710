#include "foundation/xml_text.h"

#include "foundation/truth_and_letters.h"
#include "foundation/xml_reader.h"

namespace {
bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The length of a numeric character reference ("&#38;", "&#x26;") starting at `at`, or 0.
qsizetype numericReferenceLength(QStringView text, qsizetype at)
{
    qsizetype pos = at + 1;
    if (pos >= text.size() || text[pos] != u'#')
        return 0;
    ++pos;
    const bool hex = pos < text.size() && (text[pos] == u'x' || text[pos] == u'X');
    if (hex)
        ++pos;
    const qsizetype digitsStart = pos;
    while (pos < text.size() && (hex ? isHexDigit(text[pos]) : isDecimalDigit(text[pos])))
        ++pos;
    if (pos == digitsStart || pos >= text.size() || text[pos] != u';')
        return 0;
    return pos + 1 - at;
}

// The length of the entity that starts at the "&" at `at`, or 0 when none does.
qsizetype entityLength(QStringView text, qsizetype at)
{
    static const QLatin1String named[] = {QLatin1String("&amp;"), QLatin1String("&lt;"), QLatin1String("&gt;"),
                                          QLatin1String("&quot;"), QLatin1String("&apos;")};
    const QStringView rest = text.mid(at);
    for (const QLatin1String &entity : named) {
        if (rest.startsWith(entity))
            return entity.size();
    }
    return numericReferenceLength(text, at);
}
} // namespace

QString XMLDeclaration()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

QString XMLIndent(int n)
{
    return Blanks(n);
}

QString XMLStartTag(const QString &tag)
{
    return u'<' + tag + u'>';
}

QString XMLEndTag(const QString &tag)
{
    return QStringLiteral("</") + tag + u'>';
}

QString XMLElement(const QString &tag, const QString &value)
{
    return XMLStartTag(tag) + EscapeAmpersands(value) + XMLEndTag(tag);
}

QString FileVersionElement(const QString &value)
{
    return XMLElement(QStringLiteral("FileVersion"), value);
}

QString XMLTagOpen(const QString &tag)
{
    return u'<' + tag + u' ';
}

QString XMLAttribute(const QString &name, const QString &value)
{
    QString escaped = EscapeAmpersands(value);
    escaped.replace(u'\r', QLatin1String("&#13;"));
    escaped.replace(u'\n', QLatin1String("&#10;"));
    escaped.replace(u'\t', QLatin1String("&#9;"));
    return name + QStringLiteral("=\"") + escaped + QStringLiteral("\" ");
}

QString XMLTagClose()
{
    return QStringLiteral(">");
}

QString XMLEmptyTagClose()
{
    return QStringLiteral("/>");
}

QString EscapeAmpersands(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&') {
            const qsizetype length = entityLength(text, i);
            if (length > 0) {
                result += QStringView(text).mid(i, length);
                i += length - 1;
            } else {
                result += QLatin1String("&amp;");
            }
        } else if (c == u'<') {
            result += QLatin1String("&lt;");
        } else if (c == u'>') {
            result += QLatin1String("&gt;");
        } else if (c == u'"') {
            result += QLatin1String("&quot;");
        } else {
            result += c;
        }
    }
    return result;
}

void XMLStringListElement(QStringList &lines, const QStringList &strings, const QString &tag, int indent,
                          const QString &itemTag)
{
    lines.append(XMLIndent(indent) + XMLStartTag(tag));
    for (const QString &item : strings)
        lines.append(XMLIndent(indent + 2) + XMLElement(itemTag, item));
    lines.append(XMLIndent(indent) + XMLEndTag(tag));
}

void XMLChildTexts(const pugi::xml_node &node, QStringList *strings)
{
    if (!strings)
        return;
    strings->clear();
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_element)
            strings->append(XmlText(child));
    }
}
