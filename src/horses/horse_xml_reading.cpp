/*
 * Reads a Horse element into a horse, child by child, then brings the result into line with the
 * horse's category. LoadFromXMLNode takes the version, identity, free texts, parts and picture in
 * that order and ends with ApplyHorseFileFixUps, which works on the category and weights just
 * read. One DamageList travels through the readers that can report: a bad child adds a line,
 * reading goes on, and the lines become a single message at the end. LoadFromFile and
 * TransferValuesToClonedHorse both lead into LoadFromXMLNode, one from a file and the other from
 * text in memory.
 */
#include "horses/horse_xml.h"

#include "foundation/base64_text.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/file_names.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_short_text.h"
#include "horses/horse.h"
#include "horses/horse_picture_exchange.h"
#include "nutrition/feed_list.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace {
constexpr double VersionWithoutFileVersion = 3.25;

// The damaged children of one Horse element, by name with the reason.
class DamageList
{
public:
    void add(const char *element, const QString &reason)
    {
        m_lines << QLatin1String(element) + QStringLiteral(": ") + reason;
    }
    // The problems a part of the horse found, each under the part's element name.
    void addPart(const char *part, const QStringList &problems)
    {
        // The part's own lines already read "element: reason", so "NextShoeing: reason" from
        // HorseUserInfo becomes "HorseUserInfo/NextShoeing: reason".
        for (const QString &problem : problems)
            m_lines << QLatin1String(part) + u'/' + problem;
    }
    bool empty() const { return m_lines.isEmpty(); }
    QString text() const { return m_lines.join(CRLF); }

    // Runs the reading of one child; a conversion failure is recorded and the field gets its
    // default.
    void guard(const char *element, const std::function<void()> &read, const std::function<void()> &setDefault)
    {
        // Only EConvertError is caught; any other exception ends the whole reading. A reader that
        // throws before assigning leaves the old value in the field, which is why setDefault must
        // run.
        try {
            read();
        } catch (const EConvertError &error) {
            add(element, error.message());
            setDefault();
        }
    }

private:
    QStringList m_lines;
};

