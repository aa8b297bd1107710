#pragma once

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// Energy and protein are the two nutrients whose values depend on a measuring system. An energy
// value is counted on a basis (digestible, metabolisable or net energy) in a unit (megacalories,
// megajoules or feed units) with a scaling factor; a protein value is crude or digestible crude
// protein. A value always travels together with its system in the objects below, so that two
// systems never meet as bare numbers.
//
// A system is written as an "EP text" of four words: "<basis> <unit> <factor> <protein>", for
// example "DE MCAL 1 CP" or "NE FU 1 DCP".

enum class TEnergyBasis { DE, ME, NE };
enum class TEnergyUnit { MCal, MJ, fe }; // the feed unit is written "FU"
enum class TProteinCalculationSystem { CP, DCP };

// "DE", "ME", "NE".
QString EnergyBasisName(TEnergyBasis basis);
// "MCal", "MJ", "FU".
QString EnergyUnitName(TEnergyUnit unit);
// "CP", "DCP".
QString ProteinSystemName(TProteinCalculationSystem system);

// The value whose text equals the name ignoring case; the first value (DE, MCal, CP) when none does.
TEnergyBasis EnergyBasisFromName(const QString &name);
TEnergyUnit EnergyUnitFromName(const QString &name);
TProteinCalculationSystem ProteinSystemFromName(const QString &name);

// An energy value with its system. The default is 0 on DE, MCal, factor 1.
class T3EnergyObject
{
public:
    T3EnergyObject() = default;
    T3EnergyObject(TEnergyBasis basis, TEnergyUnit unit, double factor, double value)
        : EBasis(basis), EUnit(unit), EFactor(factor), EValue(value)
    {
    }
    // The system of an EP text, value 0:
    // - the basis is the last of "DE", "ME", "NE" (tried in this order) found anywhere in the text;
    // - the unit the last of "MCal", "MJ", "FU" found, MCal when none is;
    // - the factor the whole number formed by all the digits 0-9 of the text, in order.
    // Both searches are case-sensitive ("MCAL" reads as MCal only because MCal is the default).
    // Throws EConvertError for a text without any digit.
    explicit T3EnergyObject(const QString &epText);

    // The same basis, unit and factor.
    bool SameSystem(const T3EnergyObject &other) const
    {
        return EBasis == other.EBasis && EUnit == other.EUnit && EFactor == other.EFactor;
    }
    // This system with another value.
    T3EnergyObject WithValue(double value) const { return T3EnergyObject(EBasis, EUnit, EFactor, value); }

    // Megajoules per feed unit on this basis: DE 12.5, ME 11.7, NE 9.414.
    double BarleyScalingValue() const;
    // "<unit> <basis>", for example "MJ DE" or "FU NE".
    QString UnitBasisDescription() const;
    // The value times the factor with 2 decimals, a blank and UnitBasisDescription: "4.19 MJ DE".
    QString Description() const;
    // The translated "ValueTxt", a blank and Description.
    QString FullDescription() const;
    // The XML attributes Basis, Unit and Factor, two blanks between them and one after the last:
    // Basis="DE"  Unit="MJ"  Factor="1" .
    QString Attributes() const;
    // Reads the attributes Basis, Unit and Factor of the element when present; the value stays. A
    // Factor that is no number within OutsideRange::EnergyUnitFactor leaves the factor and is added
    // to the problems (when given).
    void LoadFromNode(const pugi::xml_node &node, QStringList *problems = nullptr);

    TEnergyBasis EBasis = TEnergyBasis::DE;
    TEnergyUnit EUnit = TEnergyUnit::MCal;
    double EFactor = 1.0;
    double EValue = 0.0;
};

// A protein value with its system. The default is 0 CP.
class T3ProteinObject
{
public:
    T3ProteinObject() = default;
    T3ProteinObject(TProteinCalculationSystem basis, double value) : FProteinBasis(basis), FProteinValue(value) {}
    // DCP when the EP text contains "DCP" (case-sensitive), else CP; value 0.
    explicit T3ProteinObject(const QString &epText);

    TProteinCalculationSystem ProteinBasis() const { return FProteinBasis; }
    void SetProteinBasis(TProteinCalculationSystem basis) { FProteinBasis = basis; }
    double ProteinValue() const { return FProteinValue; }

    // This system with another value.
    T3ProteinObject WithValue(double value) const { return T3ProteinObject(FProteinBasis, value); }

    // "CP" or "DCP".
    QString UnitBasisDescription() const;
    // The value with 2 decimals, a blank and "CP" or "DCP".
    QString Description() const;
    // The translated "Value", a blank and Description.
    QString FullDescription() const;
    // Takes the system from the last blank-separated word of an EP text (through
    // ProteinSystemFromName, so a word that names none gives CP); the value stays. Throws
    // EConvertError, changing nothing, for a text without a blank.
    void LoadFromEPString(const QString &epText);
    // The XML attribute Basis="CP" (or "DCP") followed by a blank.
    QString Attributes() const;
    // Reads the attribute Basis of the element when present; the value stays.
    void LoadFromNode(const pugi::xml_node &node);

private:
    TProteinCalculationSystem FProteinBasis = TProteinCalculationSystem::CP;
    double FProteinValue = 0.0;
};
