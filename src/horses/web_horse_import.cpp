#include "horses/web_horse_import.h"

#include "foundation/base64_text.h"
#include "foundation/contacts.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/enum_translations.h"
#include "foundation/feed_enumerations.h"
#include "foundation/file_names.h"
#include "foundation/folder_routines.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/line_end.h"
#include "foundation/number_text.h"
#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_reader.h"
#include "horses/breeds.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace {

QString Tr(const char *key)
{
    return TranslateText(QLatin1String(key));
}

QString TrimmedChild(const pugi::xml_node &node, const char *name)
{
    return XmlChildText(node, name).trimmed();
}

double WorkFactorOf(TWorkIntensity intensity)
{
    switch (intensity) {
    case TWorkIntensity::wiLigth:
        return 0.25;
    case TWorkIntensity::wiModerate:
        return 0.5;
    case TWorkIntensity::wiHard:
        return 0.75;
    case TWorkIntensity::wiIntense:
        return 1.0;
    }
    return 0.25;
}

TFeedTemplate RoughageTemplate(const QString &roughage)
{
    if (roughage == QLatin1String("Hay"))
        return TFeedTemplate::TemplateFeed_HayMediumCut;
    if (roughage == QLatin1String("Haylage") || roughage == QLatin1String("Silage"))
        return TFeedTemplate::TemplateFeed_HaylageMediumCut;
    if (roughage == QLatin1String("Alfalfa"))
        return TFeedTemplate::TemplateFeed_AlfAlfa;
    if (roughage == QLatin1String("Pasture"))
        return TFeedTemplate::TemplateFeed_PastureSummer;
    return TFeedTemplate::TemplateFeed_NotTemplate;
}

const TFeed *TemplateFeedOf(const QString &roughage)
{
    const TFeedTemplate feedTemplate = RoughageTemplate(roughage);
    const TFeedCollection *merged = Nutrition().FeedSystem.GFeedCollection.get();
    if (feedTemplate == TFeedTemplate::TemplateFeed_NotTemplate || !merged)
        return nullptr;
    return merged->GetTemplateFeed(feedTemplate);
}

// Bytes as the web service encodes attachments; a NUL byte the service puts after the content is
// not part of the file.
QByteArray AttachmentBytes(const pugi::xml_node &file)
{
    QByteArray bytes = DecodeBase64Bytes(XmlChildText(file, "FileContent").toLatin1());
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}