// Text and comments inside the node do not count, so an element holding only white space is taken
// as empty.
bool hasChildElements(const pugi::xml_node &node)
{
    for (const pugi::xml_node &child : node.children())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

QString missingElement(const char *element)
{
    return TranslateKey("MissingXmlElementTxt").arg(QLatin1String(element));
}

// A date the element must hold, read as every date from outside by the rule; a missing or refused
// one raises EConvertError.
TDateTime requiredDate(const XmlChildren &children, const char *element, TOutsideDateRule rule)
{
    const pugi::xml_node child = children.child(element);
    // Missing and refused dates raise the same exception, so guard handles both alike and only the
    // reason differs.
    if (!child)
        throw EConvertError(missingElement(element));
    const TOutsideDate date = ReadOutsideUtf8Date(child.child_value(), rule);
    if (!date.Taken())
        throw EConvertError(date.Refusal);
    return date.Date;
}

// "-1", "0", "True", "False" (any letter case) or another whole number (true unless 0).
bool requiredTruth(const XmlChildren &children, const char *element)
{
    const pugi::xml_node child = children.child(element);
    if (!child)
        throw EConvertError(missingElement(element));
    // The forms the program writes, read without a QString.
    const std::string_view bytes = child.child_value();
    // An exact comparison of bytes; padded or differently cased forms fall through to the slower
    // test below.
    if (bytes == "0" || bytes == "False")
        return false;
    if (bytes == "-1" || bytes == "True")
        return true;
    const QString text = XmlText(child).trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Other whole numbers end here: "7" gives true, and " 0 ", which missed the comparison of
    // bytes, gives false after trimming.
    return StrictIntegerOf(text) != 0;
}

// A missing child counts as an empty one, since pugixml gives an empty value for a null node; a
// text the horse held before is therefore cleared.
QByteArray decodedStream(const XmlChildren &children, const char *element)
{
    // Most horses leave most free texts empty: empty, not null, as the decoder gives it.
    if (*children.child(element).child_value() == '\0')
        return QByteArray("");
    // Base64 is plain ASCII, so the step to Latin-1 loses nothing of a sound text.
    return DecodeBase64Bytes(XmlText(children.child(element)).toLatin1());
}

QString horseNameOf(const XmlChildren &children)
{
    const QString name = DecodeBase64Text(XmlText(children.child("Name")));
    // The name is data: it comes back exactly as stored, and becomes part of a file name only
    // where a file is named after it.
    return name.trimmed().isEmpty() ? QString() : name;
}

double fileVersionOf(const XmlChildren &children, DamageList &damage)
{
    const pugi::xml_node child = children.child("FileVersion");
    // A missing version is normal for an old file and is not reported; one that is refused is
    // reported, and both go on as 3.25.
    if (!child)
        return VersionWithoutFileVersion;
    const QString text = XmlText(child);
    const std::optional<double> version = CheckedNumber(text, OutsideRange::FileVersion);
    if (!version) {
        damage.add("FileVersion", RefusedNumberReason(text, OutsideRange::FileVersion));
        return VersionWithoutFileVersion;
    }
    return *version;
}

void readIdentity(THorse &horse, const XmlChildren &children, DamageList &damage)
{
    horse.HorseName = horseNameOf(children);
    horse.HorseOwner = DecodeBase64Text(XmlText(children.child("HorseOwner")));
    // The date is assigned only after it has been read in full, so a failure goes straight to
    // today's date.
    damage.guard(
        "CreatedDate", [&] { horse.FCreatedDate = requiredDate(children, "CreatedDate", TOutsideDateRule::PastDay); },
        [&] { horse.FCreatedDate = Today(); });
    damage.guard(
        "IsArchived", [&] { horse.FArchived = requiredTruth(children, "IsArchived"); },
        [&] { horse.FArchived = false; });
    // Cleared first, so a horse read over an archived one does not keep the old archive date.
    // IsArchived must be read before this, as it decides whether ArchivedDate is required.
    horse.FArchivedDate = NoDate;
    if (horse.FArchived)
        damage.guard(
            "ArchivedDate",
            [&] { horse.FArchivedDate = requiredDate(children, "ArchivedDate", TOutsideDateRule::AnyDay); },
            [&] { horse.FArchivedDate = Today(); });
    damage.guard(
        "LastUpdated", [&] { horse.FLastUpdated = requiredDate(children, "LastUpdated", TOutsideDateRule::AnyDay); },
        [&] { horse.FLastUpdated = Today(); });
    // Catches a date that was accepted but says no day: it raises no error, so guard left it
    // alone, and today takes its place without a message.
    if (horse.FLastUpdated == NoDate)
        horse.FLastUpdated = Today();
}

void readFreeTexts(THorse &horse, const XmlChildren &children)
{
    horse.FDiaryStream = decodedStream(children, "HorseDiary");
    horse.FHorseDescriptionStream = decodedStream(children, "HorseDescription");
    horse.FHorseOwnerInfoStream = decodedStream(children, "OwnersHorseInfo");
    horse.FHorseConditionStream = decodedStream(children, "HorseCondition");
    horse.FShoeingStream = decodedStream(children, "Shoeing");
    horse.FVetStream = decodedStream(children, "VetTreatments");
    horse.FVaccinationsStream = decodedStream(children, "Vaccinations");
    horse.FWormingStream = decodedStream(children, "Worming");
    horse.FTrainingSessionsStream = decodedStream(children, "TrainingSessions");
    // The writer leaves FeedingAdvice out when there is none, so a missing element has to clear
    // the old advice here.
    horse.AgentMessage = DecodeBase64Text(XmlText(children.child("FeedingAdvice")));
}

// The element replaces the plan's lines: a horse read into an existing horse never keeps lines of
// what it was before.
void readFeedList(THorse &horse, const XmlChildren &children, DamageList &damage)
{
    TFeedList *feedList = horse.FeedList();
    const pugi::xml_node exportNode = children.child("FeedListExport");
    const pugi::xml_node listNode = children.child("FeedList");
    // Without either element the plan keeps its lines; clearing comes only after this test.
    if (!feedList || (!exportNode && !listNode))
        return;
    horse.FeedPlan().Clear();
    // Where both forms are present, the export form is read and the plain one ignored.
    if (exportNode) {
        if (!feedList->LoadFromXMLExportNode(exportNode))
            damage.add("FeedListExport", TranslateText(QStringLiteral("NotAvailableTxt")));
    } else {
        QStringList problems;
        feedList->LoadFromXMLNode(listNode, &problems);
        damage.addPart("FeedList", problems);
    }
}

// A missing part leaves that part of the horse as it was. Every part collects its problems in a
// list of its own, so that addPart can put the right name in front.
void readParts(THorse &horse, const XmlChildren &children, DamageList &damage)
{
    if (const pugi::xml_node breed = children.child("Breed")) {
        // Starts from a blank breed, so no value of an earlier breed remains where the element is
        // silent.
        horse.Breed = TBreed();
        QStringList problems;
        horse.Breed.LoadFromXMLNode(breed, &problems);
        damage.addPart("Breed", problems);
    }
    if (const pugi::xml_node weights = children.child("BodyWeights")) {
        QStringList problems;
        horse.BodyWeights.LoadFromXMLNode(weights, &problems);
        damage.addPart("BodyWeights", problems);
    }
    if (const pugi::xml_node userInfo = children.child("HorseUserInfo")) {
        QStringList problems;
        horse.UserInfo.LoadFromXMLNode(userInfo, &problems);
        damage.addPart("HorseUserInfo", problems);
    }
    if (const pugi::xml_node treatments = children.child("TreatmentList")) {
        QStringList problems;
        horse.TreatmentList().LoadFromXMLNode(treatments, &problems);
        damage.addPart("TreatmentList", problems);
    }
    readFeedList(horse, children, damage);
    if (const pugi::xml_node mealHours = children.child("MealHours")) {
        QStringList problems;
        horse.LoadMealHoursFromXMLNode(mealHours, &problems);
        damage.addPart("MealHours", problems);
    }
    if (const pugi::xml_node animalData = children.child("AnimalData")) {
        QStringList problems;
        horse.Data.LoadFromXMLNode(animalData, &problems);
        damage.addPart("AnimalData", problems);
    }
}

// The picture an exchange file carries, after the animal data have named it.
void readPicture(THorse &horse, const XmlChildren &children, DamageList &damage)
{
    const pugi::xml_node picture = children.child("HorsePicture");
    if (!picture)
        return;
    // A refused picture is only reported; what has been read of the horse stays.
    const OperationResult taken = TakeInHorsePicture(horse, DecodeBase64Bytes(QByteArray(picture.child_value())));
    if (!taken)
        damage.add("HorsePicture", taken.message);
}

// A file of many horses may tell of many: the messages are of one kind, which a run of them is
// shown under. A horse without a name of its own is told by the name it is shown by.
void tellDamage(const THorse &horse, const QString &shownName, const DamageList &damage)
{
    // The first argument below is the heading shared by the messages of this kind, so it names no
    // horse; the second tells of this horse alone.
    const QString reading =
        TranslateText(QStringLiteral("ErrorTxt")) + u' ' + TranslateTextLowerFirst(QStringLiteral("ReadingTxt")) + u' ';
    ShowClassicMessageOfKind(reading + TranslateTextLowerFirst(QStringLiteral("HorsesTxt")),
                             reading + TranslateTextLowerFirst(QStringLiteral("HorseTxt")) + u' '
                                 + (horse.HorseName.isEmpty() ? shownName : horse.HorseName) + CRLF + damage.text()
                                 + CRLF + CRLF + TranslateText(QStringLiteral("CheckTxt")) + u' '
                                 + TranslateText(QStringLiteral("InformationTxt")) + u'!');
}

void fixUpYoungWeights(THorse &horse)
{
    TWeights &log = horse.BodyWeights;
    // Goes first, so that the last entry looked at below is a registered weight and not an old
    // estimate.
    log.DeleteUnregisteredWeights();
    const TWeight *last = log.GetLast();
    // A growth curve that gives no weight (no expected adult weight) logs no 0 kg estimate.
    const double estimate = horse.TheoreticalBodyWeight(Today());
    // A horse last weighed yesterday gets an estimate for today; one weighed today does not, as
    // its real weight is current. An empty log stays empty.
    if (last && DateOf(last->Date) < Today() && estimate > 0)
        log.Add(TWeight::Estimated, estimate, Today());
}
} // namespace

