/*
 * Turns a horse's data into short translated texts. Helpers in the unnamed namespace test which
 * facts apply to the horse and format single values; the public one-value functions build on them,
 * and the larger functions string the results together. Those that take a QStringList append to it
 * and never clear it, so a caller can chain several into one list. Because the larger functions
 * share the helpers, a change to one, such as showsWork, alters several texts at once. Some lines
 * are worked out for Today(), so the same horse can read differently tomorrow.
 */
#include "horses/horse_info_texts.h"

#include "foundation/date_text.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_picture_exchange.h"
#include "horses/shown_nutrient_values.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFileInfo>

namespace {
using enum TAnimalCategory;

// The first month count at which a young horse's age is given in years: 24 still reads as months
// and days, 25 as years. AgeDescription and GetHorseDescriptions both test it, so the two texts
// switch over together.
constexpr int YoungMonthsShownAsMonths = 25;

QString category(const THorse &horse)
{
    return AnimalCategoryDisplayName(horse.Data.AnimalCategory);
}

bool is(const THorse &horse, TAnimalCategory c)
{
    return horse.Data.AnimalCategory == c;
}

// Maintenance, pregnant, lactating and breeding-male horses that move freely get 10 % more energy.
bool hasActiveEnergyBonus(const THorse &horse)
{
    return horse.IsActiveHorse()
        && (is(horse, acMaintenance) || is(horse, acPregnant) || is(horse, acLactating) || is(horse, acBreedingMale));
}

// A training or pregnant horse that works and does not move freely.
bool showsWork(const THorse &horse)
{
    return (is(horse, acTraining) || is(horse, acPregnant)) && horse.Data.UserDefWorkFactor > 0
        && !horse.IsActiveHorse();
}

// The stored factor is what work adds on top of maintenance, so 1 is added to get the multiple
// that is shown: 0.35 becomes 1.35 times maintenance.
QString workFactorText(const THorse &horse)
{
    return FormatFloatPadded(horse.Data.UserDefWorkFactor + 1, 4, 2);
}

QString workLevelName(const THorse &horse)
{
    return WorkIntensityLevelDisplayName(horse.Data.WorkIntensity, horse.Data.UserDefWorkFactor);
}

// "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th" ... "21st".
QString OrdinalText(int number)
{
    // The last two digits are looked at first because 11, 12 and 13 take "th" in spite of their
    // last digit: 112 has lastTwo 12 and keeps "th", while 22 has lastTwo 22 and last 2 and gets
    // "nd".
    const int lastTwo = number % 100;
    const int last = number % 10;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return QString::number(number) + QLatin1String(suffix);
}

// "<n>th monthTxt, <days> daysTxt": the month of its life the horse is in, and its age in days.
QString youngMonthsAndDays(const THorse &horse)
{
    return OrdinalText(horse.YoungHorseAgeInMonths()) + u' ' + TranslateKeyLowerFirst("MonthTxt") + QStringLiteral(", ")
        + FormatFloatPadded(horse.AgeInDays(), 3, 0).trimmed() + u' ' + TranslateKeyLowerFirst("DaysTxt");
}

// Despite its name this also serves young horses that have reached YoungMonthsShownAsMonths; it
// needs nothing but the birth date.
int adultYears(const THorse &horse)
{
    return THorse::AdultAgeInYears(horse.Data.BirthDate);
}

// The weight is labelled theoretical in every case, so registered weights must not pass through
// here; they are written with DateKgText() instead.
QString weightLine(double weight)
{
    return TranslateKey("BodyWeightTxt") + u'=' + FloatToFixedText(weight, 4, 0).trimmed() + QStringLiteral(" kg (")
        + TranslateKey("TheoreticalTxt") + u')';
}

QString registeredLine(const TWeight &registered)
{
    return TranslateKey("BWLastRegisteredTxt") + u'=' + registered.DateKgText();
}

// Picks one of three forms. An empty log falls back on the breed's adult weight. A last entry that
// is registered stands alone. A last entry that is not registered is shown as theoretical,
// followed by the latest registered one if there is any, so that the reader can compare the two.
void adultWeightLines(const THorse &horse, QStringList &lines)
{
    const TWeight *last = horse.BodyWeights.GetLast();
    if (!last) {
        lines << weightLine(horse.HorseBreedAdultBodyWeight());
        return;
    }
    if (last->IsRegistered()) {
        lines << TranslateKey("BodyWeightTxt") + u'=' + last->DateKgText();
        return;
    }
    lines << weightLine(last->Weight);
    if (const TWeight *registered = horse.LastRegisteredBodyWeight())
        lines << registeredLine(*registered);
}

void youngWeightLines(const THorse &horse, QStringList &lines)
{
    const TWeight *registered = horse.LastRegisteredBodyWeight();
    // The null test has to come first, as the date is read through the pointer. DateOf on both
    // sides keeps the time of day out of it: a weight registered on the day of birth does not
    // count as later than the birth, and the theoretical weight is then shown alone.
    if (!registered || DateOf(registered->Date) <= DateOf(horse.Data.BirthDate)) {
        lines << weightLine(horse.GetLastBW());
        return;
    }
    lines << registeredLine(*registered);
    // With a weight registered today the theoretical one is left out, since no time has passed for
    // the two to differ.
    if (DateOf(registered->Date) != Today())
        lines << weightLine(horse.GetLastBW());
}

// ", activeHorseTxt" for a young horse without training that moves freely, else empty.
QString untrainedActiveSuffix(const THorse &horse)
{
    if (horse.Data.YoungHorseWorkIntensity == TYoungHorseWorkIntensity::wiYoungZeroTraining && horse.IsActiveHorse())
        return QStringLiteral(", ") + TranslateKeyLowerFirst("ActiveHorseTxt");
    return QString();
}

QString youngTraining(const THorse &horse)
{
    return YoungWorkIntensityDisplayName(horse.Data.YoungHorseWorkIntensity);
}

QString ownGainText(const THorse &horse)
{
    return FormatFloatPadded(horse.DailyGain(Today()), 5, 2).trimmed() + u' ' + TranslateKey("KgPerDayTxt");
}

// For wgAdvanced the horse's gain is set against the theoretical gain as a percentage. For the
// other rates the gain itself is labelled theoretical, and wgFast adds a note on the increased
// nutrients.
QString youngGainLine(const THorse &horse)
{
    const TYoungHorseWeightGainRate rate = horse.Data.YoungHorseWeightGainRate;
    if (rate == TYoungHorseWeightGainRate::wgAdvanced) {
        const double theoretical = horse.TheoreticalGain(Today());
        // A theoretical gain of zero or less gives 0 % instead of a division by zero. A daily gain
        // of 0.60 against a theoretical 0.80 gives 0.60 / 0.80 * 100 = 75 %.
        const double share = theoretical > 0 ? horse.DailyGain(Today()) / theoretical * 100 : 0;
        return TranslateKey("GainTxt") + u'=' + ownGainText(horse) + QStringLiteral(". (")
            + FloatToFixedText(share, 3, 0) + QStringLiteral("% ") + TranslateKey("TheoreticalTxt") + u')';
    }
    QString line = TranslateKey("GainTxt") + u'=' + ownGainText(horse) + QStringLiteral(". (")
        + TranslateKey("TheoreticalTxt") + u')';
    if (rate == TYoungHorseWeightGainRate::wgFast)
        line += QStringLiteral(". ") + TranslateKey("NutrientsTxt") + u' ' + TranslateKeyLowerFirst("IncreasedTxt");
    return line;
}

// A mating date counts as a new mating from the eighth day after foaling: with foaling on 1 May, 9
// May counts and 8 May does not. An older date, such as that of the mating that led to this foal,
// gives false, and GetDynamicInformation then shows the new mating date as unknown.
bool matedAgainAfterFoaling(const THorse &horse)
{
    return horse.Data.MatingDate >= horse.Data.PartusDate + 8;
}

// Compares the names itself because the file system's own matching may depend on letter case. The
// path returned carries the spelling found in the folder, so it can be opened there. No match, or
// an empty fileName, gives an empty string, which the caller takes as the sign to fall back. The
// folder is listed again on each call.
QString existingFileIgnoringCase(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString supplyLine(const QString &nutrient, const TNutrientValues &values)
{
    // The percentage below divides by the requirement, so a missing, zero or negative one ends
    // here with an empty string. Otherwise an intake of 50 against a requirement of 40 gives 50 *
    // 100 / 40 = 125 %.
    const std::optional<double> requirement = values.Requirement;
    if (!requirement || *requirement <= 0)
        return QString();
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const double intake = values.Supply;
    return organizer.GetName(nutrient) + u' ' + organizer.NutrientValueString(nutrient, intake) + u' '
        + organizer.GetUnit(nutrient) + QStringLiteral(" (")
        + FormatFloatPadded(intake * 100 / *requirement, 4, 0).trimmed() + QStringLiteral("%)");
}

// " (<age>)" after the birth date; nothing while the birth date is not set, which gives no age.
QString ageInBrackets(const TAnimalData &data, const QString &age)
{
    return data.BirthDate == NoDate ? QString() : QStringLiteral(" (") + age + u')';
}
} // namespace

QString AgeDescription(const THorse &horse)
{
    // An adult goes straight to years, whatever its age in months; a young horse gets there only
    // once it has reached the limit.
    if (!horse.IsAdult() && horse.YoungHorseAgeInMonths() < YoungMonthsShownAsMonths)
        return youngMonthsAndDays(horse);
    return QString::number(adultYears(horse)) + u' ' + TranslateKey("YearsTxt");
}

QString SexDescription(const THorse &horse)
{
    // The category's name is put in front only when the stored sex is female, so a pregnant or
    // lactating category with another sex shows the sex alone.
    const QString sex = SexDisplayName(horse.Data.Sex);
    if (horse.Data.Sex == TSex::seFemale && (is(horse, acPregnant) || is(horse, acLactating)))
        return category(horse) + u' ' + sex;
    return sex;
}

QString BloodTypeDescription(const THorse &horse)
{
    return BloodTypeDisplayName(horse.Breed.BloodType);
}

QString AdultOrYoungText(const THorse &horse)
{
    return horse.IsAdult() ? TranslateKey("AdultTxt") : AnimalCategoryDisplayName(acYoung);
}

QString BreedInfo(const THorse &horse)
{
    const QString name = horse.Breed.DisplayName(TPreferences::ActiveCountry());
    return name.isEmpty() ? TranslateKey("UnknownTxt") : name;
}

// A factor of 0 means no work beyond maintenance and gives no text. The callers in this source ask
// showsWork first, which already demands a factor above 0.
QString AdultTrainingInfo(const THorse &horse)
{
    if (horse.Data.UserDefWorkFactor == 0)
        return QString();
    return TranslateKey("WorkIntensityTxt") + QStringLiteral(": ") + workLevelName(horse) + QStringLiteral(" (")
        + workFactorText(horse) + u'*' + AnimalCategoryDisplayName(acMaintenance) + u')';
}

// Carries the same level and multiple as AdultTrainingInfo but no label, for callers that write
// their own or need none. A change to the wording of one usually belongs in the other too.
QString AdultTrainingDescription(const THorse &horse)
{
    if (horse.Data.UserDefWorkFactor == 0)
        return QString();
    return workLevelName(horse) + QStringLiteral(" (") + workFactorText(horse) + QStringLiteral(" * ")
        + AnimalCategoryDisplayName(acMaintenance) + u')';
}

QString BodyWeightCorrectionText(const THorse &horse)
{
    // Only the plus sign is added here, as a negative number brings its own minus: 0.12 gives +12
    // and -0.08 gives -8. Zero would read as fattening, which is why the callers skip the line
    // when the factor is 0.
    const double factor = horse.Data.UserDefMaintenanceEnergyFactor;
    return TranslateKey("BodyWeightCorrectionTxt") + u'=' + (factor >= 0 ? QStringLiteral("+") : QString())
        + FloatToFixedText(factor * 100, 2, 0) + QStringLiteral("% ")
        + (factor >= 0 ? TranslateKey("HorseFatteningTxt") : TranslateKey("HorseSlimmingTxt"));
}

QString GrazingInfo(const THorse &horse)
{
    return QString::number(horse.Data.HoursOnPasture) + u' ' + TranslateKey("HoursOnPastureTxt");
}

QString HorseTypeInfo(const THorse &horse)
{
    return TranslateKey("BloodTypeTxt") + u' ' + BloodTypeDescription(horse) + QStringLiteral(". ")
        + TranslateKey("SexTxt") + u' ' + SexDescription(horse) + QStringLiteral(". ") + TranslateKey("CategoryTxt")
        + u' ' + category(horse);
}

QString HorsePictureFileName(THorseImageSource source, const QString &imageFileName, const QString &breedImageFileName)
{
    // Folder and name are joined without a separator, so BreedImagesFolder() has to end with one.
    // The path is built up front because each source can end with it.
    const QString caveHorse = TPreferences::BreedImagesFolder() + QStringLiteral("cavehorse.jpg");
    switch (source) {
    case THorseImageSource::hiBreedHorse: {
        const QString found = existingFileIgnoringCase(TPreferences::BreedImagesFolder(), breedImageFileName);
        return found.isEmpty() ? caveHorse : found;
    }
    case THorseImageSource::hiUserHorse: {
        const QString own = UserPictureFileOfName(imageFileName);
        return own.isEmpty() ? caveHorse : own;
    }
    case THorseImageSource::hiCaveHorse:
        // Without a default label a compiler can warn when a new source is not handled here; a
        // value outside the listed ones still ends at the cave horse below.
        break;
    }
    return caveHorse;
}

QString ActiveImageFileName(const THorse &horse)
{
    return HorsePictureFileName(horse.Data.HorseImageSource, horse.Data.ImageFileName, horse.Breed.ImageFileName());
}

QString GetRequirementRelevantInformation(const THorse &horse)
{
    // The parts follow a fixed order and each brings its own trailing comma and space, except the
    // active bonus, which therefore has to stay last.
    QString text = category(horse) + QStringLiteral(": ");
    if (is(horse, acYoung) || is(horse, acTraining))
        text += SexDescription(horse) + QStringLiteral(", ");
    text += AgeDescription(horse) + QStringLiteral(", ") + BloodTypeDescription(horse) + QStringLiteral(", ")
        + BreedInfo(horse) + QStringLiteral(", ")
        + TranslateKey("RequirementInfoBodyWeightKgTxt").arg(FormatFloatPadded(horse.GetLastBW(), 4, 0).trimmed())
        + QStringLiteral(", ");
    // Tested first so that the pregnancy or lactation month is asked for here only when it is
    // known; otherwise the text of the problem takes its place.
    if (!horse.ReproductionMonthKnown())
        text += horse.ReproductionDateProblem() + QStringLiteral(", ");
    else if (is(horse, acPregnant))
        text += TranslateKey("RequirementInfoMonthPregnantTxt").arg(QString::number(horse.PregnancyMonth()))
            + QStringLiteral(", ");
    else if (is(horse, acLactating))
        text += TranslateKey("RequirementInfoMonthLactatingTxt").arg(QString::number(horse.LactationMonth()))
            + QStringLiteral(", ");
    if (showsWork(horse))
        text += AdultTrainingDescription(horse) + QStringLiteral(", ");
    if (is(horse, acBreedingMale))
        text += TranslateKey("RequirementInfoStallionInServiceTxt") + QStringLiteral(", ");
    if (hasActiveEnergyBonus(horse))
        text += TranslateKey("RequirementInfoActiveEnergyBonusTxt");
    return text;
}

void GetStaticInformation(const THorse &horse, QStringList &lines)
{
    if (!horse.HorseOwner.isEmpty())
        lines << TranslateKey("HorseOwnerTxt") + u'=' + horse.HorseOwner;
    lines << TranslateKey("BirthDateTxt") + u'=' + ShortDateText(horse.Data.BirthDate);
    lines << TranslateKey("AgeTxt") + u'=' + AgeDescription(horse);
    lines << TranslateKey("SexTxt") + u'=' + SexDescription(horse);
    lines << TranslateKey("BloodTypeTxt") + u'=' + BloodTypeDescription(horse);
    lines << TranslateKey("BreedTxt") + u'=' + BreedInfo(horse);
}

void GetDynamicInformation(const THorse &horse, QStringList &lines)
{
    const TAnimalData &data = horse.Data;
    lines << TranslateKey("CategoryTxt") + u'=' + category(horse);
    if (horse.IsAdult())
        adultWeightLines(horse, lines);
    else
        youngWeightLines(horse, lines);
    if (data.UserDefMaintenanceEnergyFactor != 0)
        lines << BodyWeightCorrectionText(horse);
    if (is(horse, acYoung)) {
        lines << TranslateKey("TrainingTxt") + u'=' + youngTraining(horse) + untrainedActiveSuffix(horse);
        lines << youngGainLine(horse);
    }
    if (is(horse, acPregnant)) {
        lines << TranslateKey("MatingDateTxt") + u'=' + ShortDateText(data.MatingDate) + QStringLiteral(", ")
                + TranslateKey("PregnancyMonthTxt") + u' ' + QString::number(horse.PregnancyMonth());
        // The optional is tested, not the number in it, so a count of 0 days is shown as 0 and
        // only a missing count reads as unknown.
        const std::optional<int> days = horse.DaysToFoaling();
        lines << TranslateKey("DaysToFoalingTxt") + u'=' + (days ? QString::number(*days) : TranslateKey("UnknownTxt"))
                + QStringLiteral(",  ") + TranslateKey("DateTxt") + u' ' + ShortDateText(horse.ExpectedPartusDate());
    }
    if (is(horse, acLactating)) {
        lines << TranslateKey("ParturitionDateTxt") + u'=' + ShortDateText(data.PartusDate);
        lines << (matedAgainAfterFoaling(horse) ? TranslateKey("MatingDateTxt") + u'=' + ShortDateText(data.MatingDate)
                                                : TranslateKey("NewTxt") + u' ' + TranslateKey("MatingDateTxt") + u'='
                          + TranslateKey("UnknownTxt"));
    }
    // The problem is added below the pregnancy or lactation lines, not in place of them as in
    // GetRequirementRelevantInformation.
    if (!horse.ReproductionMonthKnown())
        lines << horse.ReproductionDateProblem();
    // This line and the active-horse line further down exclude each other: showsWork demands that
    // the horse is not active, hasActiveEnergyBonus that it is.
    if (showsWork(horse))
        lines << TranslateKey("WorkIntensityTxt") + u'=' + AdultTrainingDescription(horse);
    if (is(horse, acBreedingMale))
        lines << TranslateKey("InServiceTxt") + u'=' + ShortDateText(data.BreedingPeriodStartDate)
                + QStringLiteral(" - ") + ShortDateText(data.BreedingPeriodEndDate);
    if (hasActiveEnergyBonus(horse))
        lines << TranslateKey("ActiveHorseTxt") + u'=' + TranslateKey("IncreasedEnergyRequirement10pctTxt");
    if (horse.IsOnPasture())
        lines << TranslateKey("GrazingTxt") + u'=' + QString::number(data.HoursOnPasture) + u' '
                + TranslateKey("HoursTxt");
    if (horse.HasQuarantine())
        lines << TranslateKey("QuarantineTxt") + u'=' + ShortDateText(horse.TreatmentList().HorseOKToStartDate);
}

// Shares the helpers of GetDynamicInformation but writes its own labels and order, so a new fact
// has to be added to both functions to appear in both.
void GetHorseDescriptions(const THorse &horse, QStringList &lines, bool updateCurrentInfo)
{
    const TAnimalData &data = horse.Data;
    lines << TranslateKey("HorseInfoTxt") + QStringLiteral(" \"") + horse.HorseName + QStringLiteral("\" - ")
            + ShortDateText(Today());
    lines << BreedInfo(horse);
    lines << SexDescription(horse);
    if (!horse.IsAdult()) {
        // Makes the same choice as AgeDescription, but its years take the YearTxt key instead of
        // YearsTxt, so a call to that function would change the text.
        const QString age = horse.YoungHorseAgeInMonths() < YoungMonthsShownAsMonths
            ? youngMonthsAndDays(horse)
            : QString::number(adultYears(horse)) + u' ' + TranslateKey("YearTxt");
        if (!updateCurrentInfo)
            lines << TranslateKey("BornTxt") + u' ' + ShortDateText(data.BirthDate) + ageInBrackets(data, age);
        lines << youngTraining(horse) + u' ' + TranslateKey("TrainingTxt") + untrainedActiveSuffix(horse);
    } else if (!updateCurrentInfo) {
        lines << TranslateKey("BornTxt") + QStringLiteral(": ") + ShortDateText(data.BirthDate)
                + ageInBrackets(data, QString::number(adultYears(horse)) + u' ' + TranslateKey("YearTxt"));
    }
    lines << TranslateKey("BodyWeightTxt") + QStringLiteral(" kg: ") + FormatFloatPadded(horse.GetLastBW(), 4, 0);
    if (!horse.IsAdult()) {
        if (data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast)
            lines << TranslateKey("RapidRaisingRegimeTxt");
        lines << TranslateKey("GainTxt") + FormatFloatPadded(horse.DailyGain(Today()), 5, 2) + u' '
                + TranslateKey("KgPerDayTxt");
    }
    if (is(horse, acPregnant))
        lines << TranslateKey("MatingDateTxt") + u' ' + ShortDateText(data.MatingDate);
    if (is(horse, acLactating)) {
        lines << TranslateKey("ParturitionDateTxt") + u' ' + ShortDateText(data.PartusDate);
        // Only a mating later than the foaling is listed; an equal or earlier date is left out.
        if (data.PartusDate < data.MatingDate)
            lines << TranslateKey("MatingDateTxt") + u' ' + ShortDateText(data.MatingDate);
    }
    if (showsWork(horse))
        lines << AdultTrainingInfo(horse);
    // BodyWeightCorrectionText joins label and value with an equals sign, which becomes a spaced
    // colon here. The replacement covers the whole text, so an equals sign inside a translation
    // would change as well.
    if (data.UserDefMaintenanceEnergyFactor != 0)
        lines << BodyWeightCorrectionText(horse).replace(u'=', QStringLiteral(" : "));
    if (hasActiveEnergyBonus(horse))
        lines << TranslateKey("IncreasedEnergyRequirement10pctTxt");
    if (horse.IsOnPasture())
        lines << GrazingInfo(horse);
}

void GetHorseFeedingInfo(const THorse &horse, QStringList &lines)
{
    // A horse without a feed list is treated like one with an empty list: nothing is appended, not
    // even the heading.
    const TFeedList *feedList = horse.FeedList();
    if (!feedList || feedList->Count() == 0)
        return;
    lines << TranslateKey("RationTxt") + u' ' + ShortDateText(feedList->LastUpdated());
    for (const int ID : feedList->TypeSortedFeedIDs()) {
        // Either lookup may give null, and each is covered separately: a missing ration line shows
        // 0 kg, and a feed that is not found leaves its weight without a name.
        const TFeed *feed = TFeedList::GetFeed(ID);
        const TFeedInfo *line = feedList->GetInfo(ID);
        lines << FormatFloatPadded(line ? line->Kilo() : 0, 8, 3) + QStringLiteral(" kg  ")
                + (feed ? feed->FeedName : QString());
    }
    lines << QString();
    lines << TranslateKey("EnergyAndProteinSupplyTxt") + u':';
    const QStringList nutrients = {QStringLiteral("Energy"), QStringLiteral("Protein")};
    // Both nutrients are worked out together. At(index) is read with the index of the nutrients
    // list, so names and values must stay in the same order.
    const TShownNutrientValues values(horse, nutrients);
    // An empty result of supplyLine is appended too and shows as a blank line.
    for (int index = 0; index < nutrients.size(); ++index)
        lines << supplyLine(nutrients[index], values.At(index));
}
