#include "foundation/xml_text.h"

#include "foundation/truth_and_letters.h"
#include "foundation/xml_reader.h"

#include <QVarLengthArray>
#include <cstring>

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
    for (const QChar c : text) {
        if (c == u'&')
            result += QLatin1String("&amp;");
        else if (c == u'<')
            result += QLatin1String("&lt;");
        else if (c == u'>')
            result += QLatin1String("&gt;");
        else if (c == u'"')
            result += QLatin1String("&quot;");
        else
            result += c;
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

// The last list read on this thread, by its texts: a ration's lines mostly hold the same meal
// amounts, and a list equal to the last one shares it instead of being made anew.
class LastChildTexts
{
public:
    static constexpr qsizetype MaxItems = 8;
    static constexpr std::size_t MaxBytes = 64;

    // The list when the texts are those of the last list kept; else nothing.
    const QStringList *find(const QVarLengthArray<const char *, MaxItems> &texts) const
    {
        if (FCount < 0 || texts.size() != FCount)
            return nullptr;
        std::size_t at = 0;
        for (qsizetype i = 0; i < FCount; ++i) {
            const std::size_t length = FLengths[i];
            if (std::strncmp(texts[i], FBytes + at, length) != 0 || texts[i][length] != '\0')
                return nullptr;
            at += length;
        }
        return &FList;
    }

    // Keeps the list of these texts, when it is short enough; else forgets the last one.
    void keep(const QVarLengthArray<const char *, MaxItems> &texts, const QStringList &list)
    {
        FCount = -1;
        if (texts.size() > MaxItems)
            return;
        std::size_t at = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const std::size_t length = std::strlen(texts[i]);
            if (at + length > MaxBytes)
                return;
            std::memcpy(FBytes + at, texts[i], length);
            FLengths[i] = length;
            at += length;
        }
        FList = list;
        FCount = texts.size();
    }

private:
    qsizetype FCount = -1;
    std::size_t FLengths[MaxItems] = {};
    char FBytes[MaxBytes] = {};
    QStringList FList;
};
} // namespace

void XMLChildTexts(const pugi::xml_node &node, QStringList *strings)
{
    thread_local ShortTexts shortTexts;
    thread_local LastChildTexts lastTexts;
    if (!strings)
        return;
    QVarLengthArray<const char *, LastChildTexts::MaxItems> texts;
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_element)
            texts.append(child.child_value());
    }
    if (const QStringList *last = lastTexts.find(texts)) {
        *strings = *last;
        return;
    }
    strings->clear();
    strings->reserve(texts.size());
    for (const char *text : texts)
        strings->append(shortTexts.text(text));
    lastTexts.keep(texts, *strings);
}