const QStringList FeedAnalysisExtensions = {QStringLiteral("xml"), QStringLiteral("pdf"),  QStringLiteral("txt"),
                                            QStringLiteral("csv"), QStringLiteral("xls"),  QStringLiteral("xlsx"),
                                            QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"),
                                            QStringLiteral("ods"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                            QStringLiteral("png")};

// The name the file takes in the folder: fileName itself while no file bears it, otherwise
// "name (2).ext", "name (3).ext", ..., so that a file already there (another horse's picture, an
// earlier analysis of the customer) is never written over.
QString FreeAttachmentFileName(const QString &folder, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = fileName;
    for (int number = 2; QFileInfo::exists(folder + candidate); ++number)
        candidate = info.completeBaseName() + QStringLiteral(" (%1)").arg(number) + suffix;
    return candidate;
}

// Saves the bytes in the folder under a free name made from fileName (FreeAttachmentFileName),
// when the file stays inside the folder; savedName receives the name it took.
OperationResult SaveAttachment(const QString &folder, const QString &fileName, const QByteArray &bytes,
                               QString &savedName)
{
    savedName = FreeAttachmentFileName(folder, fileName);
    const QString path = folder + savedName;
    if (!IsPathInsideFolder(path, folder))
        return OperationResult::failure(TranslateKey("AttachmentPathNotInsideFolderTxt").arg(path, folder));
    const OperationResult saved = SaveBytesToFile(path, bytes);
    if (!saved)
        return OperationResult::failure(Tr("CouldNotSaveTxt") + CRLF + path + CRLF + saved.message);
    return saved;
}

// Reads a web horse, step by step; a step that fails is noted and the next one goes on.
class WebHorseReader
{
public:
    WebHorseReader(THorse &horse, const pugi::xml_node &node, const TWebHorseImportOptions &options)
        : m_horse(horse), m_node(node), m_options(options)
    {
    }

    OperationResult Read()
    {
        step("Name", [&] { readName(); });
        step("LastUpdated", [&] { readLastUpdated(); });
        m_diary += QStringLiteral("WebHorse ") + Tr("ReceivedTxt") + QLatin1Char(' ')
            + DateToDDMMYYYY(m_horse.FLastUpdated) + CRLF + CRLF;
        step("Customer", [&] { readCustomer(); });
        step("UserMessage", [&] { readUserMessage(); });
        step("VarnokID", [&] { readIdentities(); });
        step("AnimalData", [&] { readAnimalData(); });
        step("Breed", [&] { readBreed(); });
        step("BodyWeights", [&] { readBodyWeights(); });
        step("BodyCondition", [&] { readBodyCondition(); });
        step("RoughageType", [&] { readRoughages(); });
        step("Diseases", [&] { readDiseases(); });
        step("UserFiles", [&] { readUserFiles(); });
        m_horse.FDiaryStream += m_diary.toUtf8();
        if (m_problems.isEmpty())
            return OperationResult::success();
        return OperationResult::failure(QStringLiteral("WebHorse ") + m_horse.HorseName + QLatin1Char(':') + CRLF
                                        + m_problems.join(CRLF));
    }

private:
    void step(const char *element, const std::function<void()> &read)
    {
        try {
            read();
        } catch (const std::exception &error) {
            m_problems << QLatin1String(element) + QStringLiteral(": ") + QString::fromStdString(error.what());
        }
    }
    void problem(const QString &text) { m_problems << text; }
    // The problems a part of the horse found, each under the part's element name.
    void partProblems(const char *part, const QStringList &problems)
    {
        for (const QString &text : problems)
            problem(QLatin1String(part) + u'/' + text);
    }

    void readName()
    {
        m_horse.FCreatedDate = Today();
        if (!XmlHasChild(m_node, "Name"))
            return;
        const QString name = TrimmedChild(m_node, "Name");
        if (name.isEmpty())
            return problem(TranslateKey("WebHorseNameEmptyTxt"));
        m_horse.HorseName = LegalizeFileName(name);
    }

    void readLastUpdated()
    {
        m_horse.FLastUpdated = Today();
        if (!XmlHasChild(m_node, "LastUpdated"))
            return;
        const TOutsideDate date = ReadOutsideDate(TrimmedChild(m_node, "LastUpdated"), TOutsideDateRule::AnyDay);
        if (!date.Taken())
            return problem(RefusedDateText(QStringLiteral("LastUpdated"), date));
        if (date.Date != NoDate)
            m_horse.FLastUpdated = date.Date;
    }

    void readCustomer()
    {
        const pugi::xml_node customer = m_node.child("Customer");
        if (!customer)
            return;
        const QString country = XmlAttributeText(customer, "Country").trimmed();
        m_customerName = XmlAttributeText(customer, "Name").trimmed();
        const QString email = XmlAttributeText(customer, "Email").trimmed();
        const QString phone = XmlAttributeText(customer, "Phone").trimmed();
        m_horse.WebHorseCountryName = country;
        m_horse.HorseOwner = m_customerName;
        m_horse.FHorseOwnerInfoStream += WebHorseContactText(country, m_customerName, email, phone).toUtf8();
        m_diary += Tr("OwnerInfoTxt") + QLatin1Char(':') + CRLF + Tr("CountryTxt") + QStringLiteral(": ") + country
            + CRLF + Tr("NameTxt") + QStringLiteral(": ") + m_customerName + CRLF + Tr("EmailTxt")
            + QStringLiteral(": ") + email + CRLF + Tr("PhoneTxt") + QStringLiteral(": ") + phone + CRLF + CRLF;
    }

    void readUserMessage()
    {
        if (!XmlHasChild(m_node, "UserMessage"))
            return;
        m_diary += Tr("OwnerMessageTxt") + QLatin1Char(':') + CRLF
            + DecodeBase64Text(XmlChildText(m_node, "UserMessage")) + CRLF + CRLF;
    }

    void readIdentities()
    {
        if (XmlHasChild(m_node, "VarnokID"))
            m_horse.WebHorseVarnokID = TrimmedChild(m_node, "VarnokID");
        if (const pugi::xml_node consultant = m_node.child("FeedConsultant")) {
            if (consultant.attribute("Name"))
                m_horse.WebConsultantName = XmlAttributeText(consultant, "Name").trimmed();
            if (consultant.attribute("id"))
                m_horse.WebConsultantUserID = XmlAttributeText(consultant, "id").trimmed();
        }
        const pugi::xml_node region = m_node.child("Region");
        if (region && region.attribute("Name")) {
            const QString name = XmlAttributeText(region, "Name");
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            m_horse.WebHorseRegionName = (colon < 0 ? name : name.mid(colon + 1)).trimmed();
        }
    }

    void readAnimalData()
    {
        const pugi::xml_node data = m_node.child("AnimalData");
        if (!data)
            return;
        readHeight(data);
        QStringList dataProblems;
        m_horse.Data.LoadFromXMLNode(data, &dataProblems);
        partProblems("AnimalData", dataProblems);
        TAnimalData &d = m_horse.Data;
        if (d.AnimalCategory == TAnimalCategory::acPregnant)
            d.GestationLength = 340;
        if (d.AnimalCategory == TAnimalCategory::acTraining || d.AnimalCategory == TAnimalCategory::acPregnant)
            d.UserDefWorkFactor = WorkFactorOf(d.WorkIntensity);
        const bool mayRoam = d.AnimalCategory == TAnimalCategory::acMaintenance
            || d.AnimalCategory == TAnimalCategory::acPregnant || d.AnimalCategory == TAnimalCategory::acBreedingMale;
        if (mayRoam && XmlHasChild(data, "ActiveHorse")) {
            if (const std::optional<bool> active = StoredBoolean(XmlChildText(data, "ActiveHorse")))
                d.FreeToRoam = *active;
            else
                problem(TranslateKey("WebHorseActiveHorseIsNotTruthValueTxt").arg(XmlChildText(data, "ActiveHorse")));
        }
        if (d.AnimalCategory == TAnimalCategory::acYoung && XmlHasChild(data, "YoungHorseWorkIntensity")) {
            const QString intensity = XmlChildText(data, "YoungHorseWorkIntensity");
            for (size_t ordinal = 0; ordinal < YoungWorkIntensityGlobalNames.size(); ++ordinal)
                if (intensity == QLatin1String(YoungWorkIntensityGlobalNames[ordinal]))
                    d.YoungHorseWorkIntensity = static_cast<TYoungHorseWorkIntensity>(ordinal);
        }
    }

    // The height goes into the diary as the service gives it, when it is a height in hands; an empty
    // one is none given.
    void readHeight(const pugi::xml_node &data)
    {
        const QString height = XmlChildText(data, "HeigthHands");
        if (height.trimmed().isEmpty())
            return;
        if (CheckedNumber(height, OutsideRange::HeightHands))
            m_diary += Tr("HeightTxt") + QStringLiteral(": ") + height.trimmed() + CRLF;
        else
            problem(QStringLiteral("AnimalData/")
                    + RefusedNumberText(QStringLiteral("HeigthHands"), height, OutsideRange::HeightHands));
    }

    void readBreed()
    {
        const pugi::xml_node breed = m_node.child("Breed");
        if (!breed)
            return;
        QStringList breedProblems;
        m_horse.Breed.LoadFromXMLNode(breed, &breedProblems);
        partProblems("Breed", breedProblems);
        const TBreed *catalogue = m_options.Breeds ? m_options.Breeds->GetBreed(m_horse.Breed.GlobalName) : nullptr;
        if (!catalogue)
            return;
        m_horse.Breed.SetBreedValues(*catalogue);
        m_horse.Data.ExpectedAdultWeight = catalogue->GetAdultWeight(m_horse.Data.Sex);
    }

    void readBodyWeights()
    {
        const pugi::xml_node weights = m_node.child("BodyWeights");
        if (!weights)
            return;
        TWeights &log = m_horse.BodyWeights;
        QStringList weightProblems;
        log.LoadFromXMLNode(weights, &weightProblems);
        partProblems("BodyWeights", weightProblems);
        if (TWeight *first = log.GetWeight(0))
            first->WeightRegistration = TWeight::Registered;
        if (m_horse.Data.AnimalCategory != TAnimalCategory::acYoung) {
            TWeight *last = log.GetWeight(log.Count() - 1);
            if (last && last->Weight != m_horse.HorseBreedAdultBodyWeight())
                last->WeightRegistration = TWeight::Registered;
            return;
        }
        // The birth weight goes in on the day of birth; a horse whose birth date is not set has no
        // such day, and a weight of no day is none the log can keep.
        if (m_horse.Data.BirthDate != NoDate)
            log.Add(TWeight::Registered, m_horse.BirthWeight(), m_horse.Data.BirthDate);
        log.SortByDate();
        const double gain = m_horse.TheoreticalGain(Today());
        m_horse.LastPeriodsWeightGain = gain;
        m_horse.Data.UserDefWeightGain = gain;
        m_horse.Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    }

    void readBodyCondition()
    {
        if (!XmlHasChild(m_node, "BodyCondition"))
            return;
        const TBodyCondition condition = BodyConditionOfName(TrimmedChild(m_node, "BodyCondition"));
        m_diary += Tr("ConditionTxt") + QStringLiteral(": ") + BodyConditionDisplayName(condition) + CRLF;
        m_horse.Data.BodyConditionFactor = FactorForBodyCondition(condition);
    }

    void readRoughages()
    {
        const pugi::xml_node roughages = m_node.child("RoughageType");
        if (!roughages || !roughages.first_child())
            return;
        for (pugi::xml_node child = roughages.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString roughage = XmlText(child).trimmed();
            const TFeed *feed = m_options.AddTemplateRoughageFeed ? TemplateFeedOf(roughage) : nullptr;
            const QString roughageName = EnumTranslations().RoughageTypeNames.DisplayName(roughage);
            QString line = feed ? roughageName + QStringLiteral(": ") + feed->FeedName
                                : Tr("RoughageTxt") + QStringLiteral(": ") + roughageName;
            if (roughage == QLatin1String("Pasture"))
                line += pastureDetails();
            if (feed && m_horse.FeedList())
                m_horse.FeedList()->Add(feed->VarnokID, TFeedInfo());
            m_diary += line + CRLF;
        }
        m_diary += CRLF;
    }

    // Reads the pasture quality and hours; the diary's continuation when both are given.
    QString pastureDetails()
    {
        const bool hasQuality = XmlHasChild(m_node, "PastureQuality");
        const bool hasHours = XmlHasChild(m_node, "HoursOnPasture");
        const TPastureQuality quality = PastureQualityOfName(TrimmedChild(m_node, "PastureQuality"));
        if (hasQuality)
            m_horse.Data.UserDefPastureQualityFactor = FactorForPastureQuality(quality);
        if (hasHours) {
            const QString text = XmlChildText(m_node, "HoursOnPasture");
            if (const std::optional<double> hours = CheckedNumber(text, OutsideRange::HoursOnPasture))
                m_horse.Data.HoursOnPasture = int(std::lround(*hours));
            else
                problem(RefusedNumberText(QStringLiteral("HoursOnPasture"), text, OutsideRange::HoursOnPasture));
        }
        if (!hasQuality || !hasHours)
            return QString();
        return QStringLiteral("  ") + TranslateTextUpperFirst(QStringLiteral("PastureQualityTxt"))
            + QStringLiteral(": ") + PastureQualityDisplayName(quality) + QStringLiteral("  ")
            + TranslateTextUpperFirst(QStringLiteral("HoursOnPastureTxt")) + QStringLiteral(": ")
            + QString::number(m_horse.Data.HoursOnPasture);
    }

    void readDiseases()
    {
        const pugi::xml_node diseases = m_node.child("Diseases");
        if (!diseases)
            return;
        if (diseases.child("Disease")) {
            m_diary += CRLF + Tr("PreviousDiseaseHistoryTxt") + QStringLiteral(": ") + CRLF;
            for (pugi::xml_node disease = diseases.child("Disease"); disease; disease = disease.next_sibling("Disease"))
                m_diary += QStringLiteral("- ")
                    + EnumTranslations().DiseaseNames.DisplayName(XmlText(disease).trimmed()) + CRLF;
        }
        m_diary += CRLF;
    }

    void readUserFiles()
    {
        const pugi::xml_node files = m_node.child("UserFiles");
        if (!files)
            return;
        bool analysesListed = false;
        for (pugi::xml_node file = files.child("File"); file; file = file.next_sibling("File")) {
            if (!file.attribute("type"))
                continue;
            const QString type = XmlAttributeText(file, "type").trimmed().toLower();
            const QString name = DecodeBase64Text(XmlChildText(file, "FileName"));
            if (type == QLatin1String("horse_image"))
                saveHorseImage(name, AttachmentBytes(file));
            else if (type == QLatin1String("feed_analysis_xml") || type == QLatin1String("feed_analysis_other"))
                saveFeedAnalysis(name, AttachmentBytes(file), analysesListed);
            else
                m_horse.Data.HorseImageSource = THorseImageSource::hiCaveHorse;
        }
    }

    void saveHorseImage(const QString &name, const QByteArray &bytes)
    {
        QBuffer source;
        source.setData(bytes);
        QImageReader reader(&source);
        const QByteArray format = reader.format().toLower();
        const QImage picture = reader.read();
        if (picture.isNull()) {
            problem(QStringLiteral("horse_image ") + name + QStringLiteral(": not a picture"));
            return;
        }
        // Written anew in its own format (PNG where that cannot be written), so only picture data is kept.
        const QByteArray written = QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray("png");
        const QString extension = QString::fromLatin1(written == "jpeg" ? QByteArray("jpg") : written);
        const QString fileName = WebAttachmentFileName(
            m_customerName, QFileInfo(name).completeBaseName() + QLatin1Char('.') + extension, {extension});
        QByteArray encoded;
        QBuffer target(&encoded);
        if (!target.open(QIODevice::WriteOnly) || !picture.save(&target, written.constData())) {
            problem(Tr("CouldNotSaveTxt") + CRLF + fileName);
            return;
        }
        QString savedName;
        const OperationResult saved = SaveAttachment(TPreferences::UserDataImageFolder(), fileName, encoded, savedName);
        if (!saved)
            return problem(saved.message);
        m_horse.Data.HorseImageSource = THorseImageSource::hiUserHorse;
        m_horse.Data.ImageFileName = savedName;
    }

    void saveFeedAnalysis(const QString &name, const QByteArray &bytes, bool &listed)
    {
        const QString folder = TPreferences::MyFeedAnalysesFolder();
        if (!listed) {
            m_diary += Tr("SavedTxt") + QLatin1Char(' ') + TranslateTextLowerFirst(QStringLiteral("AttachmentsTxt"))
                + QLatin1Char(':') + CRLF + Tr("FolderTxt") + QStringLiteral(": ") + folder + CRLF + Tr("FilesTxt")
                + QLatin1Char(':') + CRLF;
            listed = true;
        }
        QString savedName;
        const OperationResult saved = SaveAttachment(
            folder, WebAttachmentFileName(m_customerName, name, FeedAnalysisExtensions), bytes, savedName);
        m_diary += savedName + CRLF;
        if (!saved)
            problem(saved.message);
    }

    THorse &m_horse;
    const pugi::xml_node m_node;
    const TWebHorseImportOptions &m_options;
    QString m_diary;
    QString m_customerName;
    QStringList m_problems;
};

// The contact text's fields, "{Key=Value}", with "\" escapes undone.
QList<QPair<QString, QString>> ContactFields(const QString &text)
{
    QList<QPair<QString, QString>> fields;
    QString key;
    QString value;
    bool inField = false;
    bool inValue = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            (inValue ? value : key) += text.at(++i);
            continue;
        }
        if (c == u']')
            break;
        if (c == u'{') {
            inField = true;
            inValue = false;
            key.clear();
            value.clear();
        } else if (c == u'}' && inField) {
            fields.append({key.trimmed(), value});
            inField = inValue = false;
        } else if (c == u'=' && inField && !inValue) {
            inValue = true;
        } else if (inField) {
            (inValue ? value : key) += c;
        }
    }
    if (inField)
        fields.append({key.trimmed(), value}); // a text cut short keeps its last value
    return fields;
}

