#include "horses/treatment_descriptors_organizer.h"

#include "foundation/translate_text.h"

#include "foundation/file_keeping.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"
#include "foundation/text_file.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "horses/treatment_list.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace {
// The names every other country falls back to.
constexpr int EnglishNamesCountry = 44;

std::size_t position(TTreatmentType type)
{
    return static_cast<std::size_t>(type);
}

bool containsName(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

void appendMissing(QStringList &names, const QStringList &more)
{
    for (const QString &name : more)
        if (!containsName(names, name))
            names << name;
}
} // namespace

QStringList *TTreatmentDescriptorsOrganizer::activeList(TTreatmentType type)
{
    if (FActiveCountry == 0)
        return nullptr;
    auto it = FTreatmentNamesDict.find(FActiveCountry);
    if (it == FTreatmentNamesDict.end()) {
        // A country without names of its own starts from the English names, so that the names the
        // user adds are kept and saved under the user's country.
        const auto english = FTreatmentNamesDict.find(EnglishNamesCountry);
        it = FTreatmentNamesDict
                 .emplace(FActiveCountry,
                          english != FTreatmentNamesDict.end() ? english->second : TTreatmentDescriptor())
                 .first;
    }
    return position(type) < it->second.size() ? &it->second[position(type)] : nullptr;
}

const QStringList *TTreatmentDescriptorsOrganizer::activeList(TTreatmentType type) const
{
    auto it = FTreatmentNamesDict.find(FActiveCountry);
    if (it == FTreatmentNamesDict.end())
        it = FTreatmentNamesDict.find(EnglishNamesCountry);
    return it == FTreatmentNamesDict.end() || position(type) >= it->second.size() ? nullptr
                                                                                  : &it->second[position(type)];
}

void TTreatmentDescriptorsOrganizer::AddCountry(int country)
{
    FTreatmentNamesDict.try_emplace(country);
}

bool TTreatmentDescriptorsOrganizer::HasCountry(int country) const
{
    return FTreatmentNamesDict.count(country) > 0;
}

QStringList TTreatmentDescriptorsOrganizer::GetCountryList() const
{
    QStringList countries;
    for (const auto &entry : FTreatmentNamesDict)
        countries << QString::number(entry.first);
    countries.sort();
    return countries;
}

QStringList TTreatmentDescriptorsOrganizer::GetTreatmentNames(TTreatmentType type) const
{
    const QStringList *names = activeList(type);
    return names ? *names : QStringList();
}

