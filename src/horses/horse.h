// The operations of THorse are spread over these files in src/horses/:
//   horse.cpp                      creation, state questions (adult, pasture, trained), meals, checksum
//   horse_nutrient_status.cpp      the supply of a nutrient rated against the requirement
//   horse_quantities.cpp           month numbers, metabolic weight, milk, sweat, fetal demands, intakes
//   horse_reproduction_months.cpp  whether the months of pregnancy and lactation are known, and why not
//   horse_requirements.cpp         the requirement calculation of every requirement system
//   horse_weights.cpp              body weights and growth from the weight log, the breed and the curves

#pragma once

#include "foundation/nutrient_flag.h"
#include "foundation/object_serial.h"
#include "foundation/vandrel_date.h"
#include "horses/analyse_array.h"
#include "horses/animal_data.h"
#include "horses/breed.h"
#include "horses/direct_requirement_horse.h"
#include "horses/horse_feed_plan.h"
#include "horses/horse_user_info.h"
#include "horses/treatment_list.h"
#include "horses/weights.h"
#include "nutrition/energy_protein_units.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>

class XmlLineWriter;

class HorseWindows;
class StableWindows;
class TBreeds;
class TFeed;
class TFeedList;
class THorseOwnerStable;
class T3Requirement;

// One horse of a stable: its identity, nine free texts, animal data, its own copy of its breed,
// body-weight log, treatments, feeding plan and meal hours. It belongs to at most one stable and
// opens its own windows through the window services it is given. Destroying a horse object never
// touches the disk: its report files go only when the user deletes the horse.
class THorse
{
public:
    // A horse with empty name and owner, new animal data and breed, empty log, treatments and meal
    // hours, and the given feeding plan (it must exist: the horse owns it). The program's horses
    // are made by Create; a test that looks at the horse alone gives it a plan of its own.
    explicit THorse(std::unique_ptr<THorseFeedPlan> feedPlan);
    THorse(const THorse &) = delete;
    THorse &operator=(const THorse &) = delete;

    // Every horse of the program comes from here: a new horse whose feeding plan is the feed list
    // (a new, empty one without an argument; it must exist: the horse owns it).
    static std::unique_ptr<THorse> Create();
    static std::unique_ptr<THorse> Create(std::unique_ptr<TFeedList> feedList);
    // A new horse, as Create makes it, with the name set.
    static std::unique_ptr<THorse> Create(const QString &aHorseName);
    // A developer horse "TestHorse" of "TestOwner" with the test breed, animal data, feed list,
    // log and user information.
    static std::unique_ptr<THorse> CreateTest();

    // Identity.
    const TObjectSerial Serial; // the horse's number among the program's objects
    QString HorseName;          // also the horse's key in its stable
    QString HorseOwner;
    bool FArchived = false;
    TDateTime FCreatedDate = NoDate;
    TDateTime FArchivedDate = NoDate;
    TDateTime FLastUpdated = NoDate;
    bool FUseExportXMLFileMode = false; // set only while the export form is written
    bool CreatedNowByUser = false;      // set while the user makes the horse in a window
    qint64 ChecksumStart = 0;           // CheckSumNow when the horse window opened

    // The nine free texts, kept as the bytes of their streams (the diary is rich text).
    QByteArray FHorseDescriptionStream;
    QByteArray FHorseOwnerInfoStream;
    QByteArray FVetStream;
    QByteArray FVaccinationsStream;
    QByteArray FShoeingStream;
    QByteArray FWormingStream;
    QByteArray FTrainingSessionsStream;
    QByteArray FHorseConditionStream;
    QByteArray FDiaryStream;

    // Requirement values the requirement calculation leaves for the formulas and reports.
    double DigestibleEnergyRequirement = 0;
    double MetabolisableEnergyRequirement = 0;
    double NetEnergyRequirement = 0;
    double DigestibleMaintenanceEnergy = 0;
    double MetabolisableMaintenanceEnergy = 0;
    double NetMaintenanceEnergy = 0;
    double NRCRequirementDE = 0;
    double NRCRequirementCP = 0;

    // The parts the horse owns.
    TBreed Breed;
    TAnimalData Data;
    TWeights BodyWeights;
    THorseUserInfo UserInfo;
    TTreatmentList FTreatmentList;
    TAnalyseArray FOptimalisert; // from the older files; nothing reads it
    int NumberOfMeals = 0;
    QStringList MealHours;      // one clock time per meal
    QImage bmpNutrientGraphics; // the ration graphic the reports draw

