// The operations of TFeed are spread over these files in src/nutrition/:
//   feed.cpp                  nutrients, per kg feed or dry matter, copies, icons and the checksum
//   feed_analysis_import.cpp  a laboratory analysis read into the feed
//   feed_csv.cpp              the feed as a line of the semicolon-separated file, and its reader
//   feed_reports.cpp          the feed's values as HTML tables and text summaries
//   feed_run_brands.cpp       the operations that use the brand catalogue of the run
//   feed_values.cpp           values as the user reads them, converted into the user's outputs; templates
//   feed_web_record.cpp       the web service's record of one feed
//   feed_xml.cpp              the Feed element and the file of one feed

#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"
#include "nutrition/energy_protein_units.h"
#include "nutrition/nutrient.h"
#include "nutrition/nutrient_numbers.h"
#include "nutrition/nutrient_positions.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>
#include <vector>

class TBrands;
class T3CountryEPSelection;

// The energy and protein outputs a feed's values are read in (the user's, as they are while a read
// or the reads of one nutrient in many feeds run), and the origin countries' systems the values are
// stored in, each looked up once while the feeds read in a row share their origin. It serves one
// read, or one run of reads, during which the user's setup does not change.
class TFeedValueOutputs
{
public:
    // The user's outputs now.
    static TFeedValueOutputs Now();

    const T3EnergyObject &Energy() const { return *FEnergy; }
    const T3ProteinObject &Protein() const { return *FProtein; }
    // The energy and protein systems of the origin country.
    const T3CountryEPSelection &SelectionOf(int country) const;

private:
    TFeedValueOutputs(const T3EnergyObject &energy, const T3ProteinObject &protein)
        : FEnergy(&energy), FProtein(&protein)
    {
    }

    const T3EnergyObject *FEnergy;
    const T3ProteinObject *FProtein;
    mutable const T3CountryEPSelection *FSelection = nullptr;
    mutable int FCountry = 0;
};

// Everything the program knows about one feedstuff: name, brand, web-service identity, origin
// country, source, type, template kind, dry matter, descriptive texts and its nutrient values by
// global nutrient name.
//
// A feed's values are either all per kilogram of dry matter or all per kilogram of feed; the feed
// does not record which (its collection does). Energy and protein are stored in the default
// energy/protein system of the origin country.
class TFeed
{
public:
    TFeed() = default;

    // Web-service ID (positive), the user's own feeds (negative), no feed (0).
    int VarnokID = 0;
    QString FeedName;
    // The brand's display name.
    QString BrandName;
    // The origin country's telephone code.
    int Origin = 0;
    TFeedSource FeedSource = TFeedSource::guaranty;
    TFeedType FeedType = TFeedType::pasture;
    TFeedTemplate FeedTemplate = TFeedTemplate::TemplateFeed_NotTemplate;
    // Dry matter in percent of the feed (0 to 100).
    double DryMatter = 0.0;
    bool CarotenRich = false;
    QString UserText;
    QString FeedUrl;
    TDateTime LastUpDated = NoDate;
    // The brand's ID in the brand catalogue.
    int BrandID = 0;
    // The description of a laboratory analysis (not copied, not saved).
    QString Documentation;

    // A copy of every field but Documentation, with copies of the nutrients.
    std::unique_ptr<TFeed> GetFeedCopy() const;

    // Nutrient access. The nutrients keep the order in which they were added.
    // Adds the nutrient under its name unless the feed already has one of that name (then the
    // existing entry stays and false is returned).
    bool AddNutrient(const TNutrient &nutrient);
    // Replaces the entry of the nutrient's name, or adds it.
    void SetNutrient(const TNutrient &nutrient);
    // The entry, or none; valid until the next nutrient is added. An entry handed out for writing
    // may be changed at any time: the feed's reads by number then read the entries themselves.
    const TNutrient *GetNutrient(const QString &key) const;
    TNutrient *GetNutrient(const QString &key);
    // The same by the nutrient's number, for the reads of one nutrient in many feeds.
    const TNutrient *GetNutrient(const TNutrientKey &key) const
    {
        const int place = FPositions.PositionOf(key.Number, NutrientDict);
        return place < 0 ? nullptr : &NutrientDict[size_t(place)];
    }
    bool HasNutrient(const QString &key) const { return GetNutrient(key) != nullptr; }
    const std::vector<TNutrient> &Nutrients() const { return NutrientDict; }
    int NutrientCount() const { return int(NutrientDict.size()); }
    // The stored value of the nutrient; 0 when the feed lacks it.
    double GetStoredValue(const QString &key) const;

