#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>
#include <utility>
#include <vector>

class XmlChildren;
class XmlLineWriter;

// The facts about one horse that its requirements depend on: the dates of birth, mating, foaling
// and the breeding season, sex, category, work, weights and the user's factors, pasture and
// picture settings. Stored inside the horse as the element AnimalData.
class TAnimalData
{
public:
    TDateTime BirthDate = NoDate;
    TDateTime MatingDate = NoDate; // pregnancy months count from it
    TDateTime PartusDate = NoDate; // the last foaling; lactation months count from it
    int GestationLength = 0;       // days from mating to the expected foaling
    TDateTime BreedingPeriodStartDate = NoDate;
    TDateTime BreedingPeriodEndDate = NoDate;
    TSex Sex = TSex::seMale;
    QString RegNo;
    QString FathersName;
    QString MothersName;
    TAnimalCategory AnimalCategory = TAnimalCategory::acYoung;
    TWorkIntensity WorkIntensity = TWorkIntensity::wiLigth;
    TYoungHorseWorkIntensity YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    TYoungHorseWeightGainRate YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    double ExpectedAdultWeight = 0.0;         // kg, a young horse's growth target
    double MatchWeight = 0.0;                 // kg, kept and reported only
    double ChestGirth = 0.0;                  // cm
    double UserDefPastureQualityFactor = 1.0; // 0.5 little, 0.7 average, 1.0 plenty
    int HoursOnPasture = 0;
    double UserDefMaintenanceEnergyFactor = 0.0; // extra maintenance energy as a fraction
    double UserDefWorkFactor = 0.0;              // work energy as a fraction of maintenance
    bool FreeToRoam = false;                     // an active horse, moving freely
    double UserDefWeightGain = 0.0;              // kg per day, a young horse's own gain
    double BodyConditionFactor = 0.0;            // 1.05 thin, 1.0 average, 0.95 fat
    QString ImageFileName;                       // the user's own picture in the user-data image folder
    THorseImageSource HorseImageSource = THorseImageSource::hiCaveHorse;

    // A developer horse: a five-year-old maintenance mare mated a year ago, foaled 100 days ago.
    static TAnimalData CreateTest();

    // Ten times the sum of the day numbers of birth, mating and foaling, the positions of sex,
    // category, work intensity, young-horse work intensity and gain rate, the own gain, expected
    // adult weight, maintenance and work factors, body condition, chest girth, pasture quality,
    // hours on pasture, the length of the picture file name and the gestation length, cut to a
    // whole number. Breeding season, match weight, free roaming, picture source and names do not
    // count.
    qint64 CheckSumNow() const;

    // The AnimalData element: the start tag at indent, one line per field at indent + 2, the end
    // tag. Weights keep every whole kilogram.
    void AsXML(QStringList &lines, int indent) const;
    void AsXML(XmlLineWriter &writer, int indent) const;
    // Reads every element that is present on its own (also Girth, which web horses carry): one that
    // is missing or does not read leaves its field as it was, and the other fields are still read.
    // A date that does not read, a birth date that names no day ("00/00/0000") or one ahead of
    // today, and a number (the gestation length a whole one) that is out of the range of its field
    // (OutsideRange) are added to the problems (when given), each as "<element>: <reason>". The
    // expected adult and match weights are kept in whole kilograms, as they are written.
    void LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems = nullptr);

    // Developer text: an empty line, "TestReport TAnimalData" and a blank line, then one
    // "Name = value" line per element of AnimalData, as it is written there, and the chest girth
    // ("Girth"). The text variant joins the same lines by CR LF.
    void TestReport(QStringList &lines) const;
    QString TestReport() const;

private:
    void readBirthDate(const XmlChildren &children, QStringList *problems);
    // The children of the AnimalData element in their order: element name and text.
    std::vector<std::pair<const char *, QString>> XMLFields() const;
};
