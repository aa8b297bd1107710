#include "nutrition/user_requirement_setup.h"

#include "foundation/countries.h"
#include "foundation/file_problems.h"
#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/requirement_type_list.h"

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
    return CountryNameInLanguage(FSelectedRequirementsCountry) + QStringLiteral(", ")
        + FSelectedEnergyOutput.UnitBasisDescription() + QStringLiteral(", ")
        + FSelectedProteinOutput.UnitBasisDescription();
}

void T3UserRequirementSetup::AsXML(int indent, QStringList &lines) const
{
    const QString outer = XMLIndent(indent + 2);
    const QString inner = XMLIndent(indent + 4);
    lines.append(outer + XMLStartTag(QStringLiteral("UserRequirementSetup")));
    lines.append(inner + XMLTagOpen(QStringLiteral("Available")) + RequirementListAttributes(FAvailableRequirements)
                 + XMLEmptyTagClose());
    lines.append(inner + XMLElement(QStringLiteral("Selected"), RequirementTypeName(FSelectedRequirement)));
    lines.append(inner + XMLElement(QStringLiteral("Country"), QString::number(FSelectedRequirementsCountry)));
    lines.append(inner + XMLTagOpen(QStringLiteral("Energy")) + FSelectedEnergyOutput.Attributes()
                 + XMLEmptyTagClose());
    lines.append(inner + XMLTagOpen(QStringLiteral("Protein")) + FSelectedProteinOutput.Attributes()
                 + XMLEmptyTagClose());
    lines.append(outer + XMLEndTag(QStringLiteral("UserRequirementSetup")));
}

OperationResult T3UserRequirementSetup::SaveToFile(const QString &fileName) const
{
    QStringList lines;
    AsXML(0, lines);
    OperationResult result = SaveChangedTextLines(fileName, lines);
    if (!result)
        ShowClassicMessage(TranslateKey("ErrorSavingNamedFileTxt").arg(fileName));
    return result;
}

QString T3UserRequirementSetup::ReportUserRequirementSetupAsXML() const
{
    QStringList lines;
    AsXML(0, lines);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

OperationResult T3UserRequirementSetup::LoadFromFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName)) {
        ShowClassicMessage(TranslateKey("RequirementSetupFileNotLoadedTxt"));
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, document.errorMessage()));
    }
    QStringList problems;
    OperationResult loaded = LoadFromNode(document.documentElement(), &problems);
    TellFileProblems(fileName, problems);
    return loaded;
}

OperationResult T3UserRequirementSetup::LoadFromNode(const pugi::xml_node &node, QStringList *problems)
{
    const pugi::xml_node setup =
        QLatin1String(node.name()) == QLatin1String("UserRequirementSetup") ? node : node.child("UserRequirementSetup");
    if (!setup) {
        ShowClassicMessage(TranslateKey("RequirementSetupFileNotLoadedTxt"));
        return OperationResult::failure(TranslateKey("RequirementSetupFileNotLoadedTxt"));
    }
    AppendRequirementListFromNode(setup.child("Available"), FAvailableRequirements);
    if (XmlHasChild(setup, "Selected"))
        FSelectedRequirement = RequirementTypeFromName(XmlChildText(setup, "Selected"));
    ReadXmlChildWholeNumber(setup, "Country", OutsideRange::CountryCode, FSelectedRequirementsCountry, problems);
    FSelectedEnergyOutput.LoadFromNode(setup.child("Energy"), problems);
    FSelectedProteinOutput.LoadFromNode(setup.child("Protein"));
    return OperationResult::success();
}
