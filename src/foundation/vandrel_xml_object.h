#pragma once

#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"

#include <QString>
#include <pugixml.hpp>
#include <stdexcept>

// The program's own exception: raised by the model documents' field readers on a value that cannot
// be read, and caught where the document is loaded.
class EVandrelException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A model object that writes its fields as child elements of a node and reads them back.
class TVandrelXMLObject
{
public:
    TVandrelXMLObject() = default;
    TVandrelXMLObject(const TVandrelXMLObject &) = default;
    TVandrelXMLObject &operator=(const TVandrelXMLObject &) = default;
    virtual ~TVandrelXMLObject() = default;

    virtual void ToXMLNode(pugi::xml_node node) const = 0;
    // Reads the fields; DataVersion is the version of the document being read. May throw
    // EVandrelException on a value that cannot be read.
    virtual void FromXMLNode(const pugi::xml_node &node, int DataVersion) = 0;
    virtual QString GetDescription() const { return QStringLiteral("No Description"); }

    // Copies another object of the same kind through a scratch document.
    void Assign(const TVandrelXMLObject &other);
};

// Empties the document and gives it the document element Vandrel, which it returns.
pugi::xml_node NewVandrelXMLDocument(pugi::xml_document &document);

// The XML text of a document (without declaration): with formatted, one element a line and nested
// elements indented by two blanks; otherwise on one line.
QString XmlDocumentText(const pugi::xml_document &document, bool formatted);

// Field elements of model objects. Integers and enumeration positions are decimal numbers.
void AddXmlChildText(pugi::xml_node parent, const char *name, const QString &text);
void AddXmlChildInteger(pugi::xml_node parent, const char *name, int value);
// The whole number in the named child; throws EVandrelException when it is missing or not a number.
int XmlChildInteger(const pugi::xml_node &node, const char *name);
// The enumeration value at the position in the named child; throws EVandrelException when the
// child is missing, holds no whole number or a position outside 0 to last.
template <typename T>
T XmlChildEnum(const pugi::xml_node &node, const char *name, T last)
{
    const int position = XmlChildInteger(node, name);
    if (position < 0 || position > static_cast<int>(last))
        throw EVandrelException(TranslateKey("XmlChildPositionOutsideRangeTxt")
                                    .arg(QString::fromUtf8(name), QString::number(position),
                                         QString::number(static_cast<int>(last)))
                                    .toStdString());
    return static_cast<T>(position);
}
// Decimals in fixed-point notation through FloatToXMLText (the locale's separator).
void AddXmlChildFloat(pugi::xml_node parent, const char *name, double value, int precision, int digits);
// The decimal number in the named child, read as XMLTextToFloat reads it ("," or "."); throws
// EVandrelException when the child is missing, empty or holds no number.
double XmlChildFloat(const pugi::xml_node &node, const char *name);
