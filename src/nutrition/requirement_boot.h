#pragma once

#include <QString>

// The start-up of the user's requirement setup and of the requirement catalogue, in the current
// nutrition context:
// 1. the setup takes the energy/protein selection of the account country (a country without one
//    of its own takes that of "any country") and is written to "UserRequirementSetup.xml" in
//    tempFolder (a failed write is told and the start goes on);
// 2. "VandrelT3Requirements.xml" in resourcesFolder is loaded when it exists (a missing file leaves
//    the catalogue empty, silently);
// 3. when it fails to load, the user is told "Error booting Requirementsystem", the reason, the
//    file and "Program closes", and the answer is false: the caller ends the program;
// 4. the setup's selected system becomes the catalogue's active one when it is loaded.
bool BootT3Requirementsystem(int accountCountry, const QString &resourcesFolder, const QString &tempFolder);