QString ComponentTextEscaped(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == u'\\' || c == u'{' || c == u'}' || c == u'[' || c == u']')
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

} // namespace

OperationResult LoadFromWebHorseNode(THorse &horse, const pugi::xml_node &horseNode,
                                     const TWebHorseImportOptions &options)
{
    const OperationResult read = WebHorseReader(horse, horseNode, options).Read();
    // The weight log as every read of a horse leaves it (an adult without weights gets the breed's
    // adult weight, a young horse its growth-curve weight of today), so that the horse the user
    // sees now is the one its own file gives back.
    ApplyHorseFileFixUps(horse, HorseFileVersion.toDouble());
    return read;
}

OperationResult LoadFromWebHorseFile(THorse &horse, const QString &fileName, const TWebHorseImportOptions &options)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(TranslateKey("ErrorInHorseFileTxt").arg(fileName, document.errorMessage()));
    pugi::xml_node node = document.documentElement();
    if (std::strcmp(node.name(), "Horse") != 0)
        node = node.first_child();
    if (!node || std::strcmp(node.name(), "Horse") != 0)
        return OperationResult::failure(
            node ? TranslateKey("HorseFileHasWrongDocumentElementTxt").arg(fileName, QString::fromUtf8(node.name()))
                 : TranslateKey("CouldNotLoadHorseXmlFileTxt"));
    return LoadFromWebHorseNode(horse, node, options);
}

