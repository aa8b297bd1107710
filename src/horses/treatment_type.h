#pragma once

#include <QString>
#include <array>

// The kinds of treatment a horse gets, in their fixed order.
enum class TTreatmentType { ttVet, ttWorm, ttVacc, ttShoe, ttRepro, ttOwn };

inline constexpr std::array<TTreatmentType, 6> AllTreatmentTypes = {TTreatmentType::ttVet,   TTreatmentType::ttWorm,
                                                                    TTreatmentType::ttVacc,  TTreatmentType::ttShoe,
                                                                    TTreatmentType::ttRepro, TTreatmentType::ttOwn};

// The type's name in the user's language ("VetTreatmentTxt", ...); "UnknownTxt" for a value
// outside the enumeration.
QString TreatmentTypeTextKey(TTreatmentType type);
// The code files store: "vet", "worm", "vacc", "shoe", "repro", "own".
QString TreatmentTypeCode(TTreatmentType type);
// The type of a code, compared exactly; any other text is the owner's own kind.
TTreatmentType TreatmentTypeOfCode(const QString &code);
// The type's picture in the shared image list: 50, 54, 52, 51, 53, 1.
int TreatmentTypeIcon(TTreatmentType type);
// The element of the type's names in the treatment-name catalogue: "VetTreatments", "Worming",
// "Vaccinations", "Shoeing", "ReproductionTreatments", "UserTreatments".
QString TreatmentGroupElementName(TTreatmentType type);
