#pragma once

#include <QString>

// The text with "&" and the Nordic letters Ä Å Æ Ö Ø ä å æ ô ö ø written as HTML entities.
QString NordicLettersToHTML(const QString &text);

// The fragment in the clipboard's "HTML Format" layout: an 81-byte header (version, no HTML
// offsets, the fragment's start and end as byte offsets in the UTF-8 text) followed by the
// fragment and CR LF.
QString HTMLClipboardText(const QString &fragment);

// Places the HTML fragment on the clipboard together with a plain-text form of it: plainText, or
// the text of the HTML when plainText is empty. False when there is no clipboard.
bool SetClipboardHTML(const QString &fragment, const QString &plainText);
// Replaces the clipboard's content with the HTML fragment (and its plain text).
bool CopyHTMLToClipboard(const QString &fragment);
