#pragma once

#include "foundation/horse_enumerations.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class XmlLineWriter;

// A breed: its global (English) name, the adult weights of its males and females, its blood type
// and, per country (telephone code), the alias name users of that country see. Every horse keeps
// its own copy, written inside the horse as the element Breed.
class TBreed
{
public:
    QMap<int, QString> Alias;  // country code to alias name, in ascending order of the code
    QString GlobalName;        // also the stem of the breed's picture file
    double MaleWeight = 0.0;   // kg
    double FemaleWeight = 0.0; // kg
    TBloodType BloodType = TBloodType::btColdBlood;

    // A developer breed: "TestBreed", 567 kg and 456 kg, aliases 44 "UK Breed" and 47
    // "Norsk Rasenavn".
    static TBreed CreateTest();

    // Sets the alias of the country, replacing one it had.
    void AddAlias(int key, const QString &value);
    void SetAliasName(int country, const QString &name);
    void ClearAlias();
    bool HasAliasCountry(int country) const;

    // The name users of the country see: the alias of the country (countries 31, 61 and 353 use
    // that of 44) when there is one, else the global name.
    QString DisplayName(int key) const;
    // "[044] " followed by the country's native name.
    static QString AliasCountryKey(int countryID);
    // AliasCountryKey + "=" + DisplayName, the name left out when it is the global name.
    QString AliasNameValuePair(int countryID) const;
    // AliasNameValuePair of every valid country, sorted.
    QStringList GetAliasNameValuePairs() const;
    // The alias countries as three-digit codes ("044"), sorted.
    QStringList GetAliasCountries() const;

    // The adult weight for the sex: the male weight for stallions and geldings, the female weight
    // for mares.
    double GetAdultWeight(TSex sex) const;
    // The weights as whole kilograms, every digit kept ("1234").
    QString MaleWeightText() const;
    QString FemaleWeightText() const;
    // GlobalName + ".jpg"
    QString ImageFileName() const;

    // Takes over name, weights and blood type of the source, and as aliases the source's display
    // name of every country it has an alias for.
    void SetBreedValues(const TBreed &source);

    // Appends the Breed element: the start tag at indent, Name, MaleWeight, FemaleWeight,
    // BloodType and NameAlias (one Alias Key/Value element per alias) at indent + 2, the aliases at
    // indent + 4, the end tag at indent.
    void AsXML(QStringList &lines, int indent) const;
    void AsXML(XmlLineWriter &writer, int indent) const;
    // Reads a Breed element; missing elements read as empty texts (weights 0, the first blood
    // type). The aliases are replaced when NameAlias has Alias children. An alias whose Key is no
    // whole number, or that repeats a country, is left out, and a weight out of the range of a body
    // weight (OutsideRange::BodyWeight) reads as 0: the answer is then false, and the problems (when
    // given) get "NameAlias" or the weight's RefusedNumberText; everything else is still read.
    bool LoadFromXMLNode(const pugi::xml_node &breedNode, QStringList *problems = nullptr);

    // The breed object of the JSON form: "name", "maleweight", "femaleweight", "imagefilename",
    // "bloodtype" (the blood type's position) as texts, and "namealias", an array of one-pair
    // objects from country code to alias name.
    QJsonObject AsJson() const;
    // Reads a breed object; keys are matched without regard to letter case and are optional.
    // Weights may be texts or numbers, the blood type a position as text or number (one outside
    // the blood types leaves it as it was). An alias that repeats a country, or whose country is no
    // whole number, is left out, and a weight out of the range of a body weight reads as 0: the
    // answer is then false; everything else is still read.
    bool LoadFromJson(const QJsonObject &jo);

    // Developer texts, lines joined by CR LF: an empty line, "Breed = ", "MaleWeight = ",
    // "FemaleWeight = " (whole kilograms), "BloodType = " (the user's language), then the
    // AliasNameValuePair of every alias country; and "TBreed.TestReportXML" followed by the Breed
    // element.
    QString TestReport() const;
    QString TestReportXML() const;
};