bool IsXMLExportFile(const QString &fileName)
{
    XmlDocument document;
    return document.loadFile(fileName) && document.hasDocumentElement("Horse");
}

OperationResult LoadFromFile(THorse &horse, const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(document.errorMessage());
    const pugi::xml_node root = document.documentElement();
    if (!document.hasDocumentElement("Horse")) {
        // A document without any root has no name to tell, so it gets the other message.
        const QString message = root
            ? TranslateKey("HorseFileHasWrongDocumentElementTxt").arg(fileName, QString::fromUtf8(root.name()))
            : TranslateKey("HorseFileCouldNotBeLoadedTxt").arg(fileName);
        ShowClassicMessage(message);
        return OperationResult::failure(message);
    }
    // The result is dropped on purpose: damaged children have been told to the user by then, and
    // the file still counts as read.
    LoadFromXMLNode(horse, root);
    return OperationResult::success();
}

bool LoadFromXMLNode(THorse &horse, const pugi::xml_node &node, const QString &shownName)
{
    DamageList damage;
    // Stays 0 for an element without children, which is not 3.25, so the weights are not
    // registered; the other fix-ups still run.
    double version = 0;
    if (hasChildElements(node)) {
        const XmlChildren children(node);
        version = fileVersionOf(children, damage);
        readIdentity(horse, children, damage);
        readFreeTexts(horse, children);
        readParts(horse, children, damage);
        readPicture(horse, children, damage);
    }
    // Runs even when children were damaged, as their defaults need the same adjusting.
    ApplyHorseFileFixUps(horse, version);
    if (!damage.empty())
        tellDamage(horse, shownName, damage);
    return damage.empty();
}

