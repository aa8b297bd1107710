#pragma once

#include <QString>

// The user's choice of the country whose energy and protein systems the program computes with.
// The choice changes the user's requirement setup in place (every window reads that one setup);
// whoever makes it then announces the change through the change notifier.

// Loads the energy and protein selection of the country of that name (a name of no known country
// gives 44) into the user's requirement setup. The setup's text afterwards.
QString ChooseRequirementCountry(const QString &countryName);
// The name of the setup's country.
QString ChosenRequirementCountryName();
