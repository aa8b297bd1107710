/*
 * Turns a breed into four texts for editing and takes the edited texts back into the breed.
 * BreedEditorRowsOf writes the texts and ApplyBreedEditorRows reads them, with a helper for the
 * weights and BreedEditorBloodTypeOf for the blood type. Nothing is kept between calls. One table
 * of blood types serves both the choices offered and the reading back, so the two agree.
 */
#include "presentation/breed_editor_rules.h"

#include "foundation/enum_names.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/breed.h"

#include <optional>

namespace {

constexpr TBloodType breedEditorBloodTypes[] = {TBloodType::btColdBlood, TBloodType::btWarmBlood,
                                                TBloodType::btFullBlood};

QString BreedEditorWeightText(double kilograms)
{
    // 550 becomes two blanks and "550". The text has no decimals, so saving rows nobody edited
    // still stores whole kilograms.
    return FloatToFixedText(kilograms, 15, 0).rightJustified(5, QLatin1Char(' '));
}

std::optional<double> BreedEditorWeightOf(const QString &text)
{
    // The trim takes off the padding that BreedEditorWeightText puts on. Text that is no number
    // and a number out of range give the same empty result: 99.5 is refused, 100 and 1200 are
    // taken.
    const std::optional<double> value = TextToFloatChecked(text.trimmed());
    if (!value || *value < LightestBreedWeight || *value > HeaviestBreedWeight)
        return std::nullopt;
    return value;
}

} // namespace

QStringList BreedEditorRowKeys()
{
    // The limits are written out here, apart from LightestBreedWeight and HeaviestBreedWeight, so
    // a change to those must be made here too.
    const QString range = QStringLiteral(" (100 - 1200 kg)");
    return {TranslateText(QStringLiteral("BreedNameTxt")), TranslateText(QStringLiteral("AdultMaleWeightTxt")) + range,
            TranslateText(QStringLiteral("AdultFemaleWeightTxt")) + range,
            TranslateText(QStringLiteral("BloodTypeTxt"))};
}

QStringList BreedEditorBloodTypeChoices()
{
    QStringList names;
    for (TBloodType type : breedEditorBloodTypes)
        names << BloodTypeDisplayName(type);
    return names;
}

TBreedEditorRows BreedEditorRowsOf(const TBreed &breed, int country)
{
    return {breed.DisplayName(country), BreedEditorWeightText(breed.MaleWeight),
            BreedEditorWeightText(breed.FemaleWeight), BloodTypeDisplayName(breed.BloodType)};
}

TBloodType BreedEditorBloodTypeOf(const QString &text)
{
    const QString wanted = text.trimmed();
    for (TBloodType type : breedEditorBloodTypes) {
        if (wanted.compare(BloodTypeDisplayName(type), Qt::CaseInsensitive) == 0
            || wanted.compare(EnumName(BloodTypeGlobalNames, type), Qt::CaseInsensitive) == 0)
            return type;
    }
    return TBloodType::btColdBlood;
}

TBreedEditorOutcome ApplyBreedEditorRows(const TBreedEditorRows &rows, int country, TBreed &breed)
{
    QString name = rows.Name.trimmed();
    // All leading underscores go, so "__Fjord" becomes "Fjord"; the global name gets exactly one
    // back below.
    while (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    if (name.isEmpty())
        return {false,
                TranslateText(QStringLiteral("BreedNameTxt")) + QLatin1Char(' ')
                    + TranslateTextLowerFirst(QStringLiteral("MissingTxt"))};
    // Both weights are read before the first write to the breed, so a refusal cannot leave it half
    // changed. The blood type needs no check, since its lookup falls back to cold blood.
    const std::optional<double> male = BreedEditorWeightOf(rows.MaleWeight);
    const std::optional<double> female = BreedEditorWeightOf(rows.FemaleWeight);
    if (!male || !female)
        return {false,
                TranslateText(QStringLiteral("ErrorTxt")) + QStringLiteral(": ")
                    + TranslateText(QStringLiteral("AdultWeightExpectedTxt"))};
    breed.GlobalName = QLatin1Char('_') + name;
    breed.MaleWeight = *male;
    breed.FemaleWeight = *female;
    breed.BloodType = BreedEditorBloodTypeOf(rows.BloodType);
    breed.SetAliasName(country, name);
    return {true, {}};
}