    // The stable the horse belongs to (not owned); none for a horse outside a stable.
    THorseOwnerStable *OwnerStablePtr = nullptr;

    double LastPeriodsWeightGain = 0; // the young horse's own daily gain as loaded
    QString AgentMessage;             // the feeding advice (HTML) for the ration report; kept in the file
    QString WebConsultantUserID;
    QString WebConsultantName;
    QString WebHorseVarnokID;
    QString WebHorseCountryName;
    QString WebHorseRegionName;

    bool IsArchived() const { return FArchived; }
    TTreatmentList &TreatmentList() { return FTreatmentList; }
    const TTreatmentList &TreatmentList() const { return FTreatmentList; }
    // The feeding plan as the horse uses it.
    THorseFeedPlan &FeedPlan() { return *FFeedPlan; }
    const THorseFeedPlan &FeedPlan() const { return *FFeedPlan; }
    // The feed list of the plan, for the windows and reports that show and edit it; none only for
    // a horse on a plan of a test's own.
    TFeedList *FeedList() { return FFeedPlan->FeedList(); }
    const TFeedList *FeedList() const { return FFeedPlan->FeedList(); }

    // Status questions.
    bool IsAdult() const;
    // The horse moves freely (+10 % energy in several formulas).
    bool IsActiveHorse() const;
    // 0 < hours on pasture <= 24, and the plan holds a pasture feed or the pasture quality factor
    // is not 0.
    bool IsOnPasture() const;
    bool IsModelHorse() const;
    // Today is before the treatment list's OK-to-start day.
    bool HasQuarantine() const;
    bool HasMealInformation() const;
    // The body-condition index of the stored factor (three decimals): 1.050 thin 0, 0.950 fat 2,
    // any other 1.
    int HullIndex() const;
    const TFeed *GetFirstPastureFeed() const;

    // The change checksum: the body-weight log, the feeding plan and the animal data checksums,
    // the byte sizes of the diary, description, owner-information and condition texts, and the
    // lengths of name and owner.
    qint64 CheckSumNow() const;
    // A price set for the feed from outside the horse's window (a share of prices): the plan's
    // line of the feed takes it, and a horse without edits since its window's start stays without
    // (ChecksumStart follows), so that closing the window asks only about edits made in it. False
    // when the plan has no line of the feed.
    bool TakeSharedFeedPrice(int feedID, double price);

    // Clears the plan's feed selections and removes its lines whose feed the merged feed collection
    // does not hold.
    void CheckFeedListCompleteness();
    // Takes over the owning stable's meals and meal hours (when there is a stable), then resets
    // every plan line to that many meals.
    void SyncToStableMealHours();

    // The starting values of a horse made in a stable: a warmblood maintenance mare, five years
    // old, normal gain, no young-horse training, pasture quality 1, the cave-horse picture, body
    // condition 1, gestation 340 days; and the stable's preselected breed, looked up by global
    // name first among the user's breeds and then in the catalogue. Its log then holds the breed's
    // adult weight (LogBreedAdultWeightWhenEmpty).
    void InitializeNewHorse(const TBreeds *userBreeds, const TBreeds *breeds);

    // Brings an open horse window to the front; otherwise opens one (placed 20 pixels per open
    // horse window of the stable below and right of the stable's window when that is visible in
    // its normal state), after taking the stable's meal hours when the numbers of meals differ,
    // and records ChecksumStart.
    void ShowfrmHorseInfo(HorseWindows &windows, const StableWindows *stableWindows = nullptr);
    // Runs the new-horse wizard; true when the user accepted the horse.
    bool ShowfrmNewHorse(HorseWindows &windows);

    // For an adult horse: clears the plan when asked, sets the category to maintenance and the work
    // factor to 0. A young horse is left as it is and the user is told it is not available.
    void ResetHorseObjectvalues(bool clearFeedList);

    // Developer texts. The text: "TESTREPORT <name>", "HorseOwner = <owner>", "FeedList = <number
    // of plan lines>", then the test reports of the body-weight log, breed and animal data, joined
    // by CR LF. The list variant appends "TESTREPORT <name>", "HorseOwner = <owner>",
    // "Utegang (IsActiveHorse) = True|False", then the test reports of the feed list (when the plan
    // has one), body-weight log, breed and animal data.
    QString TestReport() const;
    void TestReport(QStringList &lines) const;

    // Body weights and growth. Every query leaves the body-weight log as it is.

