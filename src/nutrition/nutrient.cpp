#include "nutrition/nutrient.h"

#include "foundation/convert_error.h"
#include "foundation/number_text.h"
#include "foundation/xml_text.h"

#include <QHash>
#include <cstring>
#include <strings.h>

namespace {
constexpr int ValuePrecision = 15;
constexpr int ValueDigits = 3;

QString valueText(double value)
{
    return FormatFloatPadded(value, ValuePrecision, ValueDigits).trimmed();
}

inline bool sameText(const char *left, const char *right)
{
    while (*left && *left == *right) {
        ++left;
        ++right;
    }
    return *left == *right;
}

const char *required(const char *value, const char *name)
{
    if (!value)
        throw EConvertError(QStringLiteral("Nutrient without the attribute %1").arg(QLatin1String(name)));
    return value;
}

TNutrientSource sourceOf(const char *text)
{
    for (std::size_t index = 0; index < NutrientSourceStoredNames.size(); ++index) {
        if (strcasecmp(text, NutrientSourceStoredNames[index]) == 0)
            return static_cast<TNutrientSource>(index);
    }
    return TNutrientSource::nsAnalysed;
}

double valueOf(const char *text)
{
    return Utf8TextToFloat(QByteArrayView(text));
}
} // namespace

QString SharedNutrientName(const char *utf8, bool *interned)
{
    static QHash<QByteArray, QString> names;
    constexpr qsizetype MaxNames = 4096;
    const QByteArray key = QByteArray::fromRawData(utf8, qsizetype(std::strlen(utf8)));
    const auto found = names.constFind(key);
    if (interned)
        *interned = true;
    if (found != names.constEnd())
        return found.value();
    QString name = QString::fromUtf8(key);
    if (names.size() < MaxNames)
        names.insert(QByteArray(key.constData(), key.size()), name);
    else if (interned)
        *interned = false;
    return name;
}

QString TNutrient::NutrientAsXML() const
{
    return QStringLiteral("<Nutrient Name=\"") + EscapeAmpersands(Name) + QStringLiteral("\" Value=\"") + valueText(Value)
        + QStringLiteral("\" Source=\"") + NutrientSourceName(NutrientSource) + QStringLiteral("\"/>");
}

void TNutrient::NutrientAsTVandrelXMLObjectXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Item"));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("Name"), Name);
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("Value"), valueText(Value));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("NutrientSource"), QString::number(int(NutrientSource)));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Item"));
}

TNutrient::XmlAttributes TNutrient::AttributesOf(const pugi::xml_node &node)
{
    XmlAttributes attributes;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char *name = attribute.name();
        const char **slot = nullptr;
        if (sameText(name, "Name"))
            slot = &attributes.name;
        else if (sameText(name, "Value"))
            slot = &attributes.value;
        else if (sameText(name, "Source"))
            slot = &attributes.source;
        if (slot && !*slot)
            *slot = attribute.value();
    }
    return attributes;
}

TNutrient TNutrient::CreatefromXMLNode(const pugi::xml_node &node)
{
    const XmlAttributes attributes = AttributesOf(node);
    return CreatefromXMLNode(attributes, SharedNutrientName(required(attributes.name, "Name")));
}

TNutrient TNutrient::CreatefromXMLNode(const XmlAttributes &attributes, const QString &name)
{
    required(attributes.name, "Name");
    const double value = valueOf(required(attributes.value, "Value"));
    return TNutrient(name, sourceOf(required(attributes.source, "Source")), value);
}

void TNutrient::SetValuesFromXMLNode(const pugi::xml_node &node)
{
    const XmlAttributes attributes = AttributesOf(node);
    SetValuesFromXMLNode(attributes, SharedNutrientName(required(attributes.name, "Name")));
}

void TNutrient::SetValuesFromXMLNode(const XmlAttributes &attributes, const QString &name)
{
    required(attributes.name, "Name");
    const TNutrientSource source = sourceOf(required(attributes.source, "Source"));
    Name = name;
    Value = attributes.value ? valueOf(attributes.value) : 0.0;
    NutrientSource = source;
}
