#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

using TXMLAttributeList = std::initializer_list<std::pair<QString, QString>>;

// A start tag with attributes, "<Country CountryCode="45">", or with empty an empty element,
// "<Name Global="Young" Value="Føl"/>"; the attributes are written with XMLAttribute (escaped) and
// no blank stands before the closing ">" or "/>".
QString XMLTagLine(const QString &tag, TXMLAttributeList attributes, bool empty);