    // Nutrient values as the user reads them (feed_values.cpp), for a feed whose values are per kg
    // feed. Energy and protein are converted from the default system of the origin country into
    // the user's energy and protein outputs, through their values per kg dry matter; every other
    // nutrient comes out as stored. 0 when the feed lacks the nutrient. A feed without dry matter
    // has no value per kg dry matter: its energy and protein pass unchanged within one system and
    // through the proportional conversions, and are 0 where a regression would be needed.
    double GetNutrientValue(const QString &key) const;
    double GetNutrientValue(const TNutrientKey &key) const
    {
        if (key.ValueKind == TNutrientKey::Kind::Stored)
            return FPositions.StoredValue(key.Number, NutrientDict);
        const double *stored = FPositions.ValueAddress(key.Number, NutrientDict);
        return stored ? convertedValue(*stored, key, TFeedValueOutputs::Now()) : 0.0;
    }
    // The same in the outputs given: for the reads of one nutrient in many feeds, which read the
    // user's outputs once.
    double GetNutrientValue(const TNutrientKey &key, const TFeedValueOutputs &outputs) const
    {
        if (key.ValueKind == TNutrientKey::Kind::Stored)
            return FPositions.StoredValue(key.Number, NutrientDict);
        const double *stored = FPositions.ValueAddress(key.Number, NutrientDict);
        return stored ? convertedValue(*stored, key, outputs) : 0.0;
    }
    // The stored value of the nutrient of the number (as GetNutrientValue gives every nutrient but
    // energy and protein); 0 when the feed lacks it. This and the prefetches below are always
    // inline, so that a sum over many feeds keeps its running total in a register.
    [[gnu::always_inline]] double StoredValueOfNumber(int number) const
    {
        return FPositions.StoredValue(number, NutrientDict);
    }
    // Starts the read of where the feed finds its values by number, for a prefetch of a value soon
    // after.
    [[gnu::always_inline]] void PrefetchValueTable() const { FPositions.PrefetchTable(); }
    // Starts the read of the stored value of the nutrient of the number, for a read of it soon
    // after.
    [[gnu::always_inline]] void PrefetchStoredValue(int number) const { FPositions.PrefetchValue(number); }
    // Starts the read of the nutrient's stored value, for a read of it soon after; for energy and
    // protein also of what their conversion reads of the feed.
    [[gnu::always_inline]] void PrefetchNutrientValue(const TNutrientKey &key) const
    {
        PrefetchStoredValue(key.Number);
        if (key.ValueKind != TNutrientKey::Kind::Stored) {
            __builtin_prefetch(&Origin);
            __builtin_prefetch(&DryMatter);
        }
    }
    // GetNutrientValue x 100 / dry matter; 0 when the dry matter is 0.
    double GetNutrientDMValue(const QString &key) const;
    // The values as text, as the feed page shows them: TNutrientOrganizer::FeedValueString for a
    // nutrient the organizer knows, otherwise precision 5 and at most 2 decimals.
    QString GetNutrientValueText(const QString &key) const;
    QString GetNutrientDMValueText(const QString &key) const;
    // The nutrient's unit; empty when the feed lacks it or the organizer does not know it.
    QString GetNutrientUnitText(const QString &key) const;
    // The lysine estimate for a new protein value: 0.03 x the value for a CP output, 0.054 x for DCP.
    double GetLysineWhenProteinIsChanged(double proteinValue) const;
    // The template kind of a new roughage by its energy per kg dry matter against 0.66 and 0.52 FU
    // (in the feed's own energy system); TemplateFeed_NotTemplate outside the pasture, haylage and
    // hay types and for a feed without energy or dry matter.
    TFeedTemplate FindTemplateTypeForNewFeed() const;
    // Fills the nutrients the feed lacks (in the organizer's order) from a template feed whose
    // values are per kg feed: the template's value per kg dry matter, in this feed's energy and
    // protein systems, x this feed's dry matter / 100, marked templated; nutrients the template
    // lacks too get 0, marked user-defined. A feed without dry matter takes the template's.
    void GetTemplateValues(const TFeed &templateFeed);

