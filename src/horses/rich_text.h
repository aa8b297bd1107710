// The rich text of the diaries, kept as RTF, the form the diary streams have always held:
//   rich_text.cpp         the runs-and-paragraphs model and the writer
//   rich_text_reader.cpp  the reader

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The character attributes a diary keeps. An attribute that is not set takes the editor's own
// default when the text is shown.
struct TRichTextFormat
{
    QString FontName;   // empty: not set
    int HalfPoints = 0; // font size in half points; 0: not set
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<quint32> Color; // 0xRRGGBB; none: the automatic colour

    bool operator==(const TRichTextFormat &) const = default;
};

// A stretch of text in one format. The text holds no paragraph break; a line break within the
// paragraph is U+2028 and a tab is U+0009.
struct TRichTextRun
{
    QString Text;
    TRichTextFormat Format;

    bool operator==(const TRichTextRun &) const = default;
};

struct TRichTextParagraph
{
    std::vector<TRichTextRun> Runs;

    bool operator==(const TRichTextParagraph &) const = default;
    QString PlainText() const;
};

// A document: at least one paragraph.
struct TRichText
{
    std::vector<TRichTextParagraph> Paragraphs{TRichTextParagraph{}};

    bool operator==(const TRichText &) const = default;
    // The paragraphs' texts joined by line feeds.
    QString PlainText() const;
};

// The stream of the document: "{\rtf1\ansi\ansicpg1252\deff0", the font table (the fonts in the order
// they first appear; "Segoe UI" when no run names one), the colour table (likewise), then each
// paragraph followed by \par. A run states only the attributes that differ from the run before
// (after \plain when one goes back to not set). Letters outside ASCII are written as \'hh when
// Windows-1252 has them, otherwise as \uN?. The same document always gives the same bytes, so the
// stream's size changes only with its content.
QByteArray WriteRichText(const TRichText &document);

// Reads a stream: RTF as rich-edit controls write it (fonts, sizes, bold, italic, underline,
// colours, paragraphs, \uN with \ucN, \'hh in the code page of \ansicpg); ignorable groups
// ({\*...}), pictures, objects, style sheets, document information, headers and footers are
// skipped. A stream that does not begin with "{\rtf" is plain text, one paragraph a line. A
// stream cut short gives what was read up to its end; nothing in a stream makes the reader fail.
TRichText ReadRichText(const QByteArray &stream);
