/*
 * Converts the program's rich text to a QTextDocument and back. Writing inserts run after run
 * through one cursor, each with a character format built from the run; reading walks the blocks
 * and their fragments and reduces each fragment's format to the kept attributes. The two format
 * helpers mirror each other, so an attribute handled in only one of them is lost on a round trip.
 */
#include "presentation/rich_text_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {

QTextCharFormat CharFormatOfRichText(const TRichTextFormat &format)
{
    QTextCharFormat charFormat;
    if (!format.FontName.isEmpty())
        charFormat.setFontFamilies(QStringList{format.FontName});
    // Sizes are held in half points: 25 gives 12.5 pt, while 0 or less sets no size.
    if (format.HalfPoints > 0)
        charFormat.setFontPointSize(format.HalfPoints / 2.0);
    if (format.Bold)
        charFormat.setFontWeight(QFont::Bold);
    if (format.Italic)
        charFormat.setFontItalic(true);
    if (format.Underline)
        charFormat.setFontUnderline(true);
    // The test is for a colour being present, not for its value, so black (0x000000) is applied
    // too.
    if (format.Color)
        charFormat.setForeground(QColor(QRgb(0xFF000000u | *format.Color)));
    return charFormat;
}

TRichTextFormat RichTextFormatOfChars(const QTextCharFormat &charFormat)
{
    TRichTextFormat format;
    // Only the first family of a list is kept; the single-family property is the fallback for
    // formats without a list.
    if (charFormat.hasProperty(QTextFormat::FontFamilies))
        format.FontName = charFormat.fontFamilies().toStringList().value(0);
    else if (charFormat.hasProperty(QTextFormat::FontFamily))
        format.FontName = charFormat.stringProperty(QTextFormat::FontFamily);
    // Rounds to the nearest half point: 12.3 pt gives 24.6, hence 25, and is written back as 12.5
    // pt.
    if (charFormat.hasProperty(QTextFormat::FontPointSize) && charFormat.fontPointSize() > 0)
        format.HalfPoints = int(std::lround(charFormat.fontPointSize() * 2));
    format.Bold = charFormat.fontWeight() >= QFont::DemiBold;
    format.Italic = charFormat.fontItalic();
    format.Underline = charFormat.fontUnderline();
    // A brush of style NoBrush still reports a colour, which would otherwise be stored as if it
    // had been set.
    if (charFormat.hasProperty(QTextFormat::ForegroundBrush) && charFormat.foreground().style() != Qt::NoBrush)
        format.Color = quint32(charFormat.foreground().color().rgb() & 0xFFFFFFu);
    return format;
}

} // namespace

void SetRichTextDocument(QTextDocument &document, const TRichText &text)
{
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const TRichTextParagraph &paragraph : text.Paragraphs) {
        // A cleared document still has one empty block, which the first paragraph fills. Three
        // paragraphs therefore need two new blocks; one more would leave a blank line at the top.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const TRichTextRun &run : paragraph.Runs)
            cursor.insertText(run.Text, CharFormatOfRichText(run.Format));
    }
}

TRichText RichTextOfDocument(const QTextDocument &document)
{
    TRichText text;
    text.Paragraphs.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        TRichTextParagraph paragraph;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            QString letters = piece.text();
            letters.remove(QChar::ObjectReplacementCharacter);
            // A fragment that held nothing but an embedded object is empty by now and must not
            // become an empty run.
            if (letters.isEmpty())
                continue;
            const TRichTextFormat format = RichTextFormatOfChars(piece.charFormat());
            // Fragments can differ in attributes that are not kept, so neighbours with equal
            // reduced formats are joined into one run.
            if (!paragraph.Runs.empty() && paragraph.Runs.back().Format == format)
                paragraph.Runs.back().Text += letters;
            else
                paragraph.Runs.push_back({letters, format});
        }
        text.Paragraphs.push_back(std::move(paragraph));
    }
    // Callers get at least one paragraph, even if no block was found.
    if (text.Paragraphs.empty())
        text.Paragraphs.emplace_back();
    return text;
}