QString WebHorseContactText(const QString &country, const QString &customer, const QString &email, const QString &phone)
{
    return QStringLiteral("[{Country=") + ComponentTextEscaped(country) + QStringLiteral("} {Customer=")
        + ComponentTextEscaped(customer) + QStringLiteral("} {Email=") + ComponentTextEscaped(email)
        + QStringLiteral("} {Phone=") + ComponentTextEscaped(phone) + QStringLiteral("}]");
}

QString WebHorseContactValue(const QByteArray &ownerInformation, const QString &key)
{
    const QString text = QString::fromUtf8(ownerInformation);
    const qsizetype start = text.indexOf(QLatin1String("[{Country"));
    if (start < 0)
        return QString();
    for (const auto &[fieldKey, value] : ContactFields(text.mid(start + 1)))
        if (fieldKey == key)
            return value;
    return QString();
}

QString WebHorseCustomerName(const THorse &horse)
{
    return WebHorseContactValue(horse.FHorseOwnerInfoStream, QStringLiteral("Customer"));
}

QString WebHorseEmail(const THorse &horse)
{
    return WebHorseContactValue(horse.FHorseOwnerInfoStream, QStringLiteral("Email"));
}

QString WebHorsePhone(const THorse &horse)
{
    return WebHorseContactValue(horse.FHorseOwnerInfoStream, QStringLiteral("Phone"));
}

