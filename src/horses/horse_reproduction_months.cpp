// Whether the months of pregnancy and lactation that a mare's requirements follow are known, and
// why not.
#include "horses/horse.h"

#include "foundation/translate_text.h"

namespace {

constexpr int LastKnownReproductionMonth = 12;

// The text key of what is wrong with the mating date (pregnancy) or foaling date of a month that
// is not known: no date, a date ahead, or one too long ago.
QString DateProblemKey(bool pregnancy, TDateTime date, int month)
{
    if (date == NoDate)
        return pregnancy ? QStringLiteral("MatingDateMissingTxt") : QStringLiteral("FoalingDateMissingTxt");
    if (month < 1)
        return pregnancy ? QStringLiteral("MatingDateAheadTxt") : QStringLiteral("FoalingDateAheadTxt");
    return pregnancy ? QStringLiteral("MatingDateTooOldTxt") : QStringLiteral("FoalingDateTooOldTxt");
}

} // namespace

bool THorse::IsKnownReproductionMonth(int month)
{
    return month >= 1 && month <= LastKnownReproductionMonth;
}

bool THorse::ReproductionMonthKnown() const
{
    return ReproductionMonthKnown(Today());
}

bool THorse::ReproductionMonthKnown(TDateTime today) const
{
    switch (Data.AnimalCategory) {
    case TAnimalCategory::acPregnant:
        return IsKnownReproductionMonth(PregnancyMonth(today));
    case TAnimalCategory::acLactating:
        return IsKnownReproductionMonth(LactationMonth(today));
    default:
        return true;
    }
}

QString THorse::ReproductionDateProblem() const
{
    if (ReproductionMonthKnown())
        return QString();
    if (Data.AnimalCategory == TAnimalCategory::acPregnant)
        return TranslateText(DateProblemKey(true, Data.MatingDate, PregnancyMonth()));
    return TranslateText(DateProblemKey(false, Data.PartusDate, LactationMonth()));
}
