// A feed's nutrient values as the user reads them: energy and protein converted from the origin
// country's system into the user's outputs, the value texts and units, and the template rules.
#include "nutrition/feed.h"

#include "foundation/number_text.h"
#include "foundation/significant_number_text.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/feed_energy_protein_conversions.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_context.h"

namespace {
// Both limits are feed units per kilogram of dry matter. FindTemplateTypeForNewFeed converts them
// into the system of the feed's own stored energy before it compares anything with them.
constexpr double HighEnergyLimitFU = 0.66;
constexpr double MiddleEnergyLimitFU = 0.52;

const T3CountryEPSelection &selectionOf(int country)
{
    return Nutrition().CountryEPSelections.Selection(country);
}

// The energy of a feed without dry matter: unchanged within one system, through a proportional
// conversion for concentrates, 0 where the roughage regressions would add their constants.
double energyWithoutDryMatter(TFeedType type, double value, const T3EnergyObject &source, const T3EnergyObject &target)
{
    // This test has to come before the roughage test: a roughage read in its own system keeps its
    // stored value even without dry matter, and only a real conversion gives 0.
    if (source.SameSystem(target))
        return value;
    if (IsRoughage(type))
        return 0.0;
    // The value goes in as it stands, because there is no dry matter to scale it by. The scaled
    // way is in TFeed::convertedEnergy.
    return ConvertFeedEnergy(type, source.WithValue(value), target).EValue;
}

// The value as the feed page shows it (TNutrientOrganizer::FeedValueString), so that one feed reads
// the same wherever it is shown; a name the organizer does not know with at most 2 decimals.
QString valueText(const QString &key, double value)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    if (organizer.HasNutrientElement(key))
        return organizer.FeedValueString(key, value);
    return FloatToSignificantText(value, 5, 2).trimmed();
}

// The level is used directly as an index into arrays of three, 0 for the highest energy and 2 for
// the lowest, so a caller must pass nothing else. Types without templates by level get
// TemplateFeed_NotTemplate.
TFeedTemplate templateOfLevel(TFeedType type, int level)
{
    using enum TFeedTemplate;
    static const TFeedTemplate pasture[] = {TemplateFeed_PastureSpring, TemplateFeed_PastureSummer,
                                            TemplateFeed_PastureWinter};
    static const TFeedTemplate haylage[] = {TemplateFeed_HaylageEarlyCut, TemplateFeed_HaylageMediumCut,
                                            TemplateFeed_HaylageLateCut};
    static const TFeedTemplate hay[] = {TemplateFeed_HayEarlyCut, TemplateFeed_HayMediumCut, TemplateFeed_HayLateCut};
    switch (type) {
    case TFeedType::pasture:
        return pasture[level];
    case TFeedType::haylage:
        return haylage[level];
    case TFeedType::hay:
        return hay[level];
    default:
        return TemplateFeed_NotTemplate;
    }
}
} // namespace

double TFeed::convertedEnergy(double perKgFeed, const T3EnergyObject &source, const T3EnergyObject &target) const
{
    if (DryMatter <= 0.0)
        return energyWithoutDryMatter(FeedType, perKgFeed, source, target);
    // The conversion works per kilogram of dry matter, so the value is scaled up before it and
    // back after it. With 50 % dry matter, 3 per kilogram of feed goes in as 6, and half of the
    // result is returned. Converting the unscaled value would give a wrong result wherever a
    // regression has a constant term.
    return ConvertFeedEnergy(FeedType, source.WithValue(perKgFeed * 100 / DryMatter), target).EValue * DryMatter / 100;
}

double TFeed::convertedProtein(double perKgFeed, const T3ProteinObject &source, const T3ProteinObject &target) const
{
    // Without dry matter a protein value can only pass unchanged between equal bases; for
    // different bases the answer is 0, whatever the feed type.
    if (DryMatter <= 0.0)
        return source.ProteinBasis() == target.ProteinBasis() ? perKgFeed : 0.0;
    return ConvertFeedProtein(FeedType, source.WithValue(perKgFeed * 100 / DryMatter), target).ProteinValue()
        * DryMatter / 100;
}

double TFeed::GetNutrientValue(const QString &key) const
{
    return GetNutrientValue(TNutrientKey(key));
}

TFeedValueOutputs TFeedValueOutputs::Now()
{
    const T3UserRequirementSetup &setup = Nutrition().UserRequirementSetup;
    return TFeedValueOutputs(setup.EnergyOutput(), setup.ProteinOutput());
}

const T3CountryEPSelection &TFeedValueOutputs::SelectionOf(int country) const
{
    // One selection is remembered, that of the last country asked for, so a run of values from one
    // origin needs a single lookup. The pointer refers to an entry held by the nutrition context
    // and is not owned here.
    if (!FSelection || country != FCountry) {
        FSelection = &selectionOf(country);
        FCountry = country;
    }
    return *FSelection;
}

