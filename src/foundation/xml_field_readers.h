#pragma once

#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class XmlChildren;

// Readers of one child element into one field, for loaders that read every field on its own: a
// missing child leaves the field as it is, and so does a damaged value where a reader says so, so
// one bad element never drops the rest. Each returns whether it changed the field. Each reads a
// child of a node, or of the children of a node gathered by name (XmlChildren, xml_reader.h).

// The child's text, as it stands (also when empty).
bool ReadXmlChildText(const pugi::xml_node &node, const char *name, QString &field);
bool ReadXmlChildText(const XmlChildren &children, const char *name, QString &field);
// A whole number; an unreadable text leaves the field.
bool ReadXmlChildInteger(const pugi::xml_node &node, const char *name, int &field);
bool ReadXmlChildInteger(const XmlChildren &children, const char *name, int &field);
// A whole number within the range (CheckedUtf8WholeNumber); an empty element leaves the field, and
// so does any other text that is not such a number, which is also added to the problems (when
// given) as RefusedWholeNumberText words it.
bool ReadXmlChildWholeNumber(const pugi::xml_node &node, const char *name, const TNumberRange &range, int &field,
                             QStringList *problems = nullptr);
bool ReadXmlChildWholeNumber(const XmlChildren &children, const char *name, const TNumberRange &range, int &field,
                             QStringList *problems = nullptr);
// A decimal number with "," or "." within the range (CheckedUtf8Number). An empty element leaves
// the field; so does a text that holds no number, or one out of the range, which is also added to
// the problems (when given) as RefusedNumberText words it.
bool ReadXmlChildNumber(const pugi::xml_node &node, const char *name, const TNumberRange &range, double &field,
                        QStringList *problems = nullptr);
bool ReadXmlChildNumber(const XmlChildren &children, const char *name, const TNumberRange &range, double &field,
                        QStringList *problems = nullptr);
// A "dd/mm/yyyy" date from outside (ReadOutsideUtf8Date under the rule). An empty element leaves the
// field; a zero date sets it to NoDate (not set); a date refused leaves the field and is added to the
// problems (when given) as "<name>: <reason>".
bool ReadXmlChildDate(const pugi::xml_node &node, const char *name, TDateTime &field, QStringList *problems = nullptr,
                      TOutsideDateRule rule = TOutsideDateRule::AnyDay);
bool ReadXmlChildDate(const XmlChildren &children, const char *name, TDateTime &field, QStringList *problems = nullptr,
                      TOutsideDateRule rule = TOutsideDateRule::AnyDay);