    // Every value x dry matter / 100.
    void ExpressPerKGFeed();
    // Every value x 100 / dry matter. A feed without dry matter keeps its values: they cannot be
    // put on a basis of no dry matter.
    void ExpressPerKGDM();

    // A name and no nutrients.
    bool IsPlaceHolder() const { return !FeedName.isEmpty() && NutrientDict.empty(); }
    // Same type, and equal dry matter, calcium and selenium per kg dry matter (x 100, truncated).
    // False without a feed to compare.
    bool IsCompatible(const TFeed *testFeed) const;
    // The change checksum: dry matter truncated + origin + length of the name + every stored value
    // x 10 truncated.
    int CheckSumNow() const;

    // The brand name from the catalogue: the brand's name, or BrandID in decimal when the catalogue
    // lacks it.
    void SetBrandName(const TBrands &brands);
    // The same with the brand catalogue of the run (GBrands).
    void SetBrandName();

    // Reports of the feed's values (feed_reports.cpp). Names and texts that come from the user or
    // a data file are HTML-escaped.
    // The font tag that opens a value cell of the nutrient: for the user's own feeds black, grey or
    // green by where the value came from (analysed, templated, user-defined), black otherwise.
    QString GetNutrientFontReportColor(const QString &nutrientName) const;
    // The short table: head, title bar with the name and today, colour legend, and one row per
    // nutrient of the organizer's sequence with its value per kg feed and unit.
    QString ReportShort_NutrientValuesAsHTML() const;
    // The complete table, with a column of values per kg dry matter; the colour legend unless
    // omitLegend. Lines joined by CR LF.
    QString ReportComplete_NutrientValuesAsHTML(bool omitLegend = true) const;
    // Dry matter and every value per kg feed, one per line (CR LF).
    QString NutrientsInfoAsText() const;
    // The cation-anion balance per kg dry matter in mEq ("+332.6", "-41.2"); the translation of
    // "NotAvailableTxt" when sodium, potassium, chlor or sulphur is missing or 0.
    QString DCABInFeedText() const;
    // Calcium over phosphorus of the stored values; 0 when either is missing or phosphorus is 0.
    double CaPRatio() const;
    // "<name 1>/<name 2> = <ratio> <unit 1>/<unit 2>" of the stored values (the unit part empty
    // when both units are equal); empty unless the feed has both with values other than 0.
    QString ReportNutrientRatio(const QString &nutrient1, const QString &nutrient2) const;

    // Indices into the shared image list of feed symbols.
    int FeedTypeIcon() const;
    int FeedIcon() const;

