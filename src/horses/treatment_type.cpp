#include "horses/treatment_type.h"

#include "foundation/translate_text.h"

namespace {
struct TypeRow
{
    const char *code;
    const char *textKey;
    int icon;
    const char *group;
};

constexpr std::array<TypeRow, 6> Rows = {{
    {"vet", "VetTreatmentTxt", 50, "VetTreatments"},
    {"worm", "WormingTxt", 54, "Worming"},
    {"vacc", "VaccinationTxt", 52, "Vaccinations"},
    {"shoe", "ShoeingTxt", 51, "Shoeing"},
    {"repro", "ReproductionTxt", 53, "ReproductionTreatments"},
    {"own", "MyTreatmentTxt", 1, "UserTreatments"},
}};

const TypeRow *rowOf(TTreatmentType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < Rows.size() ? &Rows[index] : nullptr;
}
} // namespace

QString TreatmentTypeTextKey(TTreatmentType type)
{
    const TypeRow *row = rowOf(type);
    return TranslateText(row ? QString::fromLatin1(row->textKey) : QStringLiteral("UnknownTxt"));
}

QString TreatmentTypeCode(TTreatmentType type)
{
    const TypeRow *row = rowOf(type);
    return row ? QString::fromLatin1(row->code) : QString();
}

TTreatmentType TreatmentTypeOfCode(const QString &code)
{
    for (TTreatmentType type : AllTreatmentTypes)
        if (code == QLatin1String(rowOf(type)->code))
            return type;
    return TTreatmentType::ttOwn;
}

int TreatmentTypeIcon(TTreatmentType type)
{
    const TypeRow *row = rowOf(type);
    return row ? row->icon : -1;
}

QString TreatmentGroupElementName(TTreatmentType type)
{
    const TypeRow *row = rowOf(type);
    return row ? QString::fromLatin1(row->group) : QString();
}
