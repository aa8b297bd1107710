#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <optional>

class TAnimalData;
class THorse;

// What the properties page and its category pages hold while the user edits them; the horse takes
// it when the page is written.
struct THorsePropertiesEdit
{
    TAnimalCategory Category = TAnimalCategory::acMaintenance;
    TSex Sex = TSex::seFemale;
    TDateTime BirthDate = NoDate;
    THorseImageSource ImageSource = THorseImageSource::hiCaveHorse;
    QString ImageFileName;
    // The selected breed's adult weight for the selected sex; none without a breed.
    std::optional<double> BreedAdultWeight;
    double ExpectedAdultWeight = 0;
    double UserDefinedWeightGain = 0;
    TYoungHorseWorkIntensity YoungWork = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    TYoungHorseWeightGainRate YoungGainRate = TYoungHorseWeightGainRate::wgNormal;
    double WorkFactor = 0;       // exercise level / 100
    bool HorseIsCovered = false; // the pregnant page's box
    TDateTime MatingDate = NoDate;
    TDateTime ParturitionDate = NoDate;
    int GestationLength = 340;
    bool MatedAgain = false; // the lactating page's box
    TDateTime BreedingStart = NoDate;
    TDateTime BreedingEnd = NoDate;
    bool ActiveHorse = false; // the shown category's active-horse box
    QString FathersName;
    QString MothersName;
    QString RegNo;
    QString Owner;
    // The young horse was made an adult: its body-weight log starts again from the breed's adult
    // weight.
    bool YoungMadeAdult = false;

    bool operator==(const THorsePropertiesEdit &) const = default;
};

// Without a breed an adult's expected weight is taken as this.
constexpr double FallbackAdultWeight = 500;
// The work factor of an active horse.
constexpr double ActiveHorseWorkFactor = 0.101;

struct TPropertiesWriteOutcome
{
    bool BreedUndefined = false; // the expected adult weight fell back to 500 kg
};

// Writes the edit into the animal data, in this order: picture; the breed's adult weight for an
// adult (a young horse made adult included); category, birth date, sex; the category's own values (an exercised mare covered at a
// plausible date becomes pregnant, a pregnant mare not covered goes to exercise or maintenance, a
// lactating mare keeps her mating date unless mated again after the foaling, a stallion out of his
// season goes to maintenance); the work factor 0 outside exercise and pregnancy; the active-horse
// box; names and registration number. The edit's work factor may change (active pregnant mare).
TPropertiesWriteOutcome ApplyPropertiesToAnimalData(THorsePropertiesEdit &edit, TAnimalData &data);

// The whole write-back into a horse: the animal data as above, the owner, the body-weight log (a
// young horse made adult starts it again; a young horse's log follows a new expected adult weight,
// FitBodyWeightsToGrowthCurve), the gain of a young horse that follows its growth curve
// (TakeGrowthCurveGain), and the first entry of an adult's empty body-weight log.
TPropertiesWriteOutcome ApplyPropertiesToHorse(THorsePropertiesEdit &edit, THorse &horse);

// The edit copy of a horse, as the page loads it.
THorsePropertiesEdit PropertiesEditOf(const THorse &horse);

// A category chosen on the properties page, by the horse's birth date: an adult cannot become
// young; a young horse (born after the young-horse limit) becomes an adult only when the user
// agrees, and then takes AdultBirthDateOfYoungHorse.
enum class TCategoryChange { Allowed, AdultCannotBeYoung, YoungBecomesAdult };
TCategoryChange CategoryChangeOf(TAnimalCategory chosen, TDateTime birthDate);
// Today, five years (60 months) back.
TDateTime AdultBirthDateOfYoungHorse();

enum class THorseNameCheck { Accepted, Empty, Illegal, Duplicate };
// Checks a typed name (trimmed first) against the horse's current name and the other horses of
// its stable; names are compared as they are written.
THorseNameCheck CheckHorseName(const QString &typed, const QString &currentName, const QStringList &stableNames);
// The message of a refused duplicate name.
QString DuplicateHorseNameText();
