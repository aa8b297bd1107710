#include "nutrition/user_requirement_setup.h"

#include "foundation/countries.h"
#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_text.h"

#include <QDir>

T3UserRequirementSetup::T3UserRequirementSetup(const QString &tempFolder)
{
    SetBootFileFolder(tempFolder);
}

void T3UserRequirementSetup::SetBootFileFolder(const QString &tempFolder)
{
    FBootfileName = QDir(tempFolder).filePath(QStringLiteral("UserRequirementSetup.xml"));
}

void T3UserRequirementSetup::LoadFromCountryEPSelection(const T3CountryEPSelection &selection)
{
    FAvailableRequirements = selection.AvailableRequirements();
    FSelectedRequirement = selection.CountryDefaultRequirementType();
    FSelectedRequirementsCountry = selection.CountryID();
    FSelectedEnergyOutput = selection.CountryDefaultEnergy();
    FSelectedProteinOutput = selection.CountryDefaultProtein();
}

void T3UserRequirementSetup::GetRequirementNames(QStringList &lines) const
{
    for (T3RequirementType type : FAvailableRequirements)
        lines.append(RequirementTypeName(type));
}

QString T3UserRequirementSetup::ReportUserRequirementSetup() const
{
    return CountryName(FSelectedRequirementsCountry) + QStringLiteral(", ")
        + FSelectedEnergyOutput.UnitBasisDescription() + QStringLiteral(", ")
        + FSelectedProteinOutput.UnitBasisDescription();
}

void T3UserRequirementSetup::AsXML(int indent, QStringList &lines) const
{
    const QString outer = XMLIndent(indent + 2);
    const QString inner = XMLIndent(indent + 4);
    lines.append(outer + XMLStartTag(QStringLiteral("UserRequirementSetup")));
    QString available = XMLTagOpen(QStringLiteral("Available"));
    for (std::size_t index = 0; index < FAvailableRequirements.size(); ++index)
        available += XMLAttribute(QStringLiteral("Value%1").arg(index), RequirementTypeName(FAvailableRequirements[index]));
    lines.append(inner + available + XMLEmptyTagClose());
    lines.append(inner + XMLElement(QStringLiteral("Selected"), RequirementTypeName(FSelectedRequirement)));
    lines.append(inner + XMLElement(QStringLiteral("Country"), QString::number(FSelectedRequirementsCountry)));
    lines.append(inner + XMLTagOpen(QStringLiteral("Energy")) + FSelectedEnergyOutput.Attributes() + XMLEmptyTagClose());
    lines.append(inner + XMLTagOpen(QStringLiteral("Protein")) + FSelectedProteinOutput.Attributes() + XMLEmptyTagClose());
    lines.append(outer + XMLEndTag(QStringLiteral("UserRequirementSetup")));
}

OperationResult T3UserRequirementSetup::SaveToFile(const QString &fileName) const
{
    QStringList lines;
    AsXML(0, lines);
    OperationResult result = SaveTextLines(fileName, lines);
    if (!result)
        ShowClassicMessage(TranslateText(QStringLiteral("Error saving")) + QStringLiteral("\r\n") + fileName);
    return result;
}