int TTreatmentDescriptorsOrganizer::GetIndex(TTreatmentType key, const QString &currentTreatmentName) const
{
    const QStringList names = GetTreatmentNames(key);
    for (int index = 0; index < names.size(); ++index)
        if (names.at(index).compare(currentTreatmentName, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

QString TTreatmentDescriptorsOrganizer::GetName(TTreatmentType key, int index) const
{
    return GetTreatmentNames(key).value(index);
}

void TTreatmentDescriptorsOrganizer::SetName(TTreatmentType key, int index, const QString &treatmentName)
{
    if (QStringList *names = activeList(key))
        names->append(treatmentName);
}

void TTreatmentDescriptorsOrganizer::ChangeExistingName(TTreatmentType key, int index, const QString &treatmentName)
{
    QStringList *names = activeList(key);
    if (names && index >= 0 && index < names->size())
        (*names)[index] = treatmentName;
}

void TTreatmentDescriptorsOrganizer::DeleteNameAndURL(TTreatmentType key, const QString &treatmentName)
{
    DeleteNameAndURL(key, GetIndex(key, treatmentName));
}

void TTreatmentDescriptorsOrganizer::DeleteNameAndURL(TTreatmentType key, int index)
{
    QStringList *names = activeList(key);
    if (names && index >= 0 && index < names->size())
        names->removeAt(index);
}

void TTreatmentDescriptorsOrganizer::AddUserTreatment(TTreatmentType treatmentType, const QString &treatmentName)
{
    QStringList *names = activeList(treatmentType);
    if (names && !containsName(*names, treatmentName))
        names->append(treatmentName);
}

void TTreatmentDescriptorsOrganizer::AddUserTreatmentNames(const TTreatmentList &treatmentList)
{
    const auto it = FTreatmentNamesDict.find(TPreferences::ActiveCountry());
    if (it == FTreatmentNamesDict.end())
        return;
    for (int index = 0; index < treatmentList.Count(); ++index) {
        const TTreatment *treatment = treatmentList.GetTreatment(index);
        if (treatment->TreatmentName.isEmpty())
            continue;
        QStringList &names = it->second[position(treatment->TreatmentType)];
        if (!containsName(names, treatment->TreatmentName))
            names << treatment->TreatmentName;
    }
}

void TTreatmentDescriptorsOrganizer::SupplementWithUserTreatmentNames(const TTreatmentDescriptorsOrganizer &supplement)
{
    for (const auto &[country, descriptor] : supplement.FTreatmentNamesDict) {
        const auto [it, added] = FTreatmentNamesDict.try_emplace(country, descriptor);
        if (added)
            continue;
        for (std::size_t type = 0; type < descriptor.size(); ++type)
            appendMissing(it->second[type], descriptor[type]);
    }
}

void TTreatmentDescriptorsOrganizer::Clear()
{
    const auto it = FTreatmentNamesDict.find(FActiveCountry);
    if (it != FTreatmentNamesDict.end())
        it->second = TTreatmentDescriptor();
}

QStringList TTreatmentDescriptorsOrganizer::AsXML(int indent) const
{
    QStringList lines{XMLDeclaration(), XMLIndent(indent) + XMLStartTag(QStringLiteral("Treatments"))};
    for (const QString &code : GetCountryList()) {
        const TTreatmentDescriptor &descriptor = FTreatmentNamesDict.at(code.toInt());
        lines << XMLIndent(indent + 2) + XMLStartTag(QStringLiteral("Country"));
        lines << XMLIndent(indent + 4) + XMLElement(QStringLiteral("id"), code);
        for (TTreatmentType type : AllTreatmentTypes) {
            const QString group = TreatmentGroupElementName(type);
            lines << XMLIndent(indent + 4) + XMLStartTag(group);
            XMLStringListElement(lines, descriptor[position(type)], QStringLiteral("Treatment"), indent + 6,
                                 QStringLiteral("Item"));
            lines << XMLIndent(indent + 4) + XMLEndTag(group);
        }
        lines << XMLIndent(indent + 2) + XMLEndTag(QStringLiteral("Country"));
    }
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Treatments"));
    return lines;
}

OperationResult TTreatmentDescriptorsOrganizer::SaveToXMLFile(const QString &fileName) const
{
    const QString target = QFileInfo(fileName).absoluteFilePath();
    if (FFailedFileNames.contains(target) && QFileInfo::exists(target))
        return OperationResult::failure(TranslateKey("TreatmentNamesFileNotSavedAsNotReadInFullTxt").arg(fileName));
    return SaveTextLines(fileName, AsXML(0));
}

OperationResult TTreatmentDescriptorsOrganizer::LoadfromXMLFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::failure(TranslateKey("TreatmentNamesFileDoesNotExistTxt").arg(fileName));
    bool parsed = true;
    const OperationResult read = ReadXMLFile(fileName, &parsed);
    if (!parsed) {
        const QString message = XMLFileLoadError(fileName, read.message);
        ShowClassicMessage(message);
        return OperationResult::failure(message);
    }
    return read;
}

OperationResult TTreatmentDescriptorsOrganizer::ReadXMLFile(const QString &fileName, bool *parsed)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::failure(TranslateKey("TreatmentNamesFileDoesNotExistTxt").arg(fileName));
    const auto notReadInFull = [this, &fileName](const QString &why) {
        FFailedFileNames << QFileInfo(fileName).absoluteFilePath();
        return OperationResult::failure(why);
    };
    XmlDocument document;
    if (!document.loadFile(fileName)) {
        if (parsed)
            *parsed = false;
        return notReadInFull(document.errorMessage());
    }
    if (!document.hasDocumentElement("Treatments"))
        return notReadInFull(TranslateKey("TreatmentNamesFileDocumentElementIsNotTreatmentsTxt").arg(fileName));
    const int active = FActiveCountry;
    bool complete = true;
    for (const pugi::xml_node &country : document.documentElement().children())
        if (country.type() == pugi::node_element && !LoadfromXMLNode(country))
            complete = false;
    FActiveCountry = active;
    if (!complete)
        return notReadInFull(TranslateKey("TreatmentNamesFileCountryWithoutReadableIdSkippedTxt").arg(fileName));
    return OperationResult::success();
}

bool TTreatmentDescriptorsOrganizer::LoadfromXMLNode(const pugi::xml_node &countryNode)
{
    bool ok = false;
    const int country = XmlChildText(countryNode, "id").trimmed().toInt(&ok);
    if (!ok)
        return false;
    AddCountry(country);
    FActiveCountry = country;
    TTreatmentDescriptor &descriptor = FTreatmentNamesDict[country];
    for (TTreatmentType type : AllTreatmentTypes) {
        const QByteArray group = TreatmentGroupElementName(type).toLatin1();
        QStringList names;
        XMLChildTexts(countryNode.child(group.constData()).child("Treatment"), &names);
        appendMissing(descriptor[position(type)], names);
    }
    return true;
}

QString TTreatmentDescriptorsOrganizer::Report() const
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("Countries ") + lineBreak + GetCountryList().join(lineBreak) + lineBreak
        + QStringLiteral("ActiveCountry ") + QString::number(FActiveCountry) + lineBreak
        + QStringLiteral("VetTreatmentNames ") + lineBreak + GetTreatmentNames(TTreatmentType::ttVet).join(lineBreak)
        + lineBreak + QStringLiteral("MyTreatmentNames ") + lineBreak
        + GetTreatmentNames(TTreatmentType::ttOwn).join(lineBreak) + lineBreak;
}

