#pragma once

#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// Writes the program's hand-written XML lines straight into UTF-8, for the writers of large files
// (the user's stables): no QString is made per line. The lines come out as the builders of
// xml_text.h make them: indented by blanks, values escaped the same way (every "&", "<", ">" and
// '"' becomes an entity; in attributes line breaks and tabs become character references too),
// numbers with the locale's decimal separator.
//
// A writer either collects the bytes of a whole file, each line ended by CR LF, or hands every
// finished line to a string list, for the callers that work with lines.
class XmlLineWriter
{
public:
    XmlLineWriter();
    explicit XmlLineWriter(QStringList &lines);
    XmlLineWriter(const XmlLineWriter &) = delete;
    XmlLineWriter &operator=(const XmlLineWriter &) = delete;

    // The UTF-8 byte-order mark (at the start of a file).
    void ByteOrderMark();
    // indent + "<tag>"
    void StartTag(int indent, std::string_view tag);
    // indent + "</tag>"
    void EndTag(int indent, std::string_view tag);
    // indent + "<tag>value</tag>", the value escaped; the second form takes UTF-8.
    void Element(int indent, std::string_view tag, QStringView value);
    void Element(int indent, std::string_view tag, std::string_view value);
    // An element holding a whole number, a fixed-point number (FloatToXMLText) or a date
    // ("dd/mm/yyyy").
    void NumberElement(int indent, std::string_view tag, int value);
    void FixedElement(int indent, std::string_view tag, double value, int precision, int digits);
    void DateElement(int indent, std::string_view tag, TDateTime date);
    // indent + "<tag>", one indent+2 + "<itemTag>item</itemTag>" line per string, indent + "</tag>".
    void StringListElement(int indent, std::string_view tag, const QStringList &strings, std::string_view itemTag);
    // A line of indent blanks.
    void BlankLine(int indent);
    // A line as it stands (already XML), and such lines one by one.
    void Line(QStringView text);
    void Lines(const QStringList &lines);
    // Whole lines another writer made in the bytes form, as they stand (this writer collects bytes
    // too).
    void AppendBytes(std::string_view bytes);

    // indent + "<tag ", then name="value" followed by a blank per attribute, then "/>".
    void OpenTag(int indent, std::string_view tag);
    void Attribute(std::string_view name, QStringView value);
    void Attribute(std::string_view name, std::string_view value);
    void CloseEmptyTag();

    // Room for this many bytes (the size of the file when it was last written, say).
    void Reserve(size_t size);
    // Whether the writer hands its lines to a string list rather than collecting bytes.
    bool WritesLines() const { return m_lines != nullptr; }
    // The bytes written (nothing in the string-list form).
    const std::string &Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    void indent(int count);
    void endLine();
    template <typename View>
    void element(int indent, std::string_view tag, View value);
    template <typename View>
    void attribute(std::string_view name, View value);
    void escaped(QStringView value, bool attribute);
    void escaped(std::string_view value, bool attribute);
    // FloatToXMLText's text in UTF-8.
    std::string fixed(double value, int precision, int digits) const;

    std::string m_bytes;
    QStringList *m_lines = nullptr;
    // The locale's decimal separator, as FloatToFixedText writes it, in UTF-8.
    std::string m_decimalSeparator;
};
