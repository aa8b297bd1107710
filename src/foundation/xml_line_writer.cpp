#include "foundation/xml_line_writer.h"

#include "foundation/date_text.h"
#include "foundation/number_text.h"

#include <QLocale>
#include <charconv>
#include <cstring>
#include <string>

namespace {
char16_t codeUnit(QChar c)
{
    return c.unicode();
}

char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

// The entity of an ASCII character that is escaped, or empty.
std::string_view entityOf(char16_t c, bool attribute)
{
    switch (c) {
    case u'&':
        return "&amp;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'"':
        return "&quot;";
    case u'\r':
        return attribute ? "&#13;" : std::string_view();
    case u'\n':
        return attribute ? "&#10;" : std::string_view();
    case u'\t':
        return attribute ? "&#9;" : std::string_view();
    default:
        return {};
    }
}

void appendRun(std::string &bytes, QStringView text, qsizetype start, qsizetype length)
{
    const QStringView run = text.sliced(start, length);
    // ASCII alone (the common case) needs no encoder.
    bool ascii = true;
    for (const QChar c : run)
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii) {
        const QByteArray utf8 = run.toUtf8();
        bytes.append(utf8.constData(), size_t(utf8.size()));
        return;
    }
    const size_t at = bytes.size();
    bytes.resize(at + size_t(length));
    char *out = bytes.data() + at;
    for (const QChar c : run)
        *out++ = char(c.unicode());
}

void appendRun(std::string &bytes, std::string_view text, qsizetype start, qsizetype length)
{
    bytes.append(text.data() + start, size_t(length));
}

// Appends the text escaped; characters beyond ASCII are copied in runs (UTF-16 runs encoded as
// UTF-8 whole, so surrogate pairs stay together).
template <typename View>
void appendEscaped(std::string &bytes, View text, bool attribute)
{
    const qsizetype size = qsizetype(text.size());
    qsizetype plainStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > plainStart)
            appendRun(bytes, text, plainStart, end - plainStart);
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = codeUnit(text[i]);
        if (c >= 0x80)
            continue;
        const std::string_view entity = entityOf(c, attribute);
        if (entity.empty())
            continue;
        flush(i);
        bytes += entity;
        plainStart = i + 1;
    }
    flush(size);
}
} // namespace

XmlLineWriter::XmlLineWriter() : m_decimalSeparator(QLocale().decimalPoint().toUtf8().toStdString()) {}

XmlLineWriter::XmlLineWriter(QStringList &lines) : XmlLineWriter()
{
    m_lines = &lines;
}

void XmlLineWriter::Reserve(size_t size)
{
    m_bytes.reserve(size);
}

void XmlLineWriter::ByteOrderMark()
{
    m_bytes += "\xEF\xBB\xBF";
}

void XmlLineWriter::indent(int count)
{
    if (count > 0)
        m_bytes.append(size_t(count), ' ');
}

void XmlLineWriter::endLine()
{
    if (m_lines) {
        m_lines->append(QString::fromUtf8(m_bytes.data(), qsizetype(m_bytes.size())));
        m_bytes.clear();
    } else {
        m_bytes += "\r\n";
    }
}

void XmlLineWriter::escaped(QStringView value, bool attribute)
{
    appendEscaped(m_bytes, value, attribute);
}

void XmlLineWriter::escaped(std::string_view value, bool attribute)
{
    appendEscaped(m_bytes, value, attribute);
}

std::string XmlLineWriter::fixed(double value, int precision, int digits) const
{
    std::string text = FloatToXMLAscii(value, precision, digits);
    const auto point = text.find('.');
    if (point != std::string::npos && m_decimalSeparator != ".")
        text.replace(point, 1, m_decimalSeparator);
    return text;
}

void XmlLineWriter::StartTag(int indent, std::string_view tag)
{
    this->indent(indent);
    m_bytes += '<';
    m_bytes += tag;
    m_bytes += '>';
    endLine();
}

void XmlLineWriter::EndTag(int indent, std::string_view tag)
{
    this->indent(indent);
    m_bytes += "</";
    m_bytes += tag;
    m_bytes += '>';
    endLine();
}

