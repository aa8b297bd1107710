#include "horses/rich_text.h"

#include "foundation/text_encoding.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <map>

namespace {

enum class RichTextDestination { Text, Skip, FontTable, ColorTable };

// What a group starts with and gives back at its end.
struct RichTextGroupState
{
    TRichTextFormat Format;
    int UnicodeSkip = 1;
    RichTextDestination Destination = RichTextDestination::Text;
};

// Groups nested deeper than this are read as part of the group at the limit.
constexpr int RichTextMaxDepth = 256;
// The largest font size the reader takes, in half points.
constexpr int RichTextMaxHalfPoints = 3276;

bool RichTextIsSkippedDestination(const QByteArray &word)
{
    static const QSet<QByteArray> skipped{
        "stylesheet",        "info",      "pict",      "object",    "header",
        "headerl",           "headerr",   "headerf",   "footer",    "footerl",
        "footerr",           "footerf",   "footnote",  "fldinst",   "listtable",
        "listoverridetable", "rsidtbl",   "xmlnstbl",  "themedata", "colorschememapping",
        "latentstyles",      "datastore", "generator", "shppict",   "nonshppict",
        "filetbl",           "revtbl",    "pgdsctbl",  "mmathPr",   "bkmkstart",
        "bkmkend",           "comment",   "annotation"};
    return skipped.contains(word);
}

bool RichTextIsUnderlineWord(const QByteArray &word)
{
    static const QSet<QByteArray> underlines{
        "ul",    "uld",      "uldash",    "uldashd",    "uldashdd",  "uldb",       "ulhwave", "ulldash", "ulth",
        "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};
    return underlines.contains(word);
}

// The text without control characters other than the tab, which a diary's text does not hold.
QString RichTextWithoutControls(QString text)
{
    text.removeIf([](QChar letter) { return letter.unicode() < 0x20 && letter != u'\t'; });
    return text;
}

class RichTextReader
{
public:
    explicit RichTextReader(const QByteArray &stream) : m_in(stream) {}

    TRichText Read()
    {
        // The opening brace of the document's group.
        m_pos = 1;
        while (m_pos < m_in.size() && m_depth >= 0)
            step();
        flushBytes();
        // Every paragraph ends with \par: the one the last \par opens is no paragraph of the text.
        if (m_document.Paragraphs.size() > 1 && m_document.Paragraphs.back().Runs.empty())
            m_document.Paragraphs.pop_back();
        appendTrailingPlainText();
        return std::move(m_document);
    }

private:
    void step()
    {
        const char c = m_in.at(m_pos++);
        if (c == '{') {
            flushBytes();
            openGroup();
        } else if (c == '}') {
            flushBytes();
            closeGroup();
        } else if (c == '\\') {
            controlSequence();
        } else if (c == '\r' || c == '\n') {
            // Line breaks of the stream are no part of the text.
        } else if (uchar(c) >= 0x80) {
            if (!skipOne())
                m_bytes += c;
        } else if (uchar(c) >= 0x20 || c == '\t') {
            if (skipOne())
                return;
            flushBytes();
            text(QString(QChar(char16_t(uchar(c)))));
        }
    }

    void openGroup()
    {
        if (m_overflow > 0 || m_depth >= RichTextMaxDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_state);
        ++m_depth;
        m_skip = 0;
    }

    void closeGroup()
    {
        m_skip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_state.Destination == RichTextDestination::FontTable)
            endFontEntry();
        if (m_stack.empty()) {
            m_depth = -1; // the document's group is closed
            return;
        }
        m_state = m_stack.back();
        m_stack.pop_back();
        --m_depth;
    }

    void controlSequence()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in.at(m_pos);
        if (!std::isalpha(uchar(c))) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && std::isalpha(uchar(m_in.at(m_pos))) && m_pos - start < 32)
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        std::optional<int> parameter;
        const qsizetype numberStart = m_pos;
        if (m_pos < m_in.size() && m_in.at(m_pos) == '-')
            ++m_pos;
        while (m_pos < m_in.size() && std::isdigit(uchar(m_in.at(m_pos))) && m_pos - numberStart < 10)
            ++m_pos;
        if (m_pos == numberStart + 1 && m_in.at(numberStart) == '-')
            m_pos = numberStart; // a minus sign that no digit follows is text
        if (m_pos > numberStart) {
            bool ok = false;
            const qint64 value = m_in.mid(numberStart, m_pos - numberStart).toLongLong(&ok);
            if (ok)
                parameter = int(std::clamp<qint64>(value, -1000000000, 1000000000));
        }
        if (m_pos < m_in.size() && m_in.at(m_pos) == ' ')
            ++m_pos;
        if (word == "bin") {
            m_pos += std::max(0, parameter.value_or(0));
            return;
        }
        if (word != "u")
            flushBytes();
        controlWord(word, parameter);
    }

    void controlSymbol(char c)
    {
        if (c == '\'') {
            const QByteArray hex = m_in.mid(m_pos, 2);
            m_pos += hex.size();
            bool ok = false;
            const int byte = hex.toInt(&ok, 16);
            if (ok && !skipOne())
                m_bytes += char(byte);
            return;
        }
        flushBytes();
        if (c == '*') {
            // An ignorable destination: this program keeps none of them.
            m_state.Destination = RichTextDestination::Skip;
            return;
        }
        if (skipOne())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QString(QChar(char16_t(c))));
            break;
        case '~':
            text(QString(QChar(0x00A0)));
            break;
        case '_':
            text(QString(QChar(0x2011)));
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break;
        }
    }

    void controlWord(const QByteArray &word, std::optional<int> parameter)
    {
        const bool on = parameter.value_or(1) != 0;
        TRichTextFormat &format = m_state.Format;
        if (RichTextIsSkippedDestination(word)) {
            m_state.Destination = RichTextDestination::Skip;
        } else if (word == "fonttbl") {
            m_state.Destination = RichTextDestination::FontTable;
        } else if (word == "colortbl") {
            m_state.Destination = RichTextDestination::ColorTable;
            m_color = {};
        } else if (word == "u") {
            // A letter by its number, in the text and in a font name alike.
            if (!parameter)
                return;
            flushBytes();
            text(QString(QChar(char16_t(quint16(qint16(*parameter))))));
            m_skip = m_state.UnicodeSkip;
        } else if (word == "uc") {
            m_state.UnicodeSkip = std::clamp(parameter.value_or(1), 0, 16);
        } else if (m_state.Destination == RichTextDestination::FontTable) {
            if (word == "f") {
                endFontEntry();
                m_fontEntry = parameter.value_or(0);
            }
        } else if (m_state.Destination == RichTextDestination::ColorTable) {
            const int value = std::clamp(parameter.value_or(0), 0, 255);
            if (word == "red")
                m_color = (m_color.value_or(0) & 0x00FFFF) | quint32(value) << 16;
            else if (word == "green")
                m_color = (m_color.value_or(0) & 0xFF00FF) | quint32(value) << 8;
            else if (word == "blue")
                m_color = (m_color.value_or(0) & 0xFFFF00) | quint32(value);
        } else if (word == "ansicpg") {
            m_codePage = parameter.value_or(1252);
        } else if (word == "par" || word == "sect" || word == "page") {
            paragraph();
        } else if (word == "line") {
            text(QString(QChar(0x2028)));
        } else if (word == "tab") {
            text(QStringLiteral("\t"));
        } else if (word == "emdash" || word == "endash" || word == "bullet" || word == "lquote" || word == "rquote"
                   || word == "ldblquote" || word == "rdblquote") {
            static const std::map<QByteArray, char16_t> letters{
                {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},   {"lquote", 0x2018},
                {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
            text(QString(QChar(letters.at(word))));
        } else if (word == "plain") {
            format = TRichTextFormat{};
        } else if (word == "f") {
            const auto font = m_fonts.find(parameter.value_or(0));
            format.FontName = font == m_fonts.end() ? QString() : font->second;
        } else if (word == "fs") {
            const int halfPoints = parameter.value_or(24);
            format.HalfPoints = halfPoints <= 0 ? 0 : std::min(halfPoints, RichTextMaxHalfPoints);
        } else if (word == "b") {
            format.Bold = on;
        } else if (word == "i") {
            format.Italic = on;
        } else if (RichTextIsUnderlineWord(word)) {
            format.Underline = on;
        } else if (word == "ulnone") {
            format.Underline = false;
        } else if (word == "cf") {
            const int index = parameter.value_or(0);
            format.Color = index > 0 && index < int(m_colors.size()) ? m_colors[size_t(index)] : std::nullopt;
        }
    }

    // True when the character is one of those a \uN stands for in the stream's code page.
    bool skipOne()
    {
        if (m_skip <= 0)
            return false;
        --m_skip;
        return true;
    }

    void text(const QString &input)
    {
        const QString letters = RichTextWithoutControls(input);
        if (letters.isEmpty())
            return;
        switch (m_state.Destination) {
        case RichTextDestination::Text: {
            std::vector<TRichTextRun> &runs = m_document.Paragraphs.back().Runs;
            if (!runs.empty() && runs.back().Format == m_state.Format)
                runs.back().Text += letters;
            else
                runs.push_back({letters, m_state.Format});
            break;
        }
        case RichTextDestination::FontTable:
            // A font name is one line: a tab or line break in a damaged table is left out.
            for (const QChar letter : letters) {
                if (letter == u';')
                    endFontEntry();
                else if (m_fontEntry && letter != u'\t' && letter != QChar(0x2028))
                    m_fontName += letter;
            }
            break;
        case RichTextDestination::ColorTable:
            if (letters.contains(u';')) {
                m_colors.push_back(m_color);
                m_color = {};
            }
            break;
        case RichTextDestination::Skip:
            break;
        }
    }

    void paragraph()
    {
        if (m_state.Destination == RichTextDestination::Text)
            m_document.Paragraphs.emplace_back();
    }

    void endFontEntry()
    {
        if (m_fontEntry && !m_fonts.contains(*m_fontEntry))
            m_fonts[*m_fontEntry] = m_fontName.trimmed();
        m_fontEntry.reset();
        m_fontName.clear();
    }

    // The bytes of \'hh and of letters above ASCII, read in the stream's code page.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QByteArray bytes = std::exchange(m_bytes, {});
        QString letters;
        if (m_codePage == 65001) {
            letters = QString::fromUtf8(bytes);
        } else if (m_codePage != 1252) {
            QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(m_codePage)).constData());
            if (!decoder.isValid())
                decoder = QStringDecoder(QByteArray("cp" + QByteArray::number(m_codePage)).constData());
            if (decoder.isValid())
                letters = decoder(bytes);
        }
        if (letters.isEmpty())
            letters = DecodeWindows1252(bytes);
        text(letters);
    }

    // Text after the document's group (a plain note added to the stream) is kept as paragraphs.
    void appendTrailingPlainText()
    {
        if (m_pos >= m_in.size())
            return;
        const QString rest = DecodeTextFileBytes(m_in.mid(m_pos));
        if (rest.trimmed().isEmpty())
            return;
        for (const QString &read : SplitTextLines(rest.trimmed())) {
            const QString line = RichTextWithoutControls(read);
            m_document.Paragraphs.push_back(
                TRichTextParagraph{line.isEmpty() ? std::vector<TRichTextRun>{} : std::vector{TRichTextRun{line, {}}}});
        }
    }

    const QByteArray &m_in;
    qsizetype m_pos = 0;
    int m_depth = 0;
    int m_overflow = 0;
    int m_skip = 0;
    int m_codePage = 1252;
    RichTextGroupState m_state;
    std::vector<RichTextGroupState> m_stack;
    QByteArray m_bytes;
    std::map<int, QString> m_fonts;
    std::optional<int> m_fontEntry;
    QString m_fontName;
    std::vector<std::optional<quint32>> m_colors;
    std::optional<quint32> m_color;
    TRichText m_document;
};

TRichText RichTextOfPlainText(const QByteArray &stream)
{
    TRichText document;
    document.Paragraphs.clear();
    for (const QString &read : SplitTextLines(DecodeTextFileBytes(stream))) {
        const QString line = RichTextWithoutControls(read);
        TRichTextParagraph paragraph;
        if (!line.isEmpty())
            paragraph.Runs.push_back({line, {}});
        document.Paragraphs.push_back(std::move(paragraph));
    }
    if (document.Paragraphs.empty())
        document.Paragraphs.emplace_back();
    return document;
}

} // namespace

TRichText ReadRichText(const QByteArray &stream)
{
    if (!stream.startsWith("{\\rtf"))
        return RichTextOfPlainText(stream);
    return RichTextReader(stream).Read();
}
