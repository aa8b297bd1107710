#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// One nutrient value of a feed: the global nutrient name, the value (per kilogram of feed or of
// dry matter, as the feed's collection holds its values) and where the value comes from.
struct TNutrient
{
    QString Name;
    double Value = 0.0;
    TNutrientSource NutrientSource = TNutrientSource::nsAnalysed;

    TNutrient() = default;
    TNutrient(const QString &name, TNutrientSource source, double value)
        : Name(name), Value(value), NutrientSource(source)
    {
    }

    // <Nutrient Name="..." Value="12.500" Source="Analysed"/>: the value with 3 decimals in the
    // locale's notation, texts escaped.
    QString NutrientAsXML() const;
    // The list-item form: <Item> at indent, Name, Value (3 decimals) and NutrientSource (the
    // ordinal) at indent + 2, </Item>.
    void NutrientAsTVandrelXMLObjectXML(QStringList &lines, int indent) const;

    // The attributes of a Nutrient element, found in one pass; null where one is missing.
    struct XmlAttributes
    {
        const char *name = nullptr;
        const char *value = nullptr;
        const char *source = nullptr;
    };
    static XmlAttributes AttributesOf(const pugi::xml_node &node);

    // Reads a Nutrient element: Name, Value and Source (ignoring case; an unknown source is
    // nsAnalysed). Throws EConvertError when one of the three is missing, and when the value is no
    // number within OutsideRange::NutrientValue (the message names the nutrient).
    static TNutrient CreatefromXMLNode(const pugi::xml_node &node);
    static TNutrient CreatefromXMLNode(const XmlAttributes &attributes, const QString &name);
    // Updates this entry from a Nutrient element: the value is 0 unless the element has Value.
    // Throws EConvertError, leaving the entry as it was, when Name or Source is missing or the value
    // is refused as CreatefromXMLNode refuses it.
    void SetValuesFromXMLNode(const pugi::xml_node &node);
    void SetValuesFromXMLNode(const XmlAttributes &attributes, const QString &name);
};

// The nutrient name of UTF-8 text. The feeds of a file share a few dozen nutrient names: each is
// made a QString once, and the feeds share its text.
// interned (when given) tells whether the name is one of the shared ones: two shared names are
// equal exactly when their texts are the same object.
QString SharedNutrientName(const char *utf8, bool *interned = nullptr);
