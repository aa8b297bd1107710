#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// Reads a large UTF-8 XML document one child element of the document element at a time, so that
// only one child is ever held as a DOM: the scanner finds where each child element begins and ends
// and parses just that part (in place, in the given text). Together the parts are checked as
// strictly as a parse of the whole document: a document that is cut short, has a damaged element
// or closes its document element with another name fails.
//
// Documents in another encoding than UTF-8, or with a document type declaration, are not scanned
// (canScan() is false); read those with XmlDocument.
class XmlChildElementScanner
{
public:
    // The scanner reads and modifies text, which must outlive it.
    explicit XmlChildElementScanner(QByteArray &text);

    // False for a byte-order mark or declared encoding other than UTF-8.
    bool canScan() const { return m_canScan; }
    // Reads up to the start tag of the document element; false (with error()) when there is none.
    bool readRoot();
    QByteArray rootName() const { return m_rootName; }
    // The next child element of the document element, parsed; false at the end of the document
    // element and on an error (error() then says what and where). The element stays valid until
    // the next call.
    bool nextChild(pugi::xml_node &element);
    // Empty while all went well.
    QString error() const { return m_error; }

private:
    enum class Markup { StartTag, EmptyTag, EndTag, CData, Other };

    bool fail(const QString &message, qsizetype at);
    void skipBlanks();
    // Reads the markup that begins at m_pos ("<"); false at a damaged or unfinished one.
    bool readMarkup(Markup &kind, QByteArray &name);
    bool skipPast(const char *terminator);
    // Reads text and markup up to the end of the document; false on anything but blanks, comments
    // and processing instructions.
    bool readEpilogue();

    QByteArray &m_text;
    char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_canScan = true;
    bool m_rootEmpty = false;
    bool m_done = false;
    QByteArray m_rootName;
    QString m_error;
    pugi::xml_document m_child;
};
