#include "horses/animal_data.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_short_text.h"
#include "foundation/xml_text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
QString number(double value, int precision, int digits)
{
    return FloatToXMLText(value, precision, digits).trimmed();
}

// Whole kilograms, every digit kept.
QString wholeKilograms(double value)
{
    return number(value, 15, 0);
}

// A weight as the file keeps it: whole kilograms. The horse read holds what its file gives back,
// so that what it makes of the weight (the growth curve's estimate of a young horse) is the same
// at every reading.
void readWholeKilograms(const XmlChildren &children, const char *name, double &field, QStringList *problems)
{
    if (double weight = field; ReadXmlChildNumber(children, name, OutsideRange::BodyWeight, weight, problems))
        field = TextToFloat(wholeKilograms(weight));
}

template <typename T>
void readName(const XmlChildren &children, const char *name, T (*ofName)(const QString &), T &field)
{
    if (const pugi::xml_node child = children.child(name))
        field = WithXmlText(child, ofName);
}
} // namespace

TAnimalData TAnimalData::CreateTest()
{
    TAnimalData data;
    data.BirthDate = Today() - 1825;
    data.MatingDate = Today() - 365;
    data.PartusDate = Today() - 100;
    data.Sex = TSex::seFemale;
    data.RegNo = QStringLiteral("RegNo_Test");
    data.FathersName = QStringLiteral("FatherTest");
    data.MothersName = QStringLiteral("MotherTest");
    data.AnimalCategory = TAnimalCategory::acMaintenance;
    data.WorkIntensity = TWorkIntensity::wiHard;
    data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
    data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    data.UserDefWeightGain = 1;
    data.ExpectedAdultWeight = 500;
    data.MatchWeight = 555;
    data.UserDefMaintenanceEnergyFactor = 1.1;
    data.UserDefWorkFactor = 1;
    data.BodyConditionFactor = 1;
    data.ChestGirth = 240;
    data.UserDefPastureQualityFactor = 1;
    data.HoursOnPasture = 10;
    return data;
}

qint64 TAnimalData::CheckSumNow() const
{
    const double sum = BirthDate + MatingDate + PartusDate + static_cast<int>(Sex) + static_cast<int>(AnimalCategory)
        + static_cast<int>(WorkIntensity) + static_cast<int>(YoungHorseWorkIntensity)
        + static_cast<int>(YoungHorseWeightGainRate) + UserDefWeightGain + ExpectedAdultWeight
        + UserDefMaintenanceEnergyFactor + UserDefWorkFactor + BodyConditionFactor + ChestGirth
        + UserDefPastureQualityFactor + HoursOnPasture + ImageFileName.size() + GestationLength;
    return static_cast<qint64>(std::trunc(10 * sum));
}

std::vector<std::pair<const char *, QString>> TAnimalData::XMLFields() const
{
    return {
        {"BirthDate", DateToDDMMYYYY(BirthDate)},
        {"MatingDate", DateToDDMMYYYY(MatingDate)},
        {"PartusDate", DateToDDMMYYYY(PartusDate)},
        {"GestationLength", QString::number(GestationLength)},
        {"BreedStartDate", DateToDDMMYYYY(BreedingPeriodStartDate)},
        {"BreedEndDate", DateToDDMMYYYY(BreedingPeriodEndDate)},
        {"Sex", EnumName(SexGlobalNames, Sex)},
        {"RegNo", RegNo},
        {"FathersName", FathersName},
        {"MothersName", MothersName},
        {"ImageFileName", ImageFileName},
        {"ImageSource", HorseImageSourceName(HorseImageSource)},
        {"AnimalCategory", EnumName(AnimalCategoryGlobalNames, AnimalCategory)},
        {"WorkIntensity", EnumName(WorkIntensityGlobalNames, WorkIntensity)},
        {"YoungHorseWorkIntensity", EnumName(YoungWorkIntensityGlobalNames, YoungHorseWorkIntensity)},
        {"YoungHorseWeightGain", EnumName(WeightGainRateGlobalNames, YoungHorseWeightGainRate)},
        {"UserDefWeightGain", number(UserDefWeightGain, 4, 3)},
        {"ExpectedAdultWeight", wholeKilograms(ExpectedAdultWeight)},
        {"MatchWeight", wholeKilograms(MatchWeight)},
        {"UserDefEnergyFactor", number(UserDefMaintenanceEnergyFactor, 4, 3)},
        {"UserDefWorkFactor", number(UserDefWorkFactor, 5, 4)},
        {"BodyConditionFactor", number(BodyConditionFactor, 5, 3)},
        {"HoursOnPasture", QString::number(HoursOnPasture)},
        {"PastureQuality", number(UserDefPastureQualityFactor, 3, 1)},
        {"FreeToRoam", BoolToTrueFalse(FreeToRoam)},
    };
}