    // The Feed element (see feed_xml.cpp), appended to lines at indent; every text is escaped.
    void FeedAsXML(QStringList &lines, int indent) const;
    // The Feed element at indent 2, lines joined by CR LF.
    QString FeedAsXMLString() const;
    // The Feed element at indent 0, lines joined by CR LF.
    QString ReportValuesAsXML() const;
    // The list-item form of the feed (a dump; nothing reads it back).
    void FeedAsTVandrelXMLObjectXML(QStringList &lines, int indent) const;
    // Fills the feed from a Feed element. Every field is read on its own: a damaged field keeps its
    // default and is described in the returned problems (empty when all was read), and the other
    // fields, the nutrients included, are still read. A damaged nutrient element is skipped.
    QStringList LoadFeedFromXMLNode(const pugi::xml_node &feedNode, const TBrands &brands);
    // The same with the brand catalogue of the run (GBrands).
    QStringList LoadFeedFromXMLNode(const pugi::xml_node &feedNode);
    // Reads a file whose document element is Feed; what went wrong is shown to the user.
    bool LoadFeedFromXMLFile(const QString &fileName, const TBrands &brands);
    // The Feed element inside a web-service feed record: TemplateID and FeedTemplate are both read
    // (FeedTemplate wins), Brand is not read. Problems as for LoadFeedFromXMLNode.
    QStringList LoadWebFeedFromXMLNode(const pugi::xml_node &feedNode);
    // Fills the feed from the body of a web-service feed record (see feed_web_record.cpp). A
    // record that cannot be taken (not XML, no readable Feed element inside) fails and leaves the
    // feed unchanged; damaged fields are defaulted and described in problems.
    OperationResult LoadfromVarnokFeed2(const QByteArray &body, const TBrands &brands, QStringList &problems);

    // Laboratory analyses (feed_analysis_import.cpp). Fills the feed from an analysis file in the
    // common analysis format (a result file of FKRA or BLGG is converted first): name, description, type, analysis date, documentation, the analysed
    // nutrients per kg feed, and the laboratory's country as origin (the values are in its energy
    // and protein systems). The laboratory's country must suit the user's. An unusable or missing
    // dry matter is asked of the user. False when the import was refused or failed; the user has
    // been told why, and the feed is left as it was.
    bool LoadFeedAnalysisFromXML(const QString &fileName);
    // The same for the file's text already read (or converted); fileName names it in messages.
    bool LoadFeedAnalysisFromXMLText(const QByteArray &text, const QString &fileName);

    // Semicolon-separated lines (feed_csv.cpp). A field that holds ";", a quote or a line break is
    // put in quotes (its quotes doubled); the readers take such fields whole.
    // The two header lines: the column names, then the units per kg dry matter or per kg feed.
    static void CSV_ExcelFeedHeaders(QStringList &lines, bool useDMValues);
    // The feed's data line, every field followed by ";".
    QString FeedAsCSV() const;
    // Fills the feed from a header line and a data line; the nth header names the nth field. When
    // the values are per kg feed they are put per kg dry matter. An unreadable Origin or V_ID
    // keeps its value and is described in the returned problems; a column named twice counts once.
    QStringList LoadFromStandardCSV(const QString &headerString, const QString &feedString, bool dmValuesUsed,
                                    const TBrands &brands);

private:
    enum class ElementForm { File, WebRecord };
    QStringList readFeedElement(const pugi::xml_node &feedNode, ElementForm form);
    QStringList readNutrients(const pugi::xml_node &nutrientsNode);
    // The entry whose name is the very text object (not only an equal text), or none.
    TNutrient *nutrientWithSameText(const QString &name);
    // The entry of the name for the feed's own change of it, or none.
    TNutrient *entryToChange(const QString &name);
    // The stored energy or protein value (per kg feed) of the key in the output, per kg feed.
    double convertedValue(double perKgFeed, const TNutrientKey &key, const TFeedValueOutputs &outputs) const;
    // A stored energy or protein value (per kg feed) from the feed's own system (its origin
    // country's) in another system, per kg feed.
    double convertedEnergy(double perKgFeed, const T3EnergyObject &source, const T3EnergyObject &target) const;
    double convertedProtein(double perKgFeed, const T3ProteinObject &source, const T3ProteinObject &target) const;

    std::vector<TNutrient> NutrientDict;
    // Forgotten whenever an entry is added to NutrientDict or a value in it changed.
    TNutrientPositions FPositions;
};

// The feed classes a feed type belongs to.
bool IsRoughage(TFeedType type);

// "Error loading feed <name>, ID = <ID>" and the problems, one per line.
QString FeedLoadProblemText(const TFeed &feed, const QStringList &problems);