namespace {
// Most values are ASCII without a character to escape: their lines are put in one step.
template <typename View>
bool isPlainElementText(View text)
{
    for (const auto c : text) {
        const char16_t unit = codeUnit(c);
        if (unit >= 0x80 || unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"')
            return false;
    }
    return true;
}

void put(char *&out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    out += text.size();
}

void put(char *&out, QStringView text)
{
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

// indent + "<tag>" + value + "</tag>" + CR LF, the value plain.
template <typename View>
void appendPlainElementLine(std::string &bytes, int indent, std::string_view tag, View value)
{
    const size_t blanks = indent > 0 ? size_t(indent) : 0;
    const size_t at = bytes.size();
    bytes.resize(at + blanks + 2 * tag.size() + 5 + size_t(value.size()) + 2);
    char *out = bytes.data() + at;
    std::memset(out, ' ', blanks);
    out += blanks;
    *out++ = '<';
    put(out, tag);
    *out++ = '>';
    put(out, value);
    *out++ = '<';
    *out++ = '/';
    put(out, tag);
    *out++ = '>';
    *out++ = '\r';
    *out++ = '\n';
}

void openElement(std::string &bytes, std::string_view tag)
{
    bytes += '<';
    bytes += tag;
    bytes += '>';
}

void closeElement(std::string &bytes, std::string_view tag)
{
    bytes += "</";
    bytes += tag;
    bytes += '>';
}
} // namespace

template <typename View>
void XmlLineWriter::element(int indent, std::string_view tag, View value)
{
    if (!m_lines && isPlainElementText(value)) {
        appendPlainElementLine(m_bytes, indent, tag, value);
        return;
    }
    this->indent(indent);
    openElement(m_bytes, tag);
    escaped(value, false);
    closeElement(m_bytes, tag);
    endLine();
}

void XmlLineWriter::Element(int indent, std::string_view tag, QStringView value)
{
    element(indent, tag, value);
}

void XmlLineWriter::Element(int indent, std::string_view tag, std::string_view value)
{
    element(indent, tag, value);
}

void XmlLineWriter::NumberElement(int indent, std::string_view tag, int value)
{
    char text[16];
    const auto written = std::to_chars(text, text + sizeof text, value);
    Element(indent, tag, std::string_view(text, size_t(written.ptr - text)));
}

void XmlLineWriter::FixedElement(int indent, std::string_view tag, double value, int precision, int digits)
{
    Element(indent, tag, std::string_view(fixed(value, precision, digits)));
}

void XmlLineWriter::DateElement(int indent, std::string_view tag, TDateTime date)
{
    Element(indent, tag, std::string_view(DateToDDMMYYYYAscii(date)));
}

void XmlLineWriter::StringListElement(int indent, std::string_view tag, const QStringList &strings,
                                      std::string_view itemTag)
{
    StartTag(indent, tag);
    for (const QString &item : strings)
        Element(indent + 2, itemTag, QStringView(item));
    EndTag(indent, tag);
}

void XmlLineWriter::BlankLine(int indent)
{
    this->indent(indent);
    endLine();
}

void XmlLineWriter::Line(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    m_bytes.append(utf8.constData(), size_t(utf8.size()));
    endLine();
}

void XmlLineWriter::Lines(const QStringList &lines)
{
    for (const QString &line : lines)
        Line(line);
}

void XmlLineWriter::AppendBytes(std::string_view bytes)
{
    m_bytes += bytes;
}

void XmlLineWriter::OpenTag(int indent, std::string_view tag)
{
    this->indent(indent);
    m_bytes += '<';
    m_bytes += tag;
    m_bytes += ' ';
}

template <typename View>
void XmlLineWriter::attribute(std::string_view name, View value)
{
    m_bytes += name;
    m_bytes += "=\"";
    escaped(value, true);
    m_bytes += "\" ";
}

void XmlLineWriter::Attribute(std::string_view name, QStringView value)
{
    attribute(name, value);
}

void XmlLineWriter::Attribute(std::string_view name, std::string_view value)
{
    attribute(name, value);
}

void XmlLineWriter::CloseEmptyTag()
{
    m_bytes += "/>";
    endLine();
}
