#include "foundation/xml_field_readers.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/xml_reader.h"

namespace {
// Each reader takes the child once found.

bool readText(const pugi::xml_node &child, QString &field)
{
    if (!child)
        return false;
    field = XmlText(child);
    return true;
}

bool readInteger(const pugi::xml_node &child, int &field)
{
    bool ok = false;
    const int value = XmlText(child).trimmed().toInt(&ok);
    if (ok)
        field = value;
    return ok;
}

bool readNumber(const pugi::xml_node &child, double &field)
{
    if (!child)
        return false;
    field = TextToFloat(XmlText(child));
    return true;
}

bool readDate(const pugi::xml_node &child, TDateTime &field, QStringList *problems)
{
    if (!child)
        return false;
    const QString text = XmlText(child);
    if (text.trimmed().isEmpty())
        return false;
    try {
        field = DDMMYYYYToDate(text);
        return true;
    } catch (const EConvertError &error) {
        if (problems)
            *problems << QString::fromUtf8(child.name()) + QStringLiteral(": ") + error.message();
        return false;
    }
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

bool ReadXmlChildNumber(const pugi::xml_node &node, const char *name, double &field)
{
    return readNumber(node.child(name), field);
}

bool ReadXmlChildNumber(const XmlChildren &children, const char *name, double &field)
{
    return readNumber(children.child(name), field);
}

bool ReadXmlChildDate(const pugi::xml_node &node, const char *name, TDateTime &field, QStringList *problems)
{
    return readDate(node.child(name), field, problems);
}

bool ReadXmlChildDate(const XmlChildren &children, const char *name, TDateTime &field, QStringList *problems)
{
    return readDate(children.child(name), field, problems);
}
