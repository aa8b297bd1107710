#include "horses/rich_text.h"

#include "foundation/text_encoding.h"

#include <QHash>

namespace {

const QString RichTextDefaultFont = QStringLiteral("Segoe UI");

// The Windows-1252 byte of each character that code page has above ASCII.
const QHash<char16_t, uchar> &RichTextCodePageBytes()
{
    static const QHash<char16_t, uchar> bytes = [] {
        QByteArray all;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            all.append(char(byte));
        const QString letters = DecodeWindows1252(all);
        QHash<char16_t, uchar> map;
        for (int i = 0; i < letters.size(); ++i)
            map.insert(letters.at(i).unicode(), uchar(0x80 + i));
        return map;
    }();
    return bytes;
}

// Names in order of first appearance.
template <typename Value>
int RichTextIndexOf(std::vector<Value> &values, const Value &value)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return int(i);
    values.push_back(value);
    return int(values.size()) - 1;
}

void AppendRichTextEscaped(QByteArray &out, const QString &text)
{
    const QHash<char16_t, uchar> &codePage = RichTextCodePageBytes();
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += char(code);
        } else if (code == u'\t') {
            out += "\\tab ";
        } else if (code == 0x2028) {
            out += "\\line ";
        } else if (code >= 0x20 && code < 0x80) {
            out += char(code);
        } else if (code < 0x20) {
            // Other control characters have no place in a diary's text.
        } else if (const auto byte = codePage.find(code); byte != codePage.end()) {
            out += QByteArrayLiteral("\\'") + QByteArray::number(int(*byte), 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(int(qint16(code))) + '?';
        }
    }
}

class RichTextWriter
{
public:
    explicit RichTextWriter(const TRichText &document) : m_document(document)
    {
        for (const TRichTextParagraph &paragraph : document.Paragraphs)
            for (const TRichTextRun &run : paragraph.Runs) {
                if (!run.Format.FontName.isEmpty())
                    RichTextIndexOf(m_fonts, run.Format.FontName);
                if (run.Format.Color)
                    RichTextIndexOf(m_colors, *run.Format.Color);
            }
    }

    QByteArray Write()
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        std::vector<QString> fonts = m_fonts.empty() ? std::vector<QString>{RichTextDefaultFont} : m_fonts;
        for (size_t i = 0; i < fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fnil ";
            AppendRichTextEscaped(out, fonts[i]);
            out += ";}";
        }
        out += "}\n";
        if (!m_colors.empty()) {
            out += "{\\colortbl ;";
            for (const quint32 color : m_colors)
                out += "\\red" + QByteArray::number((color >> 16) & 0xFF) + "\\green"
                    + QByteArray::number((color >> 8) & 0xFF) + "\\blue" + QByteArray::number(color & 0xFF) + ';';
            out += "}\n";
        }
        out += "\\pard ";
        for (const TRichTextParagraph &paragraph : m_document.Paragraphs) {
            for (const TRichTextRun &run : paragraph.Runs) {
                if (run.Text.isEmpty())
                    continue;
                out += formatChange(run.Format);
                AppendRichTextEscaped(out, run.Text);
            }
            out += "\\par\n";
        }
        out += "}\n";
        return out;
    }

private:
    // The control words from the current format to the next, ending in the delimiting space.
    QByteArray formatChange(const TRichTextFormat &next)
    {
        const bool dropsAttribute = (!m_current.FontName.isEmpty() && next.FontName.isEmpty())
            || (m_current.HalfPoints != 0 && next.HalfPoints == 0) || (m_current.Color && !next.Color);
        QByteArray words;
        TRichTextFormat from = m_current;
        if (!m_started || dropsAttribute) {
            if (m_started)
                words += "\\plain";
            from = TRichTextFormat{};
        }
        m_started = true;
        m_current = next;
        if (next.FontName != from.FontName)
            words += "\\f" + QByteArray::number(RichTextIndexOf(m_fonts, next.FontName));
        if (next.HalfPoints != from.HalfPoints)
            words += "\\fs" + QByteArray::number(next.HalfPoints);
        if (next.Bold != from.Bold)
            words += next.Bold ? "\\b" : "\\b0";
        if (next.Italic != from.Italic)
            words += next.Italic ? "\\i" : "\\i0";
        if (next.Underline != from.Underline)
            words += next.Underline ? "\\ul" : "\\ulnone";
        if (next.Color != from.Color)
            words += "\\cf" + QByteArray::number(RichTextIndexOf(m_colors, *next.Color) + 1);
        return words.isEmpty() ? words : words + ' ';
    }

    const TRichText &m_document;
    std::vector<QString> m_fonts;
    std::vector<quint32> m_colors;
    TRichTextFormat m_current;
    bool m_started = false;
};

} // namespace

QString TRichTextParagraph::PlainText() const
{
    QString text;
    for (const TRichTextRun &run : Runs)
        text += run.Text;
    return text;
}

QString TRichText::PlainText() const
{
    QStringList lines;
    for (const TRichTextParagraph &paragraph : Paragraphs)
        lines << paragraph.PlainText();
    return lines.join(u'\n');
}

QByteArray WriteRichText(const TRichText &document)
{
    return RichTextWriter(document).Write();
}
