#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>
#include <cstring>
#include <pugixml.hpp>
#include <utility>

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
    // Parses m_text in place.
    bool parseText();

    // The text the document was parsed in (its names and values point into it): it outlives the
    // document.
    QByteArray m_text;
    pugi::xml_document m_document;
    QString m_error;
};

// True when a node's or attribute's name is the wanted one. Most names passed over differ in the
// first letter, which is looked at before the rest.
inline bool XmlNameEquals(const char *name, const char *wanted)
{
    return name[0] == wanted[0] && std::strcmp(name, wanted) == 0;
}

// The same for a name known as the code is built ("Weight"): compared letter by letter in place,
// up to the first that differs (the end of a shorter name among them), without a library call.
template <std::size_t Size>
inline bool XmlNameIs(const char *name, const char (&wanted)[Size])
{
    for (std::size_t at = 0; at < Size; ++at)
        if (name[at] != wanted[at])
            return false;
    return true;
}

// The children of one node by name, for a reader that looks up many children of one node (a horse,
// its animal data): each lookup finds what node.child(name) finds, the first child of the name,
// without comparing the name with every child before it by a library call.
class XmlChildren
{
public:
    explicit XmlChildren(const pugi::xml_node &node);
    pugi::xml_node child(const char *name) const;

private:
    QVarLengthArray<std::pair<const char *, pugi::xml_node>, 40> m_children;
};

// The text of the node (its first text child), empty for a missing node.
QString XmlText(const pugi::xml_node &node);
// The text of the named child element, empty when there is none.
QString XmlChildText(const pugi::xml_node &node, const char *name);
// The value of the named attribute, empty when there is none.
QString XmlAttributeText(const pugi::xml_node &node, const char *name);
// True when the node is an element (not text, a comment or a declaration).
inline bool XmlIsElement(const pugi::xml_node &node)
{
    return node.type() == pugi::node_element;
}
// True when the node has a child element with this name.
bool XmlHasChild(const pugi::xml_node &node, const char *name);
