#pragma once

#include "horses/rich_text.h"

class QTextDocument;

// Puts the rich text into the document in place of its content. An attribute the text does not
// set is left to the document's and the editor's defaults.
void SetRichTextDocument(QTextDocument &document, const TRichText &text);
// The rich text of the document: its paragraphs, and per fragment the attributes the diary keeps
// (pictures and other embedded objects are left out).
TRichText RichTextOfDocument(const QTextDocument &document);