void TAnimalData::AsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    AsXML(writer, indent);
}

void TAnimalData::AsXML(XmlLineWriter &writer, int indent) const
{
    writer.StartTag(indent, "AnimalData");
    for (const auto &[name, value] : XMLFields())
        writer.Element(indent + 2, name, value);
    writer.EndTag(indent, "AnimalData");
}

void TAnimalData::LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems)
{
    const XmlChildren children(node);
    readBirthDate(children, problems);
    ReadXmlChildDate(children, "MatingDate", MatingDate, problems);
    ReadXmlChildDate(children, "PartusDate", PartusDate, problems);
    ReadXmlChildWholeNumber(children, "GestationLength", OutsideRange::GestationDays, GestationLength, problems);
    ReadXmlChildDate(children, "BreedStartDate", BreedingPeriodStartDate, problems);
    ReadXmlChildDate(children, "BreedEndDate", BreedingPeriodEndDate, problems);
    readName(children, "Sex", &SexOfName, Sex);
    ReadXmlChildText(children, "RegNo", RegNo);
    ReadXmlChildText(children, "FathersName", FathersName);
    ReadXmlChildText(children, "MothersName", MothersName);
    ReadXmlChildText(children, "ImageFileName", ImageFileName);
    readName(children, "ImageSource", &HorseImageSourceOfName, HorseImageSource);
    readName(children, "AnimalCategory", &AnimalCategoryOfName, AnimalCategory);
    readName(children, "WorkIntensity", &WorkIntensityOfName, WorkIntensity);
    readName(children, "YoungHorseWorkIntensity", &YoungWorkIntensityOfName, YoungHorseWorkIntensity);
    readName(children, "YoungHorseWeightGain", &WeightGainRateOfName, YoungHorseWeightGainRate);
    ReadXmlChildNumber(children, "UserDefWeightGain", OutsideRange::DailyWeightGain, UserDefWeightGain, problems);
    readWholeKilograms(children, "ExpectedAdultWeight", ExpectedAdultWeight, problems);
    readWholeKilograms(children, "MatchWeight", MatchWeight, problems);
    ReadXmlChildNumber(children, "UserDefEnergyFactor", OutsideRange::RequirementFactor, UserDefMaintenanceEnergyFactor,
                       problems);
    ReadXmlChildNumber(children, "UserDefWorkFactor", OutsideRange::RequirementFactor, UserDefWorkFactor, problems);
    ReadXmlChildNumber(children, "BodyConditionFactor", OutsideRange::RequirementFactor, BodyConditionFactor, problems);
    if (double hours = HoursOnPasture;
        ReadXmlChildNumber(children, "HoursOnPasture", OutsideRange::HoursOnPasture, hours, problems))
        HoursOnPasture = static_cast<int>(std::nearbyint(hours));
    ReadXmlChildNumber(children, "PastureQuality", OutsideRange::PastureQuality, UserDefPastureQualityFactor, problems);
    if (const pugi::xml_node freeToRoam = children.child("FreeToRoam"))
        FreeToRoam = WithXmlText(freeToRoam, &IsTrueText);
    ReadXmlChildNumber(children, "Girth", OutsideRange::ChestGirth, ChestGirth, problems);
}

void TAnimalData::readBirthDate(const XmlChildren &children, QStringList *problems)
{
    // A birth date names a day that has come. One not set (empty or zero) tells nothing, and the
    // horse keeps the birth date it had, as it does when the date is refused.
    TDateTime date = NoDate;
    if (ReadXmlChildDate(children, "BirthDate", date, problems, TOutsideDateRule::PastDay) && date != NoDate)
        BirthDate = date;
}

void TAnimalData::TestReport(QStringList &lines) const
{
    lines << QString() << QStringLiteral("TestReport TAnimalData") << QString();
    for (const auto &[name, value] : XMLFields())
        lines << QLatin1String(name) + QStringLiteral(" = ") + value;
    lines << QStringLiteral("Girth = ") + number(ChestGirth, 15, 0);
}

QString TAnimalData::TestReport() const
{
    QStringList lines;
    TestReport(lines);
    return lines.join(QStringLiteral("\r\n"));
}
