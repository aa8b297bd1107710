#include "nutrition/energy_protein_units.h"

#include "foundation/convert_error.h"
#include "foundation/enum_names.h"
#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

namespace {

constexpr TEnumNames<3> BasisNames = {"DE", "ME", "NE"};
constexpr TEnumNames<3> UnitNames = {"MCal", "MJ", "FU"};
constexpr TEnumNames<2> ProteinNames = {"CP", "DCP"};

// The last of the names, tried in order, that occurs in the text (case-sensitive); fallback when
// none does.
template <typename T, std::size_t N>
T lastNameInText(const TEnumNames<N> &names, const QString &text, T fallback)
{
    T result = fallback;
    for (std::size_t index = 0; index < N; ++index) {
        if (text.contains(QLatin1String(names[index])))
            result = static_cast<T>(index);
    }
    return result;
}

// The whole number formed by every digit 0-9 of the text, in order.
double factorOfEPText(const QString &epText)
{
    double factor = 0.0;
    bool anyDigit = false;
    for (QChar character : epText) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) {
            factor = factor * 10.0 + (character.unicode() - '0');
            anyDigit = true;
        }
    }
    if (!anyDigit)
        throw EConvertError(TranslateKey("EPTextHoldsNoEnergyFactorTxt").arg(epText));
    return factor;
}

} // namespace

QString EnergyBasisName(TEnergyBasis basis)
{
    return EnumName(BasisNames, basis);
}

QString EnergyUnitName(TEnergyUnit unit)
{
    return EnumName(UnitNames, unit);
}

QString ProteinSystemName(TProteinCalculationSystem system)
{
    return EnumName(ProteinNames, system);
}

TEnergyBasis EnergyBasisFromName(const QString &name)
{
    return EnumOfNameIgnoringAsciiCase(BasisNames, name, TEnergyBasis::DE);
}

TEnergyUnit EnergyUnitFromName(const QString &name)
{
    return EnumOfNameIgnoringAsciiCase(UnitNames, name, TEnergyUnit::MCal);
}

TProteinCalculationSystem ProteinSystemFromName(const QString &name)
{
    return EnumOfNameIgnoringAsciiCase(ProteinNames, name, TProteinCalculationSystem::CP);
}

T3EnergyObject::T3EnergyObject(const QString &epText)
    : EBasis(lastNameInText(BasisNames, epText, TEnergyBasis::DE)),
      EUnit(lastNameInText(UnitNames, epText, TEnergyUnit::MCal)), EFactor(factorOfEPText(epText))
{
}

double T3EnergyObject::BarleyScalingValue() const
{
    switch (EBasis) {
    case TEnergyBasis::DE:
        return 12.5;
    case TEnergyBasis::ME:
        return 11.7;
    case TEnergyBasis::NE:
        return 9.414;
    }
    return 0.0;
}

QString T3EnergyObject::UnitBasisDescription() const
{
    return EnergyUnitName(EUnit) + QLatin1Char(' ') + EnergyBasisName(EBasis);
}

QString T3EnergyObject::Description() const
{
    return FloatToFixedText(EValue * EFactor, 6, 2) + QLatin1Char(' ') + UnitBasisDescription();
}

QString T3EnergyObject::FullDescription() const
{
    return TranslateText(QStringLiteral("ValueTxt")) + QLatin1Char(' ') + Description();
}

QString T3EnergyObject::Attributes() const
{
    return XMLAttribute(QStringLiteral("Basis"), EnergyBasisName(EBasis)) + QLatin1Char(' ')
        + XMLAttribute(QStringLiteral("Unit"), EnergyUnitName(EUnit)) + QLatin1Char(' ')
        + XMLAttribute(QStringLiteral("Factor"), FloatToFixedText(EFactor, 4, 0));
}

void T3EnergyObject::LoadFromNode(const pugi::xml_node &node, QStringList *problems)
{
    if (node.attribute("Basis"))
        EBasis = EnergyBasisFromName(XmlAttributeText(node, "Basis"));
    if (node.attribute("Unit"))
        EUnit = EnergyUnitFromName(XmlAttributeText(node, "Unit"));
    if (node.attribute("Factor")) {
        const QString factor = XmlAttributeText(node, "Factor");
        if (const std::optional<double> value = CheckedNumber(factor, OutsideRange::EnergyUnitFactor))
            EFactor = *value;
        else if (problems)
            *problems << RefusedNumberText(QStringLiteral("Energy/Factor"), factor, OutsideRange::EnergyUnitFactor);
    }
}

T3ProteinObject::T3ProteinObject(const QString &epText)
    : FProteinBasis(epText.contains(QLatin1String("DCP")) ? TProteinCalculationSystem::DCP
                                                          : TProteinCalculationSystem::CP)
{
}

QString T3ProteinObject::UnitBasisDescription() const
{
    return ProteinSystemName(FProteinBasis);
}

QString T3ProteinObject::Description() const
{
    return FloatToFixedText(FProteinValue, 6, 2) + QLatin1Char(' ') + UnitBasisDescription();
}

QString T3ProteinObject::FullDescription() const
{
    return TranslateText(QStringLiteral("ValueTxt")) + QLatin1Char(' ') + Description();
}

void T3ProteinObject::LoadFromEPString(const QString &epText)
{
    const qsizetype blank = epText.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        throw EConvertError(TranslateKey("EPTextHoldsNoProteinSystemTxt").arg(epText));
    FProteinBasis = ProteinSystemFromName(epText.mid(blank + 1));
}

QString T3ProteinObject::Attributes() const
{
    return XMLAttribute(QStringLiteral("Basis"), ProteinSystemName(FProteinBasis));
}

void T3ProteinObject::LoadFromNode(const pugi::xml_node &node)
{
    if (node.attribute("Basis"))
        FProteinBasis = ProteinSystemFromName(XmlAttributeText(node, "Basis"));
}
