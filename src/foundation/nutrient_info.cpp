#include "foundation/nutrient_info.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_tag_line.h"
#include "foundation/xml_text.h"

#include <QFile>

#include <QRandomGenerator>

namespace {
constexpr int IdCount = 10000;

bool isProteinName(const QString &displayName)
{
    return displayName.toUpper().contains(QLatin1String("PROTEIN")) || displayName.contains(QLatin1String("(DCP)"))
        || displayName.contains(QLatin1String("(CP)"));
}
} // namespace

TNutrientElement::TNutrientElement(const QString &baseName, int decimals, const QString &units)
    : FUnits(units), FBaseName(baseName), FDec(decimals)
{
}

std::unique_ptr<TNutrientElement> TNutrientElement::CreatefromXMLNode(const pugi::xml_node &node, QString &problem)
{
    const QString name = XmlAttributeText(node, "Name");
    const QString decimalsText = XmlAttributeText(node, "Decimals");
    bool numeric = false;
    const int decimals = decimalsText.trimmed().toInt(&numeric);
    if (!numeric) {
        problem = TranslateKey("NutrientDecimalsNotAWholeNumberTxt").arg(name, decimalsText);
        return nullptr;
    }
    return std::make_unique<TNutrientElement>(name, decimals, XmlAttributeText(node, "Unit"));
}

QString TNutrientElement::GetNutrientElementAsXML() const
{
    return XMLTagLine(QStringLiteral("NutrientElement"),
                      {{QStringLiteral("Name"), FBaseName},
                       {QStringLiteral("Unit"), FUnits},
                       {QStringLiteral("Decimals"), QString::number(FDec)}},
                      true);
}

void TNutrientInfo::Clear()
{
    FLoadFailed = false;
    NutrientDict.clear();
    NutrientByID.clear();
    CountryNutrientNames.clear();
}

void TNutrientInfo::AddNutrient(const QString &name, std::unique_ptr<TNutrientElement> element)
{
    FLoadFailed = false;
    const auto present = NutrientDict.find(name);
    if (present != NutrientDict.end()) {
        NutrientByID.erase(present->second->Id());
        NutrientDict.erase(present);
    }
    element->SetId(unusedId());
    NutrientByID[element->Id()] = element.get();
    NutrientDict[name] = std::move(element);
}

int TNutrientInfo::unusedId() const
{
    // Start at a random identifier and take the next free one from there.
    const int start = int(QRandomGenerator::global()->bounded(IdCount));
    for (int step = 0; step < IdCount; ++step) {
        const int id = (start + step) % IdCount;
        if (!NutrientByID.count(id))
            return id;
    }
    return IdCount + int(NutrientByID.size()); // more than 10000 nutrients: beyond the range
}

bool TNutrientInfo::HasNutrientelement(const QString &name) const
{
    return NutrientDict.count(name) > 0;
}

TNutrientElement *TNutrientInfo::GetNutrientElement(const QString &name) const
{
    const auto found = NutrientDict.find(name);
    return found == NutrientDict.end() ? nullptr : found->second.get();
}

bool TNutrientInfo::HasCountryInfo(int country) const
{
    return CountryNutrientNames.count(country) > 0;
}

int TNutrientInfo::GetInternalId(const QString &name) const
{
    const TNutrientElement *element = GetNutrientElement(name);
    return element ? element->Id() : -1;
}

OperationResult TNutrientInfo::LoadNutrientElementsFromXMLNode(const pugi::xml_node &node)
{
    std::vector<std::unique_ptr<TNutrientElement>> read;
    for (pugi::xml_node child = node.child("NutrientElement"); child; child = child.next_sibling()) {
        if (!XmlIsElement(child))
            continue;
        QString problem;
        std::unique_ptr<TNutrientElement> element = TNutrientElement::CreatefromXMLNode(child, problem);
        if (!element)
            return OperationResult::failure(problem);
        read.push_back(std::move(element));
    }
    for (std::unique_ptr<TNutrientElement> &element : read) {
        const QString name = element->BaseName();
        if (!HasNutrientelement(name))
            AddNutrient(name, std::move(element));
    }
    return OperationResult::success();
}

OperationResult TNutrientInfo::LoadCountryNutrientNamesFromXMLNode(const pugi::xml_node &node)
{
    std::map<int, TNameTable> read;
    for (pugi::xml_node countryNode = node.child("Country"); countryNode; countryNode = countryNode.next_sibling()) {
        if (!XmlIsElement(countryNode))
            continue;
        bool numeric = false;
        const int country = XmlAttributeText(countryNode, "CountryCode").trimmed().toInt(&numeric);
        if (!numeric)
            return OperationResult::failure(TranslateKey("CountryWithoutValidCountryCodeTxt")
                                                .arg(XmlAttributeText(countryNode, "CountryCode")));
        if (read.count(country) || HasCountryInfo(country))
            return OperationResult::failure(TranslateKey("CountryGivenTwiceTxt").arg(QString::number(country)));
        TNameTable &names = read[country];
        for (pugi::xml_node nameNode = countryNode.child("Name"); nameNode; nameNode = nameNode.next_sibling()) {
            if (!XmlIsElement(nameNode))
                continue;
            const QString globalName = XmlAttributeText(nameNode, "Global");
            if (!names.emplace(globalName, XmlAttributeText(nameNode, "Value")).second)
                return OperationResult::failure(
                    TranslateKey("NameGivenTwiceInCountryTxt").arg(globalName, QString::number(country)));
        }
    }
    CountryNutrientNames.merge(read);
    return OperationResult::success();
}