    // The last logged weight in kg; 0 for an empty log.
    double GetLastBW() const;
    // The last registered weight above 0, none when the log has none.
    const TWeight *LastRegisteredBodyWeight() const;
    // The weight to plan with today: a young horse's growth-curve weight; an adult's last logged
    // weight, or the breed's adult weight while its log is empty (the weight that
    // LogBreedAdultWeightWhenEmpty would log).
    double BodyWeightNow() const;
    // For an adult whose log is empty: logs the breed's adult weight for its sex (500 kg without a
    // breed) as a registered weight of today and answers true; otherwise changes nothing. A new
    // horse and a horse read from a file go through this, so that no adult is computed without a
    // weight; a horse that still has none gets no requirement.
    bool LogBreedAdultWeightWhenEmpty();
    // The weight at birth: the expected adult weight x 0.097 under NRC2007, x 0.1 under the other
    // requirement systems; 50 kg when no adult weight above 0 is expected.
    double BirthWeight() const;
    // The breed's adult weight for the horse's sex; 500 kg without a breed or without a weight for
    // the sex.
    double HorseBreedAdultBodyWeight() const;
    // That weight in whole kilograms, as text.
    QString HorseBreedAdultBodyWeightText() const;
    // The breed's adult weight for the sex: its male weight for stallions and geldings, its female
    // weight for mares. Without a breed the user is told that 500 kg is taken, and the answer is 500.
    static double BreedAdultWeightForSex(const TBreed *breed, TSex sex);
    // BreedAdultWeightForSex of the horse's breed (none when it has no name) and sex.
    double BreedAdultWeight() const;
    // A tenth of the breed's female weight for a mare, of its male weight for a stallion or gelding.
    double BreedBirthWeight() const;
    // A young horse's growth-curve weight (kg) and daily gain (kg per day) on the date, for its
    // expected adult weight and under the user's requirement system; an adult's last logged weight
    // and a gain of 0.
    double TheoreticalBodyWeight(TDateTime date) const;
    double TheoreticalGain(TDateTime date) const;
    // The daily gain (kg per day) the horse is raised at on the date, the one its requirements use
    // and its pages and reports show: the gain of its own under wgAdvanced, else TheoreticalGain.
    double DailyGain(TDateTime date) const;
    double WeightAtDate(TDateTime date) const { return TheoreticalBodyWeight(date); }
    double YoungHorseDailyGainAt(TDateTime date) const { return TheoreticalGain(date); }
    // A young horse's log starts anew with two entries: a registered birth weight (BreedBirthWeight)
    // on the birth date and an estimated growth-curve weight today. An expected adult weight outside
    // 0 < weight <= 1600 kg is first replaced by the breed's adult weight for the sex.
    void InitializeYoungHorseBodyWeights();
    // A young horse's log put on the growth curve of its expected adult weight, entries neither
    // added nor removed: the first entry, when it is the birth entry (dated on or before the birth
    // date), takes BirthWeight; the last entry, when it is estimated and not that birth entry, becomes
    // the curve's weight of today, dated today. Every other entry, every registered one among them,
    // stays as it is.
    void FitBodyWeightsToGrowthCurve();
    // A new log: for an adult one estimated entry today with the breed's adult weight for the sex
    // (500 kg without a breed), for a young horse InitializeYoungHorseBodyWeights.
    void SetInitialBodyweights(const TBreed *breed, TSex sex, TAnimalCategory category);
    // The estimate from the chest girth (rounded to whole centimetres), the body condition, the
    // category, the breed's blood type and the age.
    double CalculateBodyWeight() const;
    // The chest girth in whole centimetres whose estimate matches the weight.
    int CalculateChestGirth(double weight) const;

    // Physiological quantities, computed from the horse's data on today's date. A month is 30.4375
    // days; a month number is the whole number of months elapsed (cut toward zero) plus one, so a
    // date up to a month ahead still gives month 1.