double TFeed::convertedValue(double perKgFeed, const TNutrientKey &key, const TFeedValueOutputs &outputs) const
{
    // Stored values carry no energy or protein system and leave the switch unchanged. The other
    // two kinds are taken to be in the default system of the feed's Origin, so a wrong Origin
    // gives a wrong conversion.
    switch (key.ValueKind) {
    case TNutrientKey::Kind::Energy:
        return convertedEnergy(perKgFeed, outputs.SelectionOf(Origin).CountryDefaultEnergy(), outputs.Energy());
    case TNutrientKey::Kind::Protein:
        return convertedProtein(perKgFeed, outputs.SelectionOf(Origin).CountryDefaultProtein(), outputs.Protein());
    case TNutrientKey::Kind::Stored:
        break;
    }
    return perKgFeed;
}

double TFeed::GetNutrientDMValue(const QString &key) const
{
    // A feed without dry matter answers 0 instead of dividing by zero. Otherwise 4 per kilogram of
    // feed at 40 % dry matter becomes 10 per kilogram of dry matter.
    if (DryMatter == 0.0)
        return 0.0;
    return GetNutrientValue(key) * 100 / DryMatter;
}

QString TFeed::GetNutrientValueText(const QString &key) const
{
    return valueText(key, GetNutrientValue(key));
}

QString TFeed::GetNutrientDMValueText(const QString &key) const
{
    return valueText(key, GetNutrientDMValue(key));
}

QString TFeed::GetNutrientUnitText(const QString &key) const
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    // A nutrient that the feed does not hold has no unit text, even when the organizer knows its
    // unit.
    if (!HasNutrient(key) || !organizer.HasNutrientElement(key))
        return QString();
    return organizer.GetUnit(key);
}

double TFeed::GetLysineWhenProteinIsChanged(double proteinValue) const
{
    // The factor follows the user's protein output, so proteinValue must be in that same system:
    // 100 gives 3 of lysine for crude protein and 5.4 for any other basis.
    const bool crude = Nutrition().UserRequirementSetup.ProteinOutput().ProteinBasis() == TProteinCalculationSystem::CP;
    return (crude ? 0.03 : 0.054) * proteinValue;
}

TFeedTemplate TFeed::FindTemplateTypeForNewFeed() const
{
    // These conditions also protect the steps below: the energy must be there to be compared, and
    // the dry matter is a divisor.
    if (!IsRoughage(FeedType) || !HasNutrient(EnergyName) || DryMatter <= 0.0)
        return TFeedTemplate::TemplateFeed_NotTemplate;
    // The limits in the system the feed's energy is stored in.
    T3EnergyObject system = selectionOf(Origin).CountryDefaultEnergy();
    const T3EnergyObject feedUnits(TEnergyBasis::NE, TEnergyUnit::fe, 1, 0);
    const double high = ConvertEnergy(feedUnits.WithValue(HighEnergyLimitFU), system).EValue;
    const double middle = ConvertEnergy(feedUnits.WithValue(MiddleEnergyLimitFU), system).EValue;
    // The stored energy is per kilogram of feed and the limits are per kilogram of dry matter.
    // With feed units as the system, 0.3 at 50 % dry matter gives 0.6, which lies between 0.52 and
    // 0.66 and so is level 1. A value equal to a limit belongs to the higher level.
    const double energy = GetStoredValue(EnergyName) / (DryMatter / 100);
    const int level = energy >= high ? 0 : (energy >= middle ? 1 : 2);
    return templateOfLevel(FeedType, level);
}

void TFeed::GetTemplateValues(const TFeed &templateFeed)
{
    LastUpDated = Now();
    // The dry matter must be settled before the loop, since each copied value is scaled by it.
    if (DryMatter == 0.0)
        DryMatter = templateFeed.DryMatter;
    QStringList sequence;
    Nutrition().NutrientOrganizer.GetNutrientSequence(sequence);
    FPositions.Forget();
    const T3CountryEPSelection &own = selectionOf(Origin);
    for (const QString &name : sequence) {
        // Values the feed already has are left alone; the template only fills gaps.
        if (HasNutrient(name))
            continue;
        const TNutrient *source = templateFeed.GetNutrient(name);
        if (!source) {
            // A nutrient the template lacks too is entered as a user-defined 0, so that afterwards
            // the feed has an entry for every name in the sequence.
            NutrientDict.emplace_back(name, TNutrientSource::nsUserdefined, 0.0);
            continue;
        }
        double perKgFeed = source->Value;
        // Energy and protein are stored in the system of a feed's origin, so they are converted
        // from the template's country to this feed's. The call is made on templateFeed because its
        // type and dry matter belong to the value.
        if (name == EnergyName)
            perKgFeed = templateFeed.convertedEnergy(perKgFeed, selectionOf(templateFeed.Origin).CountryDefaultEnergy(),
                                                     own.CountryDefaultEnergy());
        else if (name == ProteinName)
            perKgFeed = templateFeed.convertedProtein(
                perKgFeed, selectionOf(templateFeed.Origin).CountryDefaultProtein(), own.CountryDefaultProtein());
        // The value is carried over by way of dry matter: 4 in a template of 40 % is 10 per
        // kilogram of dry matter, and becomes 5 in a feed of 50 %. A template without dry matter
        // gives 0.
        const double perKgDM = templateFeed.DryMatter > 0.0 ? perKgFeed * 100 / templateFeed.DryMatter : 0.0;
        NutrientDict.emplace_back(name, TNutrientSource::nsTemplated, perKgDM * DryMatter / 100);
    }
}
