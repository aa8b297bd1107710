#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// Every reader of the program's XML files loads them through this helper: the file is parsed at
// once (UTF-8, with or without byte-order mark), the document element is checked by name, and
// element texts and attributes come back as QString.
class XmlDocument
{
public:
    // False when the file is missing or does not parse; errorMessage() then says why.
    bool loadFile(const QString &path);
    bool loadText(const QByteArray &text);

    QString errorMessage() const { return m_error; }

    // The document element (an empty node when nothing was loaded).
    pugi::xml_node documentElement() const { return m_document.document_element(); }
    // True when the document element carries exactly this name.
    bool hasDocumentElement(const char *name) const;

private:
    pugi::xml_document m_document;
    QString m_error;
};

// The text of the node (its first text child), empty for a missing node.
QString XmlText(const pugi::xml_node &node);
// The text of the named child element, empty when there is none.
QString XmlChildText(const pugi::xml_node &node, const char *name);
// The value of the named attribute, empty when there is none.
QString XmlAttributeText(const pugi::xml_node &node, const char *name);
// True when the node has a child element with this name.
bool XmlHasChild(const pugi::xml_node &node, const char *name);
