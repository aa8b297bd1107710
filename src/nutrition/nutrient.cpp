#include "nutrition/nutrient.h"

#include "foundation/convert_error.h"
#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/translate_text.h"
#include "foundation/xml_text.h"

#include <QHash>
#include <cstring>
#include <strings.h>
#include <utility>
#include <vector>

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
        throw EConvertError(TranslateKey("NutrientWithoutAttributeTxt").arg(QLatin1String(name)));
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

// The value of a Value attribute; throws EConvertError naming the nutrient for one that is out of
// the range of a nutrient's value.
double valueOf(const char *text, const QString &name)
{
    if (const std::optional<double> value = CheckedUtf8Number(QByteArrayView(text), OutsideRange::NutrientValue))
        return *value;
    throw EConvertError(RefusedNumberText(name, QString::fromUtf8(text), OutsideRange::NutrientValue));
}
} // namespace

namespace {
// The shared nutrient names in the order they were first met, and where each one is in that order.
// The feeds of a file list their nutrients in the same order, so the name after the one found last
// is most often the one asked for next: it is compared first, and only a name out of that order is
// hashed.
struct SharedNames
{
    static constexpr qsizetype MaxNames = 4096;
    std::vector<std::pair<QByteArray, QString>> inOrder;
    QHash<QByteArray, qsizetype> positions;
    qsizetype next = 0;

    const QString *expected(const char *utf8)
    {
        if (next >= qsizetype(inOrder.size()) || !sameText(inOrder[size_t(next)].first.constData(), utf8))
            return nullptr;
        return &inOrder[size_t(next++)].second;
    }

    const QString *known(const QByteArray &key)
    {
        const auto found = positions.constFind(key);
        if (found == positions.constEnd())
            return nullptr;
        next = found.value() + 1;
        return &inOrder[size_t(found.value())].second;
    }

    // False when there is no room left for another shared name.
    bool add(const QByteArray &key, const QString &name)
    {
        if (qsizetype(inOrder.size()) >= MaxNames)
            return false;
        positions.insert(QByteArray(key.constData(), key.size()), qsizetype(inOrder.size()));
        inOrder.emplace_back(QByteArray(key.constData(), key.size()), name);
        next = qsizetype(inOrder.size());
        return true;
    }
};
} // namespace

QString SharedNutrientName(const char *utf8, bool *interned)
{
    static SharedNames names;
    if (interned)
        *interned = true;
    if (const QString *name = names.expected(utf8))
        return *name;
    const QByteArray key = QByteArray::fromRawData(utf8, qsizetype(std::strlen(utf8)));
    if (const QString *name = names.known(key))
        return *name;
    QString name = QString::fromUtf8(key);
    if (!names.add(key, name) && interned)
        *interned = false;
    return name;
}

QString TNutrient::NutrientAsXML() const
{
    return QStringLiteral("<Nutrient Name=\"") + EscapeAmpersands(Name) + QStringLiteral("\" Value=\"")
        + valueText(Value) + QStringLiteral("\" Source=\"") + NutrientSourceName(NutrientSource)
        + QStringLiteral("\"/>");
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
    const double value = valueOf(required(attributes.value, "Value"), name);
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
    const double value = attributes.value ? valueOf(attributes.value, name) : 0.0;
    Name = name;
    Value = value;
    NutrientSource = source;
}
