#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>

class TBehovsListe;
class THorse;

// The rules of the requirement-rule editor, without its window: the older rule list (one item per
// nutrient with a rule per animal category), its loading at start, the item caption and the syntax
// checks of one rule or of the whole list.

// Each item holds one rule per animal category, in category order.
constexpr int RequirementRuleRows = 6;
// The label of a rule row: the display name of its animal category; empty outside the rows.
QString RequirementRuleRowLabel(int row);

// Loads the list from the file. A missing or unreadable file leaves the list empty and the answer
// says why, once, for the caller to report; the program goes on without the list.
OperationResult LoadRequirementRuleList(TBehovsListe &list, const QString &fileName);

// "<nutrient>,  nutrient no <number>   (<index>/<count>)" for the item at the index; empty outside
// the list.
QString RequirementRuleItemText(const TBehovsListe &list, int index);
// The item a step of the spinner leads to: index + step kept within the list (0 for an empty one).
int SteppedRequirementRuleItem(const TBehovsListe &list, int index, int step);
// The rule of the item and row; empty outside the list or the rows.
QString RequirementRuleText(const TBehovsListe &list, int index, int row);
// The item whose nutrient name is the text before the first ":" of a message line; -1 for none.
int RequirementRuleItemOfMessage(const TBehovsListe &list, const QString &message);

// Test one rule: "Syntax error, proofread rule!" when it does not compile. A rule that compiles is
// evaluated for the horse chosen for testing: "Value: " and the value in eight characters with three
// decimals; "Value: --" when it has none for that horse or when no horse is chosen.
QString TestRequirementRuleText(const QString &rule, const QString &nutrient, const THorse *horse);
// Test all rules: "<nutrient>: <row label> - Syntax error!" for every rule of every item that does
// not compile (an empty rule is no rule, not an error); "Syntax errors not detected" when there is
// none.
QStringList TestAllRequirementRules(const TBehovsListe &list);
