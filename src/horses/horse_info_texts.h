#pragma once

#include "foundation/horse_enumerations.h"

#include <QString>
#include <QStringList>

class THorse;

// The short plain texts about a horse that its window's information panes, the report headers and
// the ration reports show: age, sex, blood type, breed, training, weights, pregnancy or lactation,
// pasture, quarantine and ration. They are built from the translated texts of the active country,
// the translated names of the enumerations and the horse's data, on the clock's today. None of
// them changes the horse. Callers that place them in HTML escape them.

// Adult: "<years> YearsTxt"; young below 25 months: "<n>th monthTxt, <days> daysTxt" (the month
// of its life it is in); young from 25 months: "<years> YearsTxt".
QString AgeDescription(const THorse &horse);
// The sex; a pregnant or lactating mare's is preceded by the category's name.
QString SexDescription(const THorse &horse);
QString BloodTypeDescription(const THorse &horse);
// "AdultTxt", or the young category's name.
QString AdultOrYoungText(const THorse &horse);
// The breed's name for the active country; "UnknownTxt" when it has none.
QString BreedInfo(const THorse &horse);
// With a work factor: "WorkIntensityTxt: <level> (<factor + 1>*<maintenance>)"; else empty.
QString AdultTrainingInfo(const THorse &horse);
// With a work factor: "<level> (<factor + 1> * <maintenance>)"; else empty.
QString AdultTrainingDescription(const THorse &horse);
// "BodyWeightCorrectionTxt=+15% HorseFatteningTxt" or "...=-10% HorseSlimmingTxt".
QString BodyWeightCorrectionText(const THorse &horse);
// "<hours> HoursOnPastureTxt"
QString GrazingInfo(const THorse &horse);
// "BloodTypeTxt <blood type>. SexTxt <sex>. CategoryTxt <category>"
QString HorseTypeInfo(const THorse &horse);
// The picture a horse shows, by the source and file name stored with it and its breed's picture
// name: the user's own picture or the breed's when its file exists (the breed picture's name
// matched without regard to letter case), else the cave horse. Every window that shows a horse's
// picture takes it from here.
QString HorsePictureFileName(THorseImageSource source, const QString &imageFileName, const QString &breedImageFileName);
// The picture of the horse as it is stored.
QString ActiveImageFileName(const THorse &horse);

// One line in fixed English words that sums up what the requirements depend on.
QString GetRequirementRelevantInformation(const THorse &horse);

// Owner, birth date, age, sex, blood type and breed, as "Key=value" lines.
void GetStaticInformation(const THorse &horse, QStringList &lines);
// Category, weights, body-weight correction, young-horse training and gain, pregnancy, lactation,
// work, breeding season, activity, pasture and quarantine, as "Key=value" lines. An adult without
// any logged weight is shown with the breed's adult weight as theoretical weight (the log itself
// is left empty).
void GetDynamicInformation(const THorse &horse, QStringList &lines);
// The heading lines of the horse's reports; with updateCurrentInfo the birth lines are left out.
void GetHorseDescriptions(const THorse &horse, QStringList &lines, bool updateCurrentInfo);
// The ration (one line per feed) and the energy and protein supply; nothing for an empty feed list.
void GetHorseFeedingInfo(const THorse &horse, QStringList &lines);
