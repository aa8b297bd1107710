#include "foundation/xml_field_readers.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/xml_reader.h"

// Each reader looks the child up once.

bool ReadXmlChildText(const pugi::xml_node &node, const char *name, QString &field)
{
    const pugi::xml_node child = node.child(name);
    if (!child)
        return false;
    field = XmlText(child);
    return true;
}

bool ReadXmlChildInteger(const pugi::xml_node &node, const char *name, int &field)
{
    bool ok = false;
    const int value = XmlChildText(node, name).trimmed().toInt(&ok);
    if (ok)
        field = value;
    return ok;
}

bool ReadXmlChildNumber(const pugi::xml_node &node, const char *name, double &field)
{
    const pugi::xml_node child = node.child(name);
    if (!child)
        return false;
    field = TextToFloat(XmlText(child));
    return true;
}

bool ReadXmlChildDate(const pugi::xml_node &node, const char *name, TDateTime &field)
{
    const pugi::xml_node child = node.child(name);
    if (!child)
        return false;
    try {
        field = DDMMYYYYToDate(XmlText(child));
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}
