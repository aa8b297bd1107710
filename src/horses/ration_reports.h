#pragma once

#include "foundation/nutrient_flag.h"

#include <QByteArray>
#include <QString>

class THorse;

// The pages of a horse's feeding plan: which feeds it gets in which amounts at what price, how the
// supply of each reported nutrient compares with the requirement, and the horse's status. They only
// read the horse, its feed list (feeds looked up in the merged collection; a line whose feed is
// missing has no row) and the user's settings. Names and texts of users and feeds are escaped.
//
// A nutrient whose requirement is unavailable is rated unknown: its requirement reads as the
// translated "UnknownTxt", it has no balance and no percentage, and it is neither counted as
// fine nor marked as a fault.

// The ration plan: title, feed table, nutrient table, status table, header block (UTF-8).
// nutrientErrorTextIncluded changes nothing in the page.
QByteArray ForplanAsHTML(const THorse &horse, bool nutrientErrorTextIncluded = true);
// The extended plan: title, status table, consultant advice, feed table, nutrient table, component
// assessment, starch and sugar per meal, header block (UTF-8).
QByteArray ForplanExtendedAsHTML(const THorse &horse, bool nutrientErrorTextIncluded = true);
// The simple ration sheet, a page of its own style.
QString RationSimpleAsHTML(const THorse &horse);
// The bare page with the feed table only, for the horse window's overview page (UTF-8).
QByteArray RationShortAsHTML(const THorse &horse);

// Pieces.
// The feed table under a title bar with the ration's daily cost.
QString FeedAllocationTableAsHTML(const THorse &horse);
// The nutrient table with the status colours.
QString NutrientAmountsTableAsHtml(const THorse &horse);
// The consultant's feeding advice; empty for an empty message. The message is shown as text.
QString ConsultantRationMessageAsHtml(const QString &agentMessage);

// The status of a nutrient as the ration pages show it: the horse's flag, except that a red cobalt
// or vitamin B12 counts as green while the other of the two covers it.
TFlag RationReportFlag(const THorse &horse, const QString &nutrient);
// The nutrients of the nutrient table: the user's report selection, in its order, that the schema
// "Requirementlist" also holds (none without that schema).
QStringList RationReportNutrients();
// The nutrients of the schema "Requirementlist" that the user shows in graphs, in the schema's order.
QStringList RationGraphNutrients();