    static constexpr double DaysPerMonth = 30.4375;
    // Each question that reads the date has a form for a given "today", so that a calculation reads
    // the clock once and hands its date down.
    int YoungHorseAgeInMonths() const;
    int PregnancyMonth() const;
    int LactationMonth() const;
    int YoungHorseAgeInMonths(TDateTime today) const;
    int PregnancyMonth(TDateTime today) const;
    int LactationMonth(TDateTime today) const;
    // A month of pregnancy or lactation that requirements can follow: 1 to 12.
    static bool IsKnownReproductionMonth(int month);
    // False for a pregnant or lactating mare whose month of pregnancy or lactation is not known (no
    // date, a date a month or more ahead, or one more than 12 months back): the requirements that
    // follow that month are then unavailable. True for every other horse.
    bool ReproductionMonthKnown() const;
    bool ReproductionMonthKnown(TDateTime today) const;
    // Why the requirements that follow the month of pregnancy or lactation are unavailable, for the
    // horse information: a translated sentence naming the mating or foaling date and what is wrong
    // with it; empty when ReproductionMonthKnown.
    QString ReproductionDateProblem() const;
    // Whole days since birth, at least 1.
    int AgeInDays() const;
    int AgeInDays(TDateTime today) const;
    // The calendar year of today minus that of the birth date.
    static int AdultAgeInYears(TDateTime birthDate);
    // The mating date + the gestation length; NoDate (not set) while the mating date is not set.
    TDateTime ExpectedPartusDate() const;
    // Days from today to the expected foaling of a pregnant mare, rounded (halves to even); none for
    // any other category, and while the mating date is not set.
    std::optional<int> DaysToFoaling() const;

    // The metabolic weight: the last weight ** 0.75 (0 for an empty log).
    double MetVekt() const;
    // The energy factor of the breed's blood type and the horse's sex.
    double BreedSexEnergyFactor() const;
    TMaintLevel_NRC2007 Maintenancelevel_NRC2007() const;
    // Milk in kg per day: 0 unless lactating; otherwise a share of the last weight that falls with
    // the days since foaling (rounded, halves to even): 3.26 % up to day 30, then 3.24, 2.99,
    // 2.71 and 2.44 % at days 31, 62, 93 and 124, and 2.18 % from day 156 (or before the foaling).
    double MilkProduction() const;
    double MilkProduction(TDateTime today) const;
    // Sweat in kg per day, a share of the last weight by work: training horses 0.25, 0.5, 1 and 2 %
    // from light to intense work; young horses 0, 0.25, 0.75 and 2 % from no to maximum training;
    // breeding males 0.25 %; all others none.
    double Sweatloss() const;
    // The fetus's daily demand in the pregnancy month: of "Energy" (Mcal DE) and of "Protein"
    // (g CP). No other nutrient has a fetal demand: the answer is then not a number.
    double FetalDemands(const QString &Nutrient) const;
    // 0 for the energy demand, any other number for the protein demand.
    double FetalDemands(int NutrientNo) const;
    double FetalDemands(int NutrientNo, TDateTime today) const;
    // The NRC2007 dry-matter intake in kg per day: 2.5 % of the last weight for young and lactating
    // horses, 2 % for maintenance, pregnant and breeding-male horses; training horses 2, 2.25, 2.5 and
    // 2.5 % from light to intense work.
    double DMIntake_NRC2007() const;
    // The most dry matter the horse eats per day (kg), a percentage of BodyWeightNow: on pasture
    // 3.5 for lactating mares and 2.5 for all others; otherwise young horses 3.5 below 305 days of
    // age, 3 up to 548 days and 2.5 from then on, lactating mares 3, training horses 3 at intense
    // work, all others 2.5.
    double MaxDMIntake() const;
    // The least roughage dry matter per day (kg): 1 % of BodyWeightNow for adults; young horses 1.06
    // % in training, otherwise 1.46 % below 366 days of age and 1.2 % from then on. Without a
    // current weight the share is taken of the expected adult weight (adults) or of today's
    // growth-curve weight (young horses).
    double MinRoughageDMIntake() const;
    // The dry matter eaten on pasture per day (kg), from the weighted pasture hours h, the pasture
    // quality q and BodyWeightNow: 0.2 % x q per hour for lactating mares and up to 8 hours; beyond
    // 8 hours 1.6 % x q plus 0.1 % x q per further hour.
    double PastureDMIntake() const;

    // Requirements. Every call computes afresh from the horse's data, the user's requirement setup,
    // the requirement catalogue and the requirement set in use (all from Nutrition()). A requirement
    // that cannot be computed (no equation, a failing equation, a horse outside a system's tables,
    // no requirement catalogue, no logged weight above 0, an unknown month of pregnancy or lactation
    // for what follows it, a result below 0 or not finite) is unavailable: none, never a number that
    // could be read as one.
    // Each call is one calculation that reads today's date at most once (THorseRequirementPass). A window or
    // report that shows many nutrients asks for all of them at once: HorseNutrientValues
    // (horse_nutrient_values.h) gives requirement, supply and status of every nutrient of a list in
    // one pass, with the same values.