void ApplyAdultWeightFixUp(THorse &horse)
{
    TWeights &log = horse.BodyWeights;
    // Estimates go only when a registered weight remains to replace them; an adult with nothing
    // but estimates keeps them, and the call below then adds nothing.
    if (log.RegisteredWeightsCount() > 0)
        log.DeleteUnregisteredWeights();
    horse.LogBreedAdultWeightWhenEmpty();
}

void ApplyHorseFileFixUps(THorse &horse, double fileVersion)
{
    // Must come before the weight fix-ups, which delete unregistered entries: an old file's
    // weights would be lost otherwise. The tolerance allows for a version parsed from text; 3.33
    // is 0.08 away and is left alone.
    if (std::abs(fileVersion - VersionWithoutFileVersion) < 1e-9)
        horse.BodyWeights.RegisterAllWeights();
    if (horse.IsAdult())
        ApplyAdultWeightFixUp(horse);
    else
        fixUpYoungWeights(horse);
    TAnimalData &data = horse.Data;
    // An end equal to the start counts as no period, so a stallion with 1 March for both becomes a
    // maintenance horse.
    if (data.AnimalCategory == TAnimalCategory::acBreedingMale
        && data.BreedingPeriodEndDate <= data.BreedingPeriodStartDate)
        data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse.LastPeriodsWeightGain = data.UserDefWeightGain;
}

void TransferValuesToClonedHorse(const THorse &source, THorse &target)
{
    QStringList lines;
    HorseAsXML(source, lines, 2);
    XmlDocument document;
    // Nothing of the target has been touched when this fails.
    if (!document.loadText(lines.join(CRLF).toUtf8()) || !document.hasDocumentElement("Horse")) {
        ShowClassicMessage(TranslateKey("CouldNotTransferHorseDataTxt").arg(target.HorseName, source.HorseName));
        return;
    }
    // The source's name and owner come along with the rest, so a caller who wants another name for
    // the copy must set it afterwards. Damaged children are told to the user in there.
    LoadFromXMLNode(target, document.documentElement());
}