OperationResult TNutrientInfo::LoadNutrientElementsFromXMLFile(const QString &fileName)
{
    XmlDocument document;
    OperationResult result = LoadXmlFileReportingDamage(document, fileName);
    if (!result) {
        FLoadFailed = QFile::exists(fileName);
        return result;
    }
    const pugi::xml_node root = document.documentElement();
    if (!document.hasDocumentElement("NutrientInfo") || !root.child("NutrientElement")) {
        result = OperationResult::failure(TranslateKey("NotValidNutrientElementFileTxt").arg(fileName));
    } else if (result = LoadNutrientElementsFromXMLNode(root); !result) {
        result.message = TranslateKey("UserNutrientDecimalsNotLoadedTxt").arg(fileName, result.message);
    }
    if (!result) {
        ShowClassicMessage(result.message);
        FLoadFailed = true;
    }
    return result;
}

OperationResult TNutrientInfo::LoadCountryNutrientNamesFromXMLFile(const QString &fileName)
{
    XmlDocument document;
    OperationResult result = LoadXmlFileReportingDamage(document, fileName);
    if (!result)
        return result;
    if (!document.hasDocumentElement("NutrientNames"))
        result = OperationResult::failure(TranslateKey("NotValidNutrientNamesFileTxt").arg(fileName));
    else if (!document.documentElement().child("Country"))
        result = OperationResult::failure(TranslateKey("NutrientNamesWithoutCountryTxt").arg(fileName));
    else if (result = LoadCountryNutrientNamesFromXMLNode(document.documentElement()); !result)
        result.message = fileName + QStringLiteral(": ") + result.message;
    ShowFailure(result);
    return result;
}

void TNutrientInfo::GetNutrientElementsAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("NutrientInfo");
    lines << XMLIndent(indent) + XMLStartTag(element);
    for (const auto &[name, nutrient] : NutrientDict)
        lines << XMLIndent(indent + 2) + nutrient->GetNutrientElementAsXML();
    lines << XMLIndent(indent) + XMLEndTag(element);
}

void TNutrientInfo::GetNutrientInfoAsXML(QStringList &lines, int indent) const
{
    GetNutrientElementsAsXML(lines, indent);
    GetCountryNutrientsAsXML(lines, indent);
}

void TNutrientInfo::GetCountryNutrientsAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("NutrientNames");
    lines << XMLIndent(indent) + XMLStartTag(element);
    for (const auto &[country, names] : CountryNutrientNames) {
        lines << XMLIndent(indent + 2)
                + XMLTagLine(QStringLiteral("Country"), {{QStringLiteral("CountryCode"), QString::number(country)}},
                             false);
        for (const auto &[globalName, displayName] : names) {
            lines << XMLIndent(indent + 4)
                    + XMLTagLine(QStringLiteral("Name"),
                                 {{QStringLiteral("Global"), globalName}, {QStringLiteral("Value"), displayName}},
                                 true);
        }
        lines << XMLIndent(indent + 2) + XMLEndTag(QStringLiteral("Country")) << QString();
    }
    lines << XMLIndent(indent) + XMLEndTag(element);
}

OperationResult TNutrientInfo::SaveNutrientElementsToFile(const QString &fileName) const
{
    QStringList lines{XMLDeclaration()};
    GetNutrientElementsAsXML(lines, 0);
    return SaveTextLines(fileName, lines);
}

OperationResult TNutrientInfo::SaveNutrientInfoToFile(const QString &fileName) const
{
    QStringList lines;
    GetNutrientInfoAsXML(lines, 0);
    return SaveTextLines(fileName, lines);
}

OperationResult TNutrientInfo::StoreUserNutrientFile(const QString &fileName) const
{
    if (FLoadFailed)
        return OperationResult::success();
    if (NutrientElementCount() > 0)
        return SaveNutrientElementsToFile(fileName);
    if (QFile::exists(fileName) && !QFile::remove(fileName))
        return OperationResult::failure(TranslateKey("FileCouldNotBeDeletedTxt").arg(fileName));
    return OperationResult::success();
}

const TNutrientInfo::TNameTable *TNutrientInfo::activeNames() const
{
    const auto found = CountryNutrientNames.find(FActiveCountry);
    return found == CountryNutrientNames.end() ? nullptr : &found->second;
}

QString TNutrientInfo::GetDisplayName(const QString &name) const
{
    if (const TNameTable *names = activeNames()) {
        const auto found = names->find(name);
        return found == names->end() ? name : found->second;
    }
    const TNutrientElement *element = GetNutrientElement(name);
    return element ? element->BaseName() : TranslateKey("NutrientHasNoNutrientElementTxt").arg(name);
}

QString TNutrientInfo::GetDisplayNameOfId(int id) const
{
    const auto found = NutrientByID.find(id);
    return found == NutrientByID.end() ? QString() : found->second->BaseName();
}

QString TNutrientInfo::GetGlobalNutrientName(const QString &displayName) const
{
    if (isProteinName(displayName))
        return QStringLiteral("Protein");
    QString result;
    if (const TNameTable *names = activeNames()) {
        for (const auto &[globalName, shownName] : *names) {
            if (shownName == displayName)
                result = globalName;
        }
        return result;
    }
    for (const auto &[name, element] : NutrientDict) {
        if (element->BaseName() == displayName)
            result = name;
    }
    return result;
}
