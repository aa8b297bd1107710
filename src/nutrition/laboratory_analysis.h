#pragma once

#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "nutrition/energy_protein_units.h"

#include <QDate>
#include <QString>

#include <optional>
#include <pugixml.hpp>
#include <vector>

// What the program knows about the laboratories whose analysis files it reads: the countries they
// may come from and the names of the analysed nutrients in the common analysis format.

// The analysis format's name of a laboratory's protein figure that a country's laboratories report
// as the feed's protein: crude protein in the United Kingdom and Ireland, digestible crude protein
// everywhere else.
enum class TLaboratoryProtein { CrudeProtein, DigestibleProtein };

struct TLaboratoryCountry
{
    // The country whose energy and protein systems the laboratory's values are in.
    int Origin = 0;
    // The user countries that may import the laboratory's files.
    std::vector<int> UserCountries;
    TLaboratoryProtein Protein = TLaboratoryProtein::DigestibleProtein;

    bool AcceptedFor(int userCountry) const;
};

// The laboratory country of a Country attribute ("Norge", "Germany", "NETHERLANDS", ...); none for
// a country whose files the program does not read.
std::optional<TLaboratoryCountry> LaboratoryCountryOf(const QString &country);

// True when the document element's name marks an analysis file of a known laboratory.
bool IsLaboratoryAnalysisRoot(const QString &rootName);

// The feed nutrient an analysed value of the analysis format becomes: the global nutrient name,
// empty for a name the program does not take (among them the protein figure the laboratory's
// country does not use). "Dry matter" is not a nutrient and gives empty too.
QString FeedNutrientOfAnalysisName(const QString &analysisName, TLaboratoryProtein protein);

// Whether a dry matter in percent can be an analysed feed's: one in the range of a feed's dry
// matter (OutsideRange::DryMatterPercent) other than its 0 of a dry matter not given.
bool IsAnalysedDryMatter(double percent);

// The dry matter in percent of a "Dry matter" value of the analysis format: a value in percent
// ("%", "% DM") is taken as IsAnalysedDryMatter takes it, a value in a mass per kilogram ("g/kg DM",
// "g/kg", "mg/kg DM", ...) is turned into percent and taken the same way. None for any other value
// or unit.
std::optional<double> AnalysisDryMatterPercent(const QString &valueText, const QString &unit);

// The number of an analysed value's text, "," or "." for the point. None for a remark that holds no
// number ("n.d.", "< 0,1", "-"); a value that is not finite for a text that names one ("NaN",
// "INF", "-Infinity") or a numeral no double holds ("1e400"), so that it is refused as a value out
// of range rather than passed over as not analysed.
std::optional<double> AnalysisValueNumber(const QString &valueText);

// An analysed value of a feed nutrient (a name FeedNutrientOfAnalysisName gives) in the unit the
// program keeps that nutrient in, per kilogram of dry matter: grams for the major nutrients and
// minerals, milligrams for the trace elements. The laboratory's unit may be a percent of the dry
// matter ("%", "% DM"), grams, milligrams or micrograms per kilogram ("g/kg DM", "mg/kg",
// "µg/kg DM") or parts per million. Energy is taken as given, in the energy system of the
// laboratory's country. None for a unit that is none of these.
std::optional<double> AnalysisValueInFeedUnit(const QString &feedNutrient, double value, const QString &unit);

// The values an analysed value in the feed's unit (AnalysisValueInFeedUnit) may take: a nutrient's
// those of OutsideRange::NutrientValue, protein's from -100 g (a poor roughage's digestible protein,
// which the feed takes as 0) up, energy (in the laboratory's energy system, given) those of
// OutsideRange::EnergyMegajoules in that system's unit.
TNumberRange AnalysisValueRange(const QString &feedNutrient, const T3EnergyObject &energySystem);

// The analysis date of a Date attribute: day, month and year separated by ",", ".", "/", "\" or
// "-" ("05.06.2023", "5/6/2023"), eight digits without separators ("05062023"), or year, month
// and day with a four-digit year first ("2023-06-05"). A two-digit year is one of the last
// hundred years up to this one ("05.06.23" is 2023). A date of zeros is not set; a text that gives
// no day from 1900 to 2199 is refused, as every date from outside is.
TOutsideDate AnalysisDate(const QString &text);

// A text of an analysis file as a message quotes it: cut to the length of a feed name.
QString QuotedAnalysisText(const QString &text);

// The text of an attribute an analysis file must give; throws EConvertError naming the element and
// the attribute when it is missing.
QString RequiredAnalysisAttribute(const pugi::xml_node &node, const char *name);

// The message of an analysis file that could not be read: the file's name and what was wrong.
void ShowFeedAnalysisImportError(const QString &fileName, const QString &message);