    // The daily requirement of the nutrient (by its global name) under the user's requirement system,
    // times the nutrient's optimum factor in the requirement set in use (1 without one). Energy is
    // in the user's energy output, protein in the user's protein output.
    std::optional<double> GetRequirement(const QString &Nutrient) const { return GetT3Requirement(Nutrient); }
    std::optional<double> GetT3Requirement(const QString &Nutrient) const;
    // The same requirement without the optimum factor.
    std::optional<double> GetT3RequirementWithoutFactor(const QString &Nutrient) const;
    // Protein under the requirement system, in the system's own protein basis (CP under NRC2007,
    // DCP under the others).
    std::optional<double> GetT3ProteinRequirement(const T3Requirement &Requirement) const;
    // Energy under the requirement system, with the energy system it is counted in: NRC2007 in Mcal
    // DE, CBV in feed units of net energy, NORDIC, INRA and GfE2014 (the standard energy) in Mcal NE.
    // None without a weight or while the month of pregnancy or lactation is unknown, as for protein.
    std::optional<T3EnergyObject> T3EnergyRequirement(const T3Requirement &Requirement) const;
    // Protein under the requirement system, with its basis.
    std::optional<T3ProteinObject> T3ProteinRequirement(const T3Requirement &Requirement) const;
    // The system the requirements are computed under: the catalogue's system of the user's selected
    // type, else its active one; none when the catalogue holds neither.
    const T3Requirement *RequirementInUse() const;
    // The CBV requirement of "Energy" (feed units of net energy) or "Protein" (g DCP).
    std::optional<double> CbvRequirement(const QString &Nutrient) const;
    // The requirement of "Energy", "Protein" or "Lysine" by the direct formulas of GfE2014 (MJ ME)
    // and INRA (UFC).
    std::optional<double> Gfe2014EnergyProteinLysineRequirement(const QString &Nutrient) const;
    std::optional<double> INRAEnergyProteinLysineRequirement(const QString &Nutrient) const;
    // What the fixed requirement formulas need to know about the horse, taken now.
    TDirectRequirementHorse DirectRequirementHorse() const;
    TDirectRequirementHorse DirectRequirementHorse(TDateTime today) const;
    // The value of a requirement equation for this horse, today; none for an empty equation, one
    // that does not compile, or when a part has no value: mop, mol, fetus and a lactating mare's
    // milk while their month is not known, er and cp (the NRC2007 energy and crude protein before
    // the optimum factor) when NRC2007 gives none.
    std::optional<double> EvaluateRequirementFormula(const QString &equation, const QString &Nutrient) const;

    // Supply and status of a nutrient.

    // The ration's daily supply of the nutrient (the feeding plan's total).
    double GetIntake(const QString &Nutrient) const;
    // Supply minus requirement; none when the requirement is unavailable.
    std::optional<double> GetBalance(const QString &Nutrient) const;
    // The supply rated against the requirement (without the optimum factor): red below the range of
    // the nutrient, green within it, yellow above it (NutrientSupplyRange; the range's top is the
    // requirement x the maximum factor of the set in use, 2 without one), and unknown when the
    // requirement is unavailable. Then:
    // - "Vitamin_A" that is not red is rated on the vitamin A of concentrates, grain and
    //   vitamin/mineral mixes only: vitamin A from roughage never makes it yellow;
    // - "Vitamin_D" is green instead of red for a horse on pasture;
    // - "Iron" is yellow whenever its supply with roughage iron counted at half is above the range.
    TFlag GetFlag(const QString &Nutrient) const;
    // Cobalt and vitamin B12 stand in for each other: for "Cobalt" true when vitamin B12 is rated
    // green or yellow, for "Vitamin_B12" when cobalt is; false for any other nutrient, and when the
    // other's rating is red or unknown.
    bool GetFlagCobaltB12Combined(const QString &Nutrient) const;

    // The MealHours element: one Item per meal hour.
    void MealHoursAsXML(QStringList &lines, int indent) const;
    void MealHoursAsXML(XmlLineWriter &writer, int indent) const;
    // Reads the MealHours element (ReadMealHours, its problems added to those given); NumberOfMeals
    // becomes their count.
    void LoadMealHoursFromXMLNode(const pugi::xml_node &node, QStringList *problems = nullptr);

private:
    std::unique_ptr<THorseFeedPlan> FFeedPlan;
};
