#pragma once

#include <QString>
#include <QStringList>
#include <pugixml.hpp>
#include <string_view>

// Builders of the single lines of the program's hand-written XML files. None adds a line break;
// the lines are collected in a QStringList and saved with SaveTextLines (text_file.h).
//
// Values are escaped: every "&", "<", ">" and '"' becomes an entity, also where the value holds
// what looks like one, so that "&amp;" typed by a user reads back as typed. The readers (pugixml)
// decode the entities again.

// The first line of every XML file the program writes.
QString XMLDeclaration();
// n blanks (empty for 0 or less).
QString XMLIndent(int n);
// "<tag>"
QString XMLStartTag(const QString &tag);
// "</tag>"
QString XMLEndTag(const QString &tag);
// "<tag>value</tag>" with the value escaped.
QString XMLElement(const QString &tag, const QString &value);
// XMLElement("FileVersion", value).
QString FileVersionElement(const QString &value);
// "<tag " : the attributes follow.
QString XMLTagOpen(const QString &tag);
// name="value" followed by a blank. Besides the escaping above, line breaks and tabs in the value
// are written as character references, so the reader gets them back instead of blanks.
QString XMLAttribute(const QString &name, const QString &value);
// ">"
QString XMLTagClose();
// "/>"
QString XMLEmptyTagClose();
// The value with every "&", "<", ">" and '"' escaped (see above).
QString EscapeAmpersands(const QString &text);

// Appends indent + "<tag>", one indent+2 + "<itemTag>item</itemTag>" line per string, and
// indent + "</tag>".
void XMLStringListElement(QStringList &lines, const QStringList &strings, const QString &tag, int indent,
                          const QString &itemTag);
// The reading counterpart: when strings is given, empties it and adds the text of every child
// element of node in document order. Without a list it does nothing.
void XMLChildTexts(const pugi::xml_node &node, QStringList *strings);
