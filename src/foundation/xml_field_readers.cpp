#include "foundation/xml_field_readers.h"

#include "foundation/xml_reader.h"

#include <optional>
#include <string_view>

namespace {
// Each reader takes the child once found.

bool readText(const pugi::xml_node &child, QString &field)
{
    if (!child)
        return false;
    field = XmlText(child);
    return true;
}

// A text of one to nine ASCII digits, the form every file holds, reads without building a QString.
std::optional<int> plainDigits(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool readInteger(const pugi::xml_node &child, int &field)
{
    if (const std::optional<int> digits = plainDigits(child.child_value())) {
        field = *digits;
        return true;
    }
    bool ok = false;
    const int value = XmlText(child).trimmed().toInt(&ok);
    if (ok)
        field = value;
    return ok;
}

bool readWholeNumber(const pugi::xml_node &child, const TNumberRange &range, int &field, QStringList *problems)
{
    if (!child)
        return false;
    if (const std::optional<int> value = CheckedUtf8WholeNumber(child.child_value(), range)) {
        field = *value;
        return true;
    }
    if (problems && !XmlText(child).trimmed().isEmpty())
        *problems << RefusedWholeNumberText(QString::fromUtf8(child.name()), XmlText(child), range);
    return false;
}

bool readNumber(const pugi::xml_node &child, const TNumberRange &range, double &field, QStringList *problems)
{
    if (!child)
        return false;
    const std::optional<double> value = CheckedUtf8Number(child.child_value(), range);
    // A blank element holds no number: it leaves the field as a missing one does.
    if (!value && XmlText(child).trimmed().isEmpty())
        return false;
    if (!value) {
        if (problems)
            *problems << RefusedNumberText(QString::fromUtf8(child.name()), XmlText(child), range);
        return false;
    }
    field = *value;
    return true;
}

bool readDate(const pugi::xml_node &child, TDateTime &field, QStringList *problems, TOutsideDateRule rule)
{
    if (!child)
        return false;
    // A text that starts with a digit is not blank; only another one is looked at as a QString.
    const char *bytes = child.child_value();
    if (!(bytes[0] >= '0' && bytes[0] <= '9') && XmlText(child).trimmed().isEmpty())
        return false;
    const TOutsideDate date = ReadOutsideUtf8Date(bytes, rule);
    if (!date.Taken()) {
        if (problems)
            *problems << RefusedDateText(QString::fromUtf8(child.name()), date);
        return false;
    }
    field = date.Date;
    return true;
}
} // namespace

bool ReadXmlChildText(const pugi::xml_node &node, const char *name, QString &field)
{
    return readText(node.child(name), field);
}

bool ReadXmlChildText(const XmlChildren &children, const char *name, QString &field)
{
    return readText(children.child(name), field);
}

bool ReadXmlChildInteger(const pugi::xml_node &node, const char *name, int &field)
{
    return readInteger(node.child(name), field);
}

bool ReadXmlChildInteger(const XmlChildren &children, const char *name, int &field)
{
    return readInteger(children.child(name), field);
}

bool ReadXmlChildWholeNumber(const pugi::xml_node &node, const char *name, const TNumberRange &range, int &field,
                             QStringList *problems)
{
    return readWholeNumber(node.child(name), range, field, problems);
}

bool ReadXmlChildWholeNumber(const XmlChildren &children, const char *name, const TNumberRange &range, int &field,
                             QStringList *problems)
{
    return readWholeNumber(children.child(name), range, field, problems);
}

bool ReadXmlChildNumber(const pugi::xml_node &node, const char *name, const TNumberRange &range, double &field,
                        QStringList *problems)
{
    return readNumber(node.child(name), range, field, problems);
}

bool ReadXmlChildNumber(const XmlChildren &children, const char *name, const TNumberRange &range, double &field,
                        QStringList *problems)
{
    return readNumber(children.child(name), range, field, problems);
}

bool ReadXmlChildDate(const pugi::xml_node &node, const char *name, TDateTime &field, QStringList *problems,
                      TOutsideDateRule rule)
{
    return readDate(node.child(name), field, problems, rule);
}

bool ReadXmlChildDate(const XmlChildren &children, const char *name, TDateTime &field, QStringList *problems,
                      TOutsideDateRule rule)
{
    return readDate(children.child(name), field, problems, rule);
}
