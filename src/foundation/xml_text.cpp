#include "foundation/xml_text.h"

#include "foundation/truth_and_letters.h"
#include "foundation/xml_reader.h"

#include <cstring>
#include <string_view>

namespace {
// The helpers below read UTF-16 text (QStringView) and UTF-8 text (std::string_view) alike: an
// entity is ASCII in both.
char16_t code(QChar c)
{
    return c.unicode();
}

char16_t code(char c)
{
    return static_cast<unsigned char>(c);
}

bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(char16_t c)
{
    return isDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The length of a numeric character reference ("&#38;", "&#x26;") starting at `at`, or 0.
template <typename View>
qsizetype numericReferenceLength(View text, qsizetype at)
{
    const qsizetype size = qsizetype(text.size());
    qsizetype pos = at + 1;
    if (pos >= size || code(text[pos]) != u'#')
        return 0;
    ++pos;
    const bool hex = pos < size && (code(text[pos]) == u'x' || code(text[pos]) == u'X');
    if (hex)
        ++pos;
    const qsizetype digitsStart = pos;
    while (pos < size && (hex ? isHexDigit(code(text[pos])) : isDecimalDigit(code(text[pos]))))
        ++pos;
    if (pos == digitsStart || pos >= size || code(text[pos]) != u';')
        return 0;
    return pos + 1 - at;
}

template <typename View>
bool startsWithAt(View text, qsizetype at, std::string_view entity)
{
    if (qsizetype(text.size()) - at < qsizetype(entity.size()))
        return false;
    for (std::size_t i = 0; i < entity.size(); ++i)
        if (code(text[at + qsizetype(i)]) != code(entity[i]))
            return false;
    return true;
}

template <typename View>
qsizetype entityLength(View text, qsizetype at)
{
    static constexpr std::string_view named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (const std::string_view entity : named) {
        if (startsWithAt(text, at, entity))
            return qsizetype(entity.size());
    }
    return numericReferenceLength(text, at);
}
} // namespace

qsizetype XMLEntityLength(QStringView text, qsizetype at)
{
    return entityLength(text, at);
}

qsizetype XMLEntityLength(std::string_view text, qsizetype at)
{
    return entityLength(text, at);
}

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
            const qsizetype length = XMLEntityLength(QStringView(text), i);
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

namespace {
// Lists of short texts (meal amounts) repeat the same few values across a whole file: each
// distinct text is made once and shared, instead of one new string per value.
class ShortTexts
{
public:
    QString text(const char *utf8)
    {
        const std::size_t length = std::strlen(utf8);
        if (length == 0 || length > MaxLength)
            return QString::fromUtf8(utf8, static_cast<qsizetype>(length));
        std::size_t hash = length;
        for (std::size_t i = 0; i < length; ++i)
            hash = hash * 31 + static_cast<unsigned char>(utf8[i]);
        Slot &slot = FSlots[hash % SlotCount];
        if (slot.length != length || std::memcmp(slot.bytes, utf8, length) != 0) {
            slot.text = QString::fromUtf8(utf8, static_cast<qsizetype>(length));
            std::memcpy(slot.bytes, utf8, length);
            slot.length = length;
        }
        return slot.text;
    }

private:
    static constexpr std::size_t MaxLength = 15;
    static constexpr std::size_t SlotCount = 61;
    struct Slot
    {
        char bytes[MaxLength] = {};
        std::size_t length = 0;
        QString text;
    };
    Slot FSlots[SlotCount];
};
} // namespace

void XMLChildTexts(const pugi::xml_node &node, QStringList *strings)
{
    thread_local ShortTexts shortTexts;
    if (!strings)
        return;
    strings->clear();
    qsizetype count = 0;
    for (const pugi::xml_node &child : node.children())
        count += child.type() == pugi::node_element ? 1 : 0;
    strings->reserve(count);
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_element)
            strings->append(shortTexts.text(child.child_value()));
    }
}
