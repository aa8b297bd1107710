#include "foundation/xml_field_readers.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/xml_reader.h"

bool ReadXmlChildText(const pugi::xml_node &node, const char *name, QString &field)
{
    if (!node.child(name))
        return false;
    field = XmlChildText(node, name);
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
    if (!node.child(name))
        return false;
    field = TextToFloat(XmlChildText(node, name));
    return true;
}

bool ReadXmlChildDate(const pugi::xml_node &node, const char *name, TDateTime &field)
{
    if (!node.child(name))
        return false;
    try {
        field = DDMMYYYYToDate(XmlChildText(node, name));
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}