bool AddWebHorseContactInfo(const THorse &horse, TContacts &contacts)
{
    auto contact = std::make_unique<TContact>(WebHorseCustomerName(horse));
    contact->Phone = WebHorsePhone(horse);
    contact->Email = WebHorseEmail(horse);
    if (contacts.HasContact(*contact))
        return false;
    contacts.Add(std::move(contact));
    return true;
}

void GetWebHorseFiles(const THorse &horse, const QString &extension, QStringList &sl)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QString diary = QString::fromUtf8(horse.FDiaryStream);
    for (const QString &line : diary.split(lineBreak))
        if (line.toLower().contains(extension))
            sl << line;
}

int WebHorseFileCount(const THorse &horse, const QString &extension)
{
    QStringList files;
    GetWebHorseFiles(horse, extension, files);
    return int(files.size());
}

QString WebAttachmentFileName(const QString &customerName, const QString &attachmentName,
                              const QStringList &allowedExtensions)
{
    QString name = attachmentName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot + 1).toLower() : QString();
    const QString stem = customerName.trimmed() + QLatin1Char('_');
    if (!extension.isEmpty() && allowedExtensions.contains(extension))
        return LegalFileName(stem + name.left(dot), QLatin1Char('.') + extension);
    return LegalFileName(stem + name, QString());
}
