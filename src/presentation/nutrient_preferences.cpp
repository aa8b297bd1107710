/*
 * Turns the stored nutrient settings into rows that a preferences page can show, and writes the
 * user's changes back. The choice list and its store work per usage, so reports and graphs keep
 * separate states for the same nutrient. The decimals table sets each reference element beside the
 * user's own element. An edited cell runs through the parser, the question shows the old default
 * beside the new value, and the store then writes a user element. The shared maximum holds the
 * parser and the store to one range.
 */
#include "presentation/nutrient_preferences.h"

#include "foundation/line_end.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrient_organizer.h"

#include <memory>

namespace {
constexpr int NutrientDecimalsMaximum = 3;

// A nutrient has two independent states; any usage other than reporting reads the graph state.
TNutrientVisibility NutrientChoiceVisibility(const TUserNutrientInfo &info, TOutputUsageType usage)
{
    return usage == TOutputUsageType::ouReporting ? info.ShowInRationReports() : info.ShowInRationGraphs();
}
} // namespace

std::vector<NutrientChoiceEntry> NutrientChoiceEntries(const TUserNutrients &nutrients,
                                                       const TNutrientOrganizer &organizer, TOutputUsageType usage)
{
    QStringList names;
    nutrients.GetAvailableNutrientList(usage, names);
    std::vector<NutrientChoiceEntry> entries;
    entries.reserve(names.size());
    for (const QString &name : names) {
        const bool shown =
            usage == TOutputUsageType::ouReporting ? nutrients.Reporting(name) : nutrients.Graphing(name);
        entries.push_back({organizer.GetName(name), name, shown});
    }
    return entries;
}

void StoreNutrientChoice(TUserNutrients &nutrients, TOutputUsageType usage,
                         const std::vector<NutrientChoiceEntry> &entries)
{
    TUserNutrientInfos &infos = nutrients.UserNutrientInfos();
    for (const NutrientChoiceEntry &entry : entries) {
        TUserNutrientInfo *info = nullptr;
        // The search ends at the first match, because a found info also stops the loop.
        for (int index = 0; index < infos.Count() && !info; ++index) {
            if (infos.Items(index)->NutrientName() == entry.GlobalName)
                info = infos.Items(index);
        }
        // The state is read before it is written: without this check an unticked entry would turn
        // an unavailable nutrient into a hidden one. Names that match no info are skipped too.
        if (!info || NutrientChoiceVisibility(*info, usage) == TNutrientVisibility::nvUnavailable)
            continue;
        const TNutrientVisibility state =
            entry.Ticked ? TNutrientVisibility::nvVisible : TNutrientVisibility::nvNonVisible;
        if (usage == TOutputUsageType::ouReporting)
            info->SetShowInRationReports(state);
        else
            info->SetShowInRationGraphs(state);
    }
}

QStringList DecimalSelectableNutrientList(const TNutrientOrganizer &organizer)
{
    QStringList names;
    const TNutrientSchema *schema = organizer.NutrientSchemas.FindNutrientSchema(QStringLiteral("GroupedNutrients"));
    if (!schema)
        return names;
    for (const char *group : {"Macrominerals", "Microminerals", "Vitamins"}) {
        // A group absent from the schema is passed over, and the others still add their names to
        // the same list.
        if (const TNutrientGroup *found = schema->GetGroup(QString::fromLatin1(group)))
            found->GetNutrientSequence(names);
    }
    // Removes empty names, which would otherwise become table rows without a nutrient.
    names.removeAll(QString());
    return names;
}

std::vector<NutrientDecimalRow> NutrientDecimalRows(const TNutrientOrganizer &organizer)
{
    std::vector<NutrientDecimalRow> rows;
    for (const QString &name : DecimalSelectableNutrientList(organizer)) {
        const TNutrientElement *standard = organizer.NutrientInformation.GetNutrientElement(name);
        const TNutrientElement *own = organizer.UserNutrientInformation.GetNutrientElement(name);
        // With a reference of 1 decimal and a user element of 3, the row holds 1 and 3; without a
        // user element it holds 1 and 1.
        const int defaultDecimals = standard ? standard->Dec() : 0;
        rows.push_back({organizer.GetName(name), name, defaultDecimals, own ? own->Dec() : defaultDecimals});
    }
    return rows;
}

std::optional<int> ParseNutrientDecimals(const QString &text)
{
    bool ok = false;
    // The whole trimmed text must be an integer: " 2 " gives 2, while "2.5" and an empty cell fail
    // the conversion and "4" fails the range.
    const int decimals = text.trimmed().toInt(&ok);
    if (!ok || decimals < 0 || decimals > NutrientDecimalsMaximum)
        return std::nullopt;
    return decimals;
}

NutrientDecimalsQuestion DecimalsChangedQuestion(const NutrientDecimalRow &row, int newDecimals)
{
    return {TranslateKey("NutrientTxt") + QStringLiteral(": ") + row.DisplayName,
            TranslateKey("DecimalsChangedByuserTxt") + QStringLiteral(" - ") + TranslateKey("SaveChangesTxt")
                + QLatin1Char('?'),
            TranslateKey("DefaultTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("DecimalsTxt") + QStringLiteral(": ")
                + QString::number(row.DefaultDecimals) + CRLF + TranslateKey("MyDecimalsTxt") + QStringLiteral(": ")
                + QString::number(newDecimals)};
}

bool StoreUserNutrientDecimals(TNutrientOrganizer &organizer, const QString &globalName, int decimals)
{
    const TNutrientElement *standard = organizer.NutrientInformation.GetNutrientElement(globalName);
    if (!standard || decimals < 0 || decimals > NutrientDecimalsMaximum)
        return false;
    // The key is the reference element's base name, not the name passed in, and the unit is copied
    // so that only the decimals can differ from the reference.
    organizer.UserNutrientInformation.AddNutrient(
        standard->BaseName(), std::make_unique<TNutrientElement>(standard->BaseName(), decimals, standard->Units()));
    return true;
}
