#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <memory>

class NutritionContext;
class T3RequirementSystem;

// The start-up and shut-down steps of the nutrition layer, in the order the boot runs them. Each
// fills its part of the nutrition context from the files of the folders it is given; problems are
// told to the user and the start goes on, except where a step says otherwise.

// The nutrient organizer: "NutrientOrganizer.xml" in resourcesFolder is loaded, its active schema
// becomes "AllNutrients" and its active country the interface country; a missing file is told
// ("Please Install file ..."). Then the user's decimals are read from
// "UserNutrientInformation.xml" in userDataFolder when that file exists.
void InitializeNutrientOrganizer(NutritionContext &nutrition, const QString &resourcesFolder,
                                 const QString &userDataFolder);

// The requirement utility document: "UtilityClassData.xml" in resourcesFolder is loaded (a missing
// or unreadable file is told and the document stays empty); every factor is divided by 10 (the file
// holds them ten times larger); "NRC-Safety" becomes the set in use, then the user's set (when a
// name is given) when the document holds it. When neither exists the user is told once that requirements are not scaled.
void InitializeVandrelUtilitiesObject(NutritionContext &nutrition, const QString &resourcesFolder,
                                      const QString &userSetName);

// The user's requirement setup and the requirement catalogue:
// 1. the setup takes the energy/protein selection of the account country (a country without one
//    of its own takes that of "any country") and is written to "UserRequirementSetup.xml" in
//    tempFolder (a failed write is told and the start goes on);
// 2. "VandrelT3Requirements.xml" in resourcesFolder is loaded when it exists (a missing file leaves
//    the catalogue empty, silently);
// 3. when it fails to load, the user is told "Error booting Requirementsystem", the reason, the
//    file and "Program closes", and the answer is false: the caller ends the program;
// 4. the setup's selected system becomes the catalogue's active one when it is loaded.
bool BootT3Requirementsystem(NutritionContext &nutrition, int accountCountry, const QString &resourcesFolder,
                             const QString &tempFolder);
// The same, when the caller has already read the catalogue that "VandrelT3Requirements.xml" holds
// (an empty catalogue is given the file's place; none: the file is loaded as above).
bool BootT3Requirementsystem(NutritionContext &nutrition, int accountCountry, const QString &resourcesFolder,
                             const QString &tempFolder, std::unique_ptr<T3RequirementSystem> catalogue);

// The user's nutrient settings when the user's data are loaded: "UserSettings.xml" in
// userDataFolder when it exists; otherwise the defaults, written to that file at once. A file that
// fails to load has been moved aside and told by the loader; the defaults then serve this run and
// are written at shut-down.
void LoadUserSettings(NutritionContext &nutrition, const QString &userDataFolder);
// The user's nutrient settings at shut-down, formatted; a failed write is told and keeps the old file.
OperationResult SaveUserSettings(const NutritionContext &nutrition, const QString &userDataFolder);
