#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <pugixml.hpp>

// Reads a large UTF-8 XML document one child element of the document element at a time, so that
// only one child is ever held as a DOM: the scanner finds where each child element begins and ends
// and parses just that part, in place (the text is changed where it was parsed).
//
// Two ways to find the end of a child:
// - Careful: every tag, comment, CDATA section and quoted value on the way is read.
// - Quick: the first end tag of the child's name is taken for its end. When that is not the end
//   (an end tag inside a comment, a CDATA section, a quoted value or a nested element of the same
//   name), the part does not parse and the scan fails, although the document may be sound: read it
//   again carefully from a fresh copy of the text before reporting the failure. Together the parts are checked as
// strictly as a parse of the whole document: a document that is cut short, has a damaged element
// or closes its document element with another name fails, and what comes before the first child
// (declaration, comments, processing instructions, document type, the document element's start
// tag), the processing instructions between the children and what follows the document element
// are checked by the parser itself.
//
// A document type declaration is stepped over unread: entities it declares are never expanded
// (a reference to one stays in the text as it stands). Documents in another encoding than UTF-8
// are not scanned (canScan() is false); read those with XmlDocument.
//
// The text may also come in pieces, so that a large file is scanned through one small block: a
// call that reaches the end of the text given so far before it can tell what it finds returns
// false with needsMore(), having taken nothing. The caller then puts the document from keepFrom()
// on, with more after it, into the text, says so with continueWith() and makes the same call again.
// Offsets (the parts, the errors) count from the start of the document in both ways, and the
// parts and errors are the same as those found in the whole text.
class XmlChildElementScanner
{
public:
    enum class Mode { Careful, Quick };
    enum class Feed { Whole, InPieces };

    // The scanner reads and changes text, which must outlive it. Fed in pieces, the text holds the
    // first piece of the document.
    explicit XmlChildElementScanner(QByteArray &text, Mode mode = Mode::Careful, Feed feed = Feed::Whole);

    Mode mode() const { return m_mode; }

    // False for a byte-order mark or declared encoding other than UTF-8. Fed in pieces, known once
    // readRoot has been called (and then fails for such a document).
    bool canScan() const { return m_canScan; }
    // True when the last call stopped at the end of the text given so far.
    bool needsMore() const { return m_needsMore; }
    // Where in the document the text must begin when the call is made again.
    qsizetype keepFrom() const { return m_base + m_pos; }
    // The text now holds the document from offset from (at most keepFrom()) on; last when it holds
    // the rest of the document to its end.
    void continueWith(qsizetype from, bool last);
    // Reads up to the start tag of the document element; false (with error()) when there is none.
    bool readRoot();
    QByteArray rootName() const { return m_rootName; }
    // The next child element of the document element, parsed; false at the end of the document
    // element and on an error (error() then says what and where). The element stays valid until
    // the next call.
    bool nextChild(pugi::xml_node &element);
    // Where the next child element lies in the document, [start, end), found as nextChild finds it but
    // not parsed, so that the parts can be parsed elsewhere (nextChild checks each part by parsing
    // it: whoever parses the parts must, and in the quick mode a part that does not parse does not
    // tell that the document is damaged).
    bool nextChildPart(qsizetype &start, qsizetype &end);
    // Empty while all went well.
    QString error() const { return m_error; }

private:
    enum class Markup { StartTag, EmptyTag, EndTag, CData, Instruction, Other };

    bool fail(const QString &message, qsizetype at);
    // Marks where the call begins, to which it goes back when it needs more text.
    void beginCall();
    // Goes back to where the call began and asks for more text; false.
    bool needMore();
    // The end of the text was reached where more must follow: in the last piece the document is
    // cut short (the error says so at offset at), else more text is needed.
    bool endReached(qsizetype at);
    // Whether fewer than count bytes are left in a piece that is not the last.
    bool shortOfLookahead(qsizetype count) const { return !m_last && m_size - m_pos < count; }
    // Finds out from the start of the document whether it is UTF-8; false when it needs more text.
    bool knowsEncoding();
    void skipBlanks();
    // Reads the markup that begins at m_pos ("<"); false at a damaged or unfinished one.
    bool readMarkup(Markup &kind, QByteArrayView &name);
    // Moves to the next "<"; false at the end of the text.
    bool findTagStart();
    bool skipPast(const char *terminator);
    // Steps over the document type declaration that begins at m_pos.
    bool skipDocumentType();
    // Checks the text from the start up to the document element's start tag, just read.
    bool checkPrologAndRootTag();
    // Checks the processing instruction from start, just read, as the parser would.
    bool checkInstruction(qsizetype start);
    // Reads text and markup up to the end of the document; false on anything but blanks, comments
    // and processing instructions.
    bool readEpilogue();
    // Where an element whose start tag was just read most likely ends: after the first end tag of
    // its name; -1 when there is none.
    qsizetype likelyElementEnd(QByteArrayView name) const;
    // Reads markup up to the end tag of the element whose start tag was just read.
    bool skipElementContent();
    // Fails at a null character in text[from, m_pos), which a parse of the whole document refuses.
    bool refuseNullCharacter(qsizetype from);
    // Parses text[start, end) in place as the current child element.
    bool parseChild(qsizetype start, qsizetype end, pugi::xml_parse_result &result);
    // Where the next child lies in the text, [start, end).
    bool findChildPart(qsizetype &start, qsizetype &end);
    // Where an element whose start tag was just read most likely ends, as likelyElementEnd finds
    // it; -1 when the text given so far does not tell, and then resumeFrom is where the search must
    // go on in more text.
    qsizetype likelyElementEnd(QByteArrayView name, qsizetype &resumeFrom) const;
    // The quick mode's part of a child whose end lies beyond the text given so far: the search for
    // its end goes on in the next piece, so that the text need not hold the whole child.
    bool awaitChildEnd(qsizetype start, QByteArrayView name);
    bool finishPendingChild(qsizetype &start, qsizetype &end);
    // Notes the first null character in text[from, to) of the pending child.
    void notePendingNull(qsizetype from, qsizetype to);

    QByteArray &m_text;
    char *m_data;
    Mode m_mode;
    qsizetype m_size;
    qsizetype m_pos = 0;
    qsizetype m_base = 0;        // where in the document the text begins
    qsizetype m_callStart = 0;   // in the text
    qsizetype m_prologStart = 0; // in the document, after a byte-order mark
    bool m_last = true;          // the text runs to the end of the document
    bool m_needsMore = false;
    bool m_encodingKnown = false;
    bool m_canScan = true;
    bool m_rootEmpty = false;
    bool m_done = false;
    bool m_findingPart = false; // the call finds a part, which need not lie in the text whole
    struct PendingChild
    {
        qsizetype start = -1; // in the document; -1 while no child is pending
        QByteArray name;
        qsizetype firstNull = -1; // in the document
    } m_pending;
    QByteArray m_rootName;
    QString m_error;
    pugi::xml_document m_child;
};
