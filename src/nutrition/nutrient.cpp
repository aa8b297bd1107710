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

pugi::xml_attribute requiredAttribute(const pugi::xml_node &node, const char *name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        throw EConvertError(QStringLiteral("Nutrient without the attribute %1").arg(QLatin1String(name)));
    return attribute;
}

} // namespace

QString SharedNutrientName(const char *utf8)
{
    static QHash<QByteArray, QString> names;
    constexpr qsizetype MaxNames = 4096;
    const QByteArray key = QByteArray::fromRawData(utf8, qsizetype(std::strlen(utf8)));
    const auto found = names.constFind(key);
    if (found != names.constEnd())
        return found.value();
    QString name = QString::fromUtf8(key);
    if (names.size() < MaxNames)
        names.insert(QByteArray(key.constData(), key.size()), name);
    return name;
}

namespace {

TNutrientSource sourceOf(const pugi::xml_attribute &attribute)
{
    const char *text = attribute.value();
    for (std::size_t index = 0; index < NutrientSourceStoredNames.size(); ++index) {
        if (strcasecmp(text, NutrientSourceStoredNames[index]) == 0)
            return static_cast<TNutrientSource>(index);
    }
    return TNutrientSource::nsAnalysed;
}

double valueOf(const pugi::xml_attribute &attribute)
{
    return Utf8TextToFloat(QByteArrayView(attribute.value()));
}
} // namespace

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

TNutrient TNutrient::CreatefromXMLNode(const pugi::xml_node &node)
{
    const pugi::xml_attribute name = requiredAttribute(node, "Name");
    const pugi::xml_attribute value = requiredAttribute(node, "Value");
    const pugi::xml_attribute source = requiredAttribute(node, "Source");
    return TNutrient(SharedNutrientName(name.value()), sourceOf(source), valueOf(value));
}

void TNutrient::SetValuesFromXMLNode(const pugi::xml_node &node)
{
    const pugi::xml_attribute name = requiredAttribute(node, "Name");
    const pugi::xml_attribute source = requiredAttribute(node, "Source");
    Name = SharedNutrientName(name.value());
    Value = 0.0;
    if (const pugi::xml_attribute value = node.attribute("Value"))
        Value = valueOf(value);
    NutrientSource = sourceOf(source);
}
