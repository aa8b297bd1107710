#pragma once

// The feeds shipped with the program (resources/GlobalFeedCollection.xml) and the brand list that
// names their brand (resources/BrandsCollection.xml), built from typical published values per kg
// dry matter. scripts/make-shipped-feeds writes both files with bench/make_shipped_feeds.cpp; the
// nutrition tests check that the files are what this builder gives.
//
// The published figures give energy as DE in Mcal and protein as crude protein. The program keeps
// a feed's energy and protein in the default system of its origin country, so both are converted
// here with the program's own conversions, the same ones that turn them back into the user's
// outputs. Everything else is stored per kg dry matter in the nutrient's unit: g for protein,
// lysine, the constituents and the macro-minerals, mg for the trace elements, IU for vitamins.
#include "foundation/vandrel_date.h"
#include "nutrition/brands.h"
#include "nutrition/country_ep_selection.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_energy_protein_conversions.h"

#include <memory>
#include <vector>

namespace shipped_feeds {

// Every shipped feed comes from country 44 under its generic brand.
inline constexpr int Origin = 44;
inline constexpr int GenericBrandID = 101;
inline constexpr const char *GenericBrandName = "GENERIC44";
inline constexpr int MyFeedsBrandID = 6;
inline constexpr const char *MyFeedsBrandName = "MYFEED";
// Feed IDs: 990000 + the template ID for the template feeds, from 990201 on for the others. An
// old date, so that a feed the web service delivers under the same ID replaces the shipped one.
inline constexpr int TemplateFeedIDBase = 990000;
inline constexpr int StarterFeedIDBase = 990200;
inline TDateTime LastUpdated()
{
    return EncodeDateTime(2000, 1, 1, 0, 0, 0, 0);
}

// One row of a feed table: dry matter in % of the feed, DE in Mcal/kg DM, thiamin (vitamin B1)
// and riboflavin (vitamin B2) in mg/kg DM, the rest in % of DM. The fibre is crude fibre (Weende),
// the measure the program's "Fibre" holds; NDF and ADF have no nutrient of their own in the
// program and are not kept.
struct TableRow
{
    double dryMatter, deMcal, crudeProtein, lysine, calcium, phosphorus, magnesium, potassium, sodium, crudeFibre,
        starch, sugar, fat, chloride, sulphur, thiamin, riboflavin;
};

// The published rows (typical values, NRC 2007 feed composition tables and open feed tables; the
// crude fibre from the crude-fibre columns of such tables). Forages are rich in chloride and
// riboflavin, grains and seeds in thiamin.
inline constexpr TableRow GrassHayMid{88, 2.0, 10, 0.35, 0.45, 0.25, 0.17, 1.8, 0.03,
                                      30, 2,   10, 2.5,  0.5,  0.2,  2.5,  10};
inline constexpr TableRow GrassHayLate{89, 1.8, 7, 0.25, 0.35, 0.20, 0.13, 1.5, 0.02, 34, 1.5, 8, 2, 0.4, 0.15, 2, 7};
inline constexpr TableRow TimothyHay{89, 1.9, 9, 0.3, 0.45, 0.22, 0.14, 1.7, 0.02, 32, 2, 9, 2.5, 0.5, 0.13, 2.5, 10};
inline constexpr TableRow GrassHaylage{55, 2.2, 12, 0.4, 0.50, 0.28, 0.18, 2.4, 0.05, 28, 1, 6, 3, 0.6, 0.2, 2, 8};
inline constexpr TableRow AlfalfaHay{90, 2.3, 18, 0.8, 1.35, 0.25, 0.30, 2.3, 0.10, 29, 2, 6, 2, 0.4, 0.28, 3.4, 12};
inline constexpr TableRow SpringPasture{20, 2.6, 20, 0.8, 0.55, 0.40, 0.20, 3.0, 0.05, 20, 2, 12, 4, 0.6, 0.25, 5, 15};
inline constexpr TableRow Oats{89, 3.2, 12.5, 0.45, 0.10, 0.38, 0.15, 0.5, 0.02, 11.5, 44, 2, 5, 0.1, 0.21, 6.5, 1.6};
inline constexpr TableRow Barley{89, 3.7, 12, 0.42, 0.06, 0.38, 0.14, 0.5, 0.02, 5.5, 57, 2.5, 2, 0.15, 0.16, 5, 1.9};
inline constexpr TableRow MaizeGrain{88,  3.9, 9, 0.26, 0.03, 0.30, 0.12, 0.4, 0.01,
                                     2.5, 70,  2, 4,    0.05, 0.12, 3.9,  1.3};
inline constexpr TableRow WheatBran{89, 3.3, 17, 0.65, 0.13, 1.20, 0.50, 1.4, 0.05, 11, 22, 6, 4, 0.07, 0.22, 6, 4};
inline constexpr TableRow BeetPulp{90, 2.9, 9, 0.55, 0.90, 0.10, 0.25, 0.8, 0.25, 20, 0.5, 7, 0.8, 0.1, 0.22, 0.4, 0.8};
inline constexpr TableRow SoybeanMeal{89, 3.6, 49, 3.0, 0.35, 0.70, 0.30, 2.3, 0.03, 7, 2, 9, 1.5, 0.05, 0.44, 6.5, 3};
inline constexpr TableRow Linseed{92, 4.3, 22, 0.9, 0.25, 0.60, 0.40, 0.9, 0.08, 6.5, 2, 2, 37, 0.05, 0.23, 17, 1.7};
inline constexpr TableRow VegetableOil{100, 8.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0};
// Cereal straw, estimated typical values (not in the published table above): its B vitamins below
// those of late-cut hay, as the grass's are lost as it ripens.
inline constexpr TableRow CerealStraw{90, 1.6, 4,   0.12, 0.30, 0.08, 0.10, 1.3, 0.05,
                                      43, 0.5, 1.5, 1.5,  0.3,  0.14, 1,    2};

// Rows of the templates the published table has no row for, made from the rows it has. Only the
// values per kg DM move; the dry matter is the one of the first row.
inline constexpr TableRow Fieldwise(const TableRow &a, const TableRow &b, const TableRow &c,
                                    double (*value)(double, double, double))
{
    return {a.dryMatter,
            value(a.deMcal, b.deMcal, c.deMcal),
            value(a.crudeProtein, b.crudeProtein, c.crudeProtein),
            value(a.lysine, b.lysine, c.lysine),
            value(a.calcium, b.calcium, c.calcium),
            value(a.phosphorus, b.phosphorus, c.phosphorus),
            value(a.magnesium, b.magnesium, c.magnesium),
            value(a.potassium, b.potassium, c.potassium),
            value(a.sodium, b.sodium, c.sodium),
            value(a.crudeFibre, b.crudeFibre, c.crudeFibre),
            value(a.starch, b.starch, c.starch),
            value(a.sugar, b.sugar, c.sugar),
            value(a.fat, b.fat, c.fat),
            value(a.chloride, b.chloride, c.chloride),
            value(a.sulphur, b.sulphur, c.sulphur),
            value(a.thiamin, b.thiamin, c.thiamin),
            value(a.riboflavin, b.riboflavin, c.riboflavin)};
}
// base + (to - from): base moved by the step from one row to another.
inline constexpr TableRow Shifted(const TableRow &base, const TableRow &from, const TableRow &to)
{
    return Fieldwise(base, from, to, [](double x, double f, double t) { return x + (t - f); });
}
// The mean of two rows.
inline constexpr TableRow Midway(const TableRow &a, const TableRow &b)
{
    return Fieldwise(a, b, b, [](double x, double y, double) { return (x + y) / 2; });
}
inline constexpr TableRow WithDryMatter(TableRow row, double dryMatter)
{
    row.dryMatter = dryMatter;
    return row;
}
// Early-cut hay: the mid cut moved once more by the step from the late to the mid cut.
inline constexpr TableRow GrassHayEarly = Shifted(GrassHayMid, GrassHayLate, GrassHayMid);
// Haylage moves with the cut as hay does.
inline constexpr TableRow HaylageEarly = Shifted(GrassHaylage, GrassHayMid, GrassHayEarly);
inline constexpr TableRow HaylageLate = Shifted(GrassHaylage, GrassHayMid, GrassHayLate);
// Clover-grass hay: midway between grass hay of the cut and alfalfa hay.
inline constexpr TableRow CloverHayEarly = WithDryMatter(Midway(GrassHayEarly, AlfalfaHay), 89);
inline constexpr TableRow CloverHayMid = WithDryMatter(Midway(GrassHayMid, AlfalfaHay), 89);
// Summer pasture: midway between spring pasture and mid-maturity hay, as fresh grass (25 % DM).
inline constexpr TableRow SummerPasture = WithDryMatter(Midway(SpringPasture, GrassHayMid), 25);
// Winter pasture: standing grass past its growth, valued as late-cut hay, as fresh grass (30 % DM).
inline constexpr TableRow WinterPasture = WithDryMatter(GrassHayLate, 30);

// The trace elements, mg/kg DM: the middle of the published ranges (forages: Fe 80-300, Cu 4-8,
// Mn 40-80, Zn 20-35, Se 0.02-0.1, I 0.1-0.3, Co 0.05-0.2; grains: Fe 50-90, Mn 15-40).
struct TraceElements
{
    double iron, copper, manganese, zinc, selenium, iodine, cobalt;
};
inline constexpr TraceElements ForageTraceElements{190, 6, 60, 27.5, 0.06, 0.2, 0.125};
inline constexpr TraceElements GrainTraceElements{70, 6, 27.5, 27.5, 0.06, 0.2, 0.125};

// Vitamin A activity and vitamin E, IU/kg DM: fresh pasture 100,000 and 100-300; conserved
// forage keeps 10-30 % of it (the middle, 20 %). Grains are poor in both and get none.
struct Vitamins
{
    double vitaminA, vitaminE;
};
inline constexpr Vitamins FreshPastureVitamins{100000, 200};
inline constexpr Vitamins ConservedForageVitamins{20000, 40};

inline const QString TypicalValuesText =
    QStringLiteral("Typical published values for a first ration; real feeds vary widely. Have your own feed analysed.");
inline const QString EstimatedValuesText =
    QStringLiteral("Estimated typical values for a first ration; real feeds vary widely. Have your own feed analysed.");
inline const QString LabelValuesText =
    QStringLiteral("Illustrative label values of such a product; use the label of the product you feed.");

struct FeedFromTable
{
    int id;
    const char *name;
    TFeedType type;
    TFeedTemplate feedTemplate;
    TableRow row;
    const TraceElements *traceElements;
    const Vitamins *vitamins;
    const QString *userText;
};

inline std::vector<FeedFromTable> TableFeeds()
{
    using enum TFeedTemplate;
    using enum TFeedType;
    const TraceElements *forage = &ForageTraceElements;
    const TraceElements *grains = &GrainTraceElements;
    const Vitamins *fresh = &FreshPastureVitamins;
    const Vitamins *kept = &ConservedForageVitamins;
    const QString *typical = &TypicalValuesText;
    const QString *estimated = &EstimatedValuesText;
    auto templateID = [](TFeedTemplate feedTemplate) { return TemplateFeedIDBase + FeedTemplateID(feedTemplate); };
    auto starterID = [](int number) { return StarterFeedIDBase + number; };
    return {
        {templateID(TemplateFeed_HayEarlyCut), "Hay, early cut", hay, TemplateFeed_HayEarlyCut, GrassHayEarly, forage,
         kept, estimated},
        {templateID(TemplateFeed_HayMediumCut), "Hay, medium cut", hay, TemplateFeed_HayMediumCut, GrassHayMid, forage,
         kept, typical},
        {templateID(TemplateFeed_HayLateCut), "Hay, late cut", hay, TemplateFeed_HayLateCut, GrassHayLate, forage, kept,
         typical},
        {templateID(TemplateFeed_Straw), "Straw", hay, TemplateFeed_Straw, CerealStraw, forage, nullptr, estimated},
        {templateID(TemplateFeed_HaylageEarlyCut), "Haylage, early cut", haylage, TemplateFeed_HaylageEarlyCut,
         HaylageEarly, forage, kept, estimated},
        {templateID(TemplateFeed_HaylageMediumCut), "Haylage, medium cut", haylage, TemplateFeed_HaylageMediumCut,
         GrassHaylage, forage, kept, typical},
        {templateID(TemplateFeed_HaylageLateCut), "Haylage, late cut", haylage, TemplateFeed_HaylageLateCut,
         HaylageLate, forage, kept, estimated},
        {templateID(TemplateFeed_PastureSpring), "Pasture, spring", pasture, TemplateFeed_PastureSpring, SpringPasture,
         forage, fresh, typical},
        {templateID(TemplateFeed_HayCloverEarlyCut), "Clover hay, early cut", hay, TemplateFeed_HayCloverEarlyCut,
         CloverHayEarly, forage, kept, estimated},
        {templateID(TemplateFeed_HayCloverMediumCut), "Clover hay, medium cut", hay, TemplateFeed_HayCloverMediumCut,
         CloverHayMid, forage, kept, estimated},
        {templateID(TemplateFeed_AlfAlfa), "Alfalfa hay", hay, TemplateFeed_AlfAlfa, AlfalfaHay, forage, kept, typical},
        {templateID(TemplateFeed_PastureSummer), "Pasture, summer", pasture, TemplateFeed_PastureSummer, SummerPasture,
         forage, fresh, estimated},
        {templateID(TemplateFeed_PastureWinter), "Pasture, winter", pasture, TemplateFeed_PastureWinter, WinterPasture,
         forage, kept, estimated},

        {starterID(1), "Grass hay, mid maturity", hay, TemplateFeed_NotTemplate, GrassHayMid, forage, kept, typical},
        {starterID(2), "Grass hay, late cut", hay, TemplateFeed_NotTemplate, GrassHayLate, forage, kept, typical},
        {starterID(3), "Timothy hay", hay, TemplateFeed_NotTemplate, TimothyHay, forage, kept, typical},
        {starterID(4), "Grass haylage", haylage, TemplateFeed_NotTemplate, GrassHaylage, forage, kept, typical},
        {starterID(5), "Alfalfa (lucerne) hay", hay, TemplateFeed_NotTemplate, AlfalfaHay, forage, kept, typical},
        {starterID(6), "Pasture grass, spring", pasture, TemplateFeed_NotTemplate, SpringPasture, forage, fresh,
         typical},
        {starterID(7), "Oats", grain, TemplateFeed_NotTemplate, Oats, grains, nullptr, typical},
        {starterID(8), "Barley", grain, TemplateFeed_NotTemplate, Barley, grains, nullptr, typical},
        {starterID(9), "Maize grain", grain, TemplateFeed_NotTemplate, MaizeGrain, grains, nullptr, typical},
        {starterID(10), "Wheat bran", concentrate, TemplateFeed_NotTemplate, WheatBran, grains, nullptr, typical},
        {starterID(11), "Sugar-beet pulp, dried", concentrate, TemplateFeed_NotTemplate, BeetPulp, grains, nullptr,
         typical},
        {starterID(12), "Soybean meal, 44 % CP", concentrate, TemplateFeed_NotTemplate, SoybeanMeal, grains, nullptr,
         typical},
        {starterID(13), "Linseed, whole", concentrate, TemplateFeed_NotTemplate, Linseed, grains, nullptr, typical},
        {starterID(14), "Vegetable oil", concentrate, TemplateFeed_NotTemplate, VegetableOil, nullptr, nullptr,
         typical},
    };
}

// Minerals: values per kg as fed, as their labels give them. They hold no plant matter, so no
// crude fibre.
struct LabelValue
{
    const char *nutrient;
    double perKgAsFed;
};
struct MineralFeed
{
    int id;
    const char *name;
    double dryMatter;
    std::vector<LabelValue> values;
};

inline std::vector<MineralFeed> MineralFeeds()
{
    return {
        {StarterFeedIDBase + 15,
         "Horse mineral and vitamin mix",
         95,
         {{"Fibre", 0},
          {"Calcium", 180},
          {"Phosphorus", 50},
          {"Magnesium", 50},
          {"Sodium", 60},
          {"Chlor", 90},
          {"Copper", 1250},
          {"Manganese", 3000},
          {"Zinc", 4000},
          {"Selenium", 25},
          {"Iodine", 40},
          {"Cobalt", 10},
          {"Vitamin_A", 300000},
          {"Vitamin_D", 40000},
          {"Vitamin_E", 5000}}},
        {StarterFeedIDBase + 16, "Salt (sodium chloride)", 100, {{"Fibre", 0}, {"Sodium", 393}, {"Chlor", 607}}},
        {StarterFeedIDBase + 17, "Limestone (calcium carbonate)", 99, {{"Fibre", 0}, {"Calcium", 380}}},
    };
}

// DE in Mcal/kg DM in the origin country's energy system, by the conversion the program uses for
// the feed type (the roughage regressions for roughage).
inline double EnergyInOriginSystem(TFeedType type, double deMcal)
{
    const T3EnergyObject published(TEnergyBasis::DE, TEnergyUnit::MCal, 1, deMcal);
    return ConvertFeedEnergy(type, published, T3CountryEPSelection(Origin).CountryDefaultEnergy()).EValue;
}

inline double ProteinInOriginSystem(TFeedType type, double crudeProteinGrams)
{
    const T3ProteinObject published(TProteinCalculationSystem::CP, crudeProteinGrams);
    return ConvertFeedProtein(type, published, T3CountryEPSelection(Origin).CountryDefaultProtein()).ProteinValue();
}

inline std::shared_ptr<TFeed> NewFeed(int id, const char *name, TFeedType type, double dryMatter,
                                      const QString &userText)
{
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = id;
    feed->FeedName = QString::fromUtf8(name);
    feed->BrandID = GenericBrandID;
    feed->Origin = Origin;
    feed->FeedSource = TFeedSource::publicsource;
    feed->FeedType = type;
    feed->DryMatter = dryMatter;
    feed->UserText = userText;
    feed->LastUpDated = LastUpdated();
    return feed;
}

inline void Add(TFeed &feed, const char *nutrient, double value)
{
    feed.AddNutrient(TNutrient(QString::fromLatin1(nutrient), TNutrientSource::nsAnalysed, value));
}

inline std::shared_ptr<TFeed> FeedOf(const FeedFromTable &entry)
{
    const TableRow &row = entry.row;
    auto feed = NewFeed(entry.id, entry.name, entry.type, row.dryMatter, *entry.userText);
    feed->FeedTemplate = entry.feedTemplate;
    feed->CarotenRich = entry.vitamins == &FreshPastureVitamins;
    constexpr double GramsPerPercent = 10;
    Add(*feed, "Energy", EnergyInOriginSystem(entry.type, row.deMcal));
    Add(*feed, "Protein", ProteinInOriginSystem(entry.type, row.crudeProtein * GramsPerPercent));
    Add(*feed, "Lysine", row.lysine * GramsPerPercent);
    Add(*feed, "Fibre", row.crudeFibre * GramsPerPercent);
    Add(*feed, "Starch", row.starch * GramsPerPercent);
    Add(*feed, "Sugar", row.sugar * GramsPerPercent);
    Add(*feed, "Fat", row.fat * GramsPerPercent);
    Add(*feed, "Calcium", row.calcium * GramsPerPercent);
    Add(*feed, "Phosphorus", row.phosphorus * GramsPerPercent);
    Add(*feed, "Magnesium", row.magnesium * GramsPerPercent);
    Add(*feed, "Sodium", row.sodium * GramsPerPercent);
    Add(*feed, "Potassium", row.potassium * GramsPerPercent);
    Add(*feed, "Chlor", row.chloride * GramsPerPercent);
    Add(*feed, "Sulphur", row.sulphur * GramsPerPercent);
    Add(*feed, "Vitamin_B1", row.thiamin);
    Add(*feed, "Vitamin_B2", row.riboflavin);
    if (const TraceElements *trace = entry.traceElements) {
        Add(*feed, "Iron", trace->iron);
        Add(*feed, "Copper", trace->copper);
        Add(*feed, "Manganese", trace->manganese);
        Add(*feed, "Zinc", trace->zinc);
        Add(*feed, "Selenium", trace->selenium);
        Add(*feed, "Iodine", trace->iodine);
        Add(*feed, "Cobalt", trace->cobalt);
    }
    if (const Vitamins *vitamins = entry.vitamins) {
        Add(*feed, "Vitamin_A", vitamins->vitaminA);
        Add(*feed, "Vitamin_E", vitamins->vitaminE);
    }
    return feed;
}

inline std::shared_ptr<TFeed> FeedOf(const MineralFeed &entry)
{
    auto feed = NewFeed(entry.id, entry.name, TFeedType::vitminmix, entry.dryMatter, LabelValuesText);
    for (const LabelValue &value : entry.values)
        Add(*feed, value.nutrient, value.perKgAsFed * 100 / entry.dryMatter);
    return feed;
}

// The shipped feeds, per kg dry matter.
inline std::unique_ptr<TFeedCollection> BuildShippedFeedCollection()
{
    auto collection = std::make_unique<TFeedCollection>();
    for (const FeedFromTable &entry : TableFeeds())
        collection->AddFeed(entry.id, FeedOf(entry));
    for (const MineralFeed &entry : MineralFeeds())
        collection->AddFeed(entry.id, FeedOf(entry));
    return collection;
}

// The brand list that names the brand of the shipped feeds (and the user's own brand).
inline std::unique_ptr<TBrands> BuildShippedBrands()
{
    auto brands = std::make_unique<TBrands>();
    brands->AddBrand(MyFeedsBrandID, std::make_unique<TBrand>(MyFeedsBrandID, QString::fromLatin1(MyFeedsBrandName)));
    brands->AddBrand(GenericBrandID, std::make_unique<TBrand>(GenericBrandID, QString::fromLatin1(GenericBrandName)));
    return brands;
}

} // namespace shipped_feeds
