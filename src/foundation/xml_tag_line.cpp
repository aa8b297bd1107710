#include "foundation/xml_tag_line.h"

#include "foundation/xml_text.h"

QString XMLTagLine(const QString &tag, TXMLAttributeList attributes, bool empty)
{
    QString line = XMLTagOpen(tag);
    for (const auto &[name, value] : attributes)
        line += XMLAttribute(name, value);
    line.chop(1); // the blank after the tag or the last attribute
    return line + (empty ? XMLEmptyTagClose() : XMLTagClose());
}
