#pragma once

#include <QByteArray>
#include <QStringList>

class THorse;

// The nutrient organizer's display schema of the requirement list and of the ration reports.
inline const QString RequirementListSchema = QStringLiteral("Requirementlist");

// What a horse needs per day, as HTML pages in UTF-8 (they only read the horse). Values come with
// the display decimals and units of the nutrient organizer, energy and protein in the user's
// outputs; a requirement that cannot be computed shows the translated "UnknownTxt", never a number.

// The full requirement list: title bar ("RequirementsTxt" and today on the left, the horse's name
// on the right), the status table without the roughage remark, and every nutrient of the display
// schema "Requirementlist" with unit and requirement in two side-by-side tables (the left one takes
// n / 2 + 1 of the n nutrients, all of them for n up to 2), closed by the report header block.
// Without the schema the user is told that the nutrient organizer must be downloaded again, and
// the page comes without nutrient rows.
QByteArray RequirementsAsHTML(const THorse &horse);
// A bare page with one table of Energy, Protein, Calcium, Phosphorus and Selenium.
QByteArray RequirementsShortAsHTML(const THorse &horse);

// How the list's n nutrients are shared between the left and the right table: the number of rows
// of the left table.
int RequirementListLeftRows(int n);