namespace {
const QString UserTreatmentsFile = QStringLiteral("UserTreatments.xml");

// Moves a user's catalogue file that is not taken as it is to a dated free name and tells the user
// why and where, as every damaged file is told (or where it still lies, when it cannot be moved).
void SetUserFileAside(const QString &file, const QString &why)
{
    ShowClassicMessage(XMLFileLoadErrorMovedTo(file, why, DatedFreeFileName(file, QStringLiteral("_Error"))));
}

// Adds the names of the user's saved file to the catalogue: what could be read of it, the file
// set aside when that was not all.
OperationResult ReadSavedUserTreatments(TTreatmentDescriptorsOrganizer &catalogue, const QString &userData)
{
    const QString file = QFileInfo::exists(userData) ? userData : SharedDataFile(UserTreatmentsFile);
    if (!QFileInfo::exists(file))
        return OperationResult::success();
    const OperationResult read = catalogue.ReadXMLFile(file);
    if (!read)
        SetUserFileAside(file, read.message);
    return read;
}

// Sets a whole file aside that is out of date and tells the user so: what it holds is not lost, and
// nothing is wrong with it.
void SetOutOfDateFileAside(const QString &file, const QString &why)
{
    const QString aside = DatedFreeFileName(file, QStringLiteral("_OutOfDate"));
    const OperationResult moved = MoveFileAside(file, aside);
    ShowClassicMessage(moved ? TranslateKey("OutOfDateFileKeptAsTxt").arg(why, aside)
                             : TranslateKey("OutOfDateFileCouldNotBeMovedTxt").arg(why, moved.message, file));
}

// Why the temporary file left by an earlier run is not taken (empty when it is): it must be read
// whole, hold a country, and be newer than the saved file of that time (none counts as older).
// A whole file that is older or holds no names is out of date, not damaged.
struct TTemporaryFileRefusal
{
    QString Why;
    bool Damaged = false;
};

TTemporaryFileRefusal TemporaryFileRefusal(const QString &temporary, const std::optional<QDateTime> &saved,
                                           TTreatmentDescriptorsOrganizer &names)
{
    if (saved && QFileInfo(temporary).lastModified() <= *saved)
        return {TranslateKey("TemporaryTreatmentNamesOlderThanSavedTxt").arg(temporary), false};
    if (const OperationResult read = names.ReadXMLFile(temporary); !read)
        return {read.message, true};
    if (names.Count() == 0)
        return {TranslateKey("TemporaryTreatmentNamesFileHoldsNoNamesTxt").arg(temporary), false};
    return {};
}

// Adds the names of a whole and newer temporary file to the catalogue and saves them with the
// others, then removes the file; any other temporary file is set aside. Only a damaged one fails.
OperationResult TakeTemporaryUserTreatments(TTreatmentDescriptorsOrganizer &catalogue, const QString &temporary,
                                            const QString &userData, const std::optional<QDateTime> &saved)
{
    TTreatmentDescriptorsOrganizer names;
    if (const TTemporaryFileRefusal refusal = TemporaryFileRefusal(temporary, saved, names); !refusal.Why.isEmpty()) {
        if (!refusal.Damaged) {
            SetOutOfDateFileAside(temporary, refusal.Why);
            return OperationResult::success();
        }
        SetUserFileAside(temporary, refusal.Why);
        return OperationResult::failure(refusal.Why);
    }
    catalogue.SupplementWithUserTreatmentNames(names);
    // The names reach the saved file before the temporary file goes, so that no end of the run
    // loses them; a failed save keeps the file for the next start.
    if (const OperationResult stored = catalogue.SaveToXMLFile(userData); !stored) {
        ShowFailure(stored);
        return stored;
    }
    QFile::remove(temporary);
    return OperationResult::success();
}
} // namespace

OperationResult InitTreatments(TTreatmentDescriptorsOrganizer &catalogue)
{
    catalogue.Clear();
    catalogue.SetActiveCountry(TPreferences::ActiveCountry());
    const QString defaults = SharedDataFile(QStringLiteral("DefaultTreatments.xml"));
    if (QFileInfo::exists(defaults))
        (void)catalogue.LoadfromXMLFile(defaults);

    const QString userData = TPreferences::UserDataFolder() + UserTreatmentsFile;
    const QString temporary = TPreferences::TempFolder() + UserTreatmentsFile;
    std::optional<QDateTime> saved;
    if (QFileInfo::exists(userData))
        saved = QFileInfo(userData).lastModified();
    OperationResult result = ReadSavedUserTreatments(catalogue, userData);
    if (QFileInfo::exists(temporary))
        if (const OperationResult taken = TakeTemporaryUserTreatments(catalogue, temporary, userData, saved); !taken)
            result = taken;
    catalogue.SetActiveCountry(TPreferences::ActiveCountry());
    return result;
}

OperationResult CloseTreatments(const TTreatmentDescriptorsOrganizer &catalogue)
{
    return catalogue.SaveToXMLFile(TPreferences::UserDataFolder() + UserTreatmentsFile);
}
