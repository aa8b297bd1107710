/*
 * Loads, browses and checks a list of requirement rules, where each item is a nutrient with one
 * rule text per animal category. Items are addressed by an index from 0 and rules by item and row;
 * the readers answer with empty text outside those ranges. A rule is checked by compiling it, and
 * its test value comes from the horse passed in.
 */
#include "presentation/requirement_rule_editor.h"

#include "foundation/translate_text.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "horses/behovs_liste.h"
#include "horses/horse.h"
#include "nutrition/compiled_equation.h"

#include <algorithm>

namespace {

bool RequirementRuleCompiles(const QString &rule)
{
    // Blank text is accepted before the compiler sees it, since a category may have no rule.
    return rule.trimmed().isEmpty() || TCompiledEquation(rule).IsValid();
}

} // namespace

QString RequirementRuleRowLabel(int row)
{
    if (row < 0 || row >= RequirementRuleRows)
        return {};
    // The row number is cast straight to the category, so rows must keep the order of
    // TAnimalCategory.
    return AnimalCategoryDisplayName(static_cast<TAnimalCategory>(row));
}

OperationResult LoadRequirementRuleList(TBehovsListe &list, const QString &fileName)
{
    // Loading goes into a separate list, so a file that fails halfway leaves no partly read items
    // in the caller's list.
    TBehovsListe loaded;
    OperationResult result = loaded.LoadFromFile(fileName);
    list = result ? loaded : TBehovsListe();
    return result;
}

QString RequirementRuleItemText(const TBehovsListe &list, int index)
{
    const TBehovsobj *item = list.GetBehov(index);
    if (!item)
        return {};
    return TranslateKey("RequirementRuleItemNutrientNoTxt")
        .arg(item->intGlobalNutrientName, QString::number(item->intNutrientNo), QString::number(index),
             QString::number(list.AntallBehovsobjekter()));
}

int SteppedRequirementRuleItem(const TBehovsListe &list, int index, int step)
{
    const int last = list.AntallBehovsobjekter() - 1;
    // An empty list is answered first because std::clamp needs an upper bound not below the lower
    // one. With 10 items, index 8 and step 5 give 9.
    return last < 0 ? 0 : std::clamp(index + step, 0, last);
}

QString RequirementRuleText(const TBehovsListe &list, int index, int row)
{
    const TBehovsobj *item = list.GetBehov(index);
    // The row is checked against the rules this item really holds, which need not be the full
    // number of rows.
    if (!item || row < 0 || row >= item->intBehovsStrenger.size())
        return {};
    return item->intBehovsStrenger[row];
}

int RequirementRuleItemOfMessage(const TBehovsListe &list, const QString &message)
{
    const int colon = message.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return -1;
    // The name must match exactly, blanks and letter case included; with equal names the first
    // item wins.
    const QString nutrient = message.left(colon);
    for (int index = 0; index < list.AntallBehovsobjekter(); ++index) {
        if (list.GetBehov(index)->intGlobalNutrientName == nutrient)
            return index;
    }
    return -1;
}

QString TestRequirementRuleText(const QString &rule, const QString &nutrient, const THorse *horse)
{
    // Syntax is tested first, so "--" further down means a valid rule without a value, not a
    // faulty one.
    if (!TCompiledEquation(rule).IsValid())
        return TranslateKey("RequirementRuleSyntaxErrorProofreadTxt");
    const std::optional<double> value = horse ? horse->EvaluateRequirementFormula(rule, nutrient) : std::nullopt;
    if (!value)
        return TranslateKey("RequirementRuleTestValueTxt").arg(QStringLiteral("--"));
    // A value of 12.5 becomes "12.500" with two blanks in front.
    return TranslateKey("RequirementRuleTestValueTxt")
        .arg(FloatToFixedText(*value, 15, 3).rightJustified(8, QLatin1Char(' ')));
}

QStringList TestAllRequirementRules(const TBehovsListe &list)
{
    QStringList messages;
    for (int index = 0; index < list.AntallBehovsobjekter(); ++index) {
        const TBehovsobj *item = list.GetBehov(index);
        for (int row = 0; row < item->intBehovsStrenger.size(); ++row) {
            if (!RequirementRuleCompiles(item->intBehovsStrenger[row]))
                messages << TranslateKey("RequirementRuleRowSyntaxErrorTxt")
                                .arg(item->intGlobalNutrientName, RequirementRuleRowLabel(row));
        }
    }
    // The answer therefore holds at least one line, also for a list without items.
    if (messages.isEmpty())
        messages << TranslateKey("RequirementRuleSyntaxErrorsNotDetectedTxt");
    return messages;
}
