// The Stable element and the stable files of TStable.
#include "foundation/line_end.h"
#include "horses/stable.h"

#include "foundation/base64_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/meal_hours_reading.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/feed_list_export.h"
#include "nutrition/nutrition_context.h"

#include <optional>

namespace {

// Adds a copy of every line of the source whose feed ID the target lacks and the merged
// collection holds; with userFeedsOnly only the lines of the user's own feeds (IDs below 0).
void AddUsedLines(TFeedList &target, const TFeedList *source, bool userFeedsOnly = false)
{
    // Callers pass lists that may be null, such as the feed list of a horse without one; such a
    // source adds nothing.
    if (!source)
        return;
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    for (const auto &[id, line] : source->Lines())
        if ((!userFeedsOnly || id < 0) && merged && merged->HasFeed(id))
            target.Add(id, line);
}

// The parts of a stable the message after reading names; more are only counted.
constexpr int NotReadPartsShown = 10;

// The stable's name and the parts of it that could not be read: the first few, and the count of
// all when there are more (a file of many damaged horses would give a line of every horse).
QString NotReadMessage(const QString &stableName, const QStringList &dropped)
{
    // Ten problems are joined as they are; twelve give "12: ", the first ten and ", ...".
    const QString parts = dropped.size() <= NotReadPartsShown ? dropped.join(QStringLiteral(", "))
                                                              : QString::number(dropped.size()) + QStringLiteral(": ")
            + dropped.first(NotReadPartsShown).join(QStringLiteral(", ")) + QStringLiteral(", ...");
    // Both texts go into one arg call, so a "%2" within a stable's name is not taken for the place
    // of the parts.
    return TranslateKey("StableNotReadPartsTxt").arg(stableName, parts);
}

QString SavedMessage(const QString &stableName, const QString &fileName)
{
    return stableName + QLatin1Char(' ') + LowerCaseFirstLetter(TranslateText(QStringLiteral("SavedAsTxt")))
        + QLatin1Char(':') + CRLF + fileName;
}

// For a failed result: its message supplies the reason on the second line.
QString NotSavedMessage(const OperationResult &saved)
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
        + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral(": ") + CRLF + saved.message;
}
} // namespace

// Writing.

void TStable::AsXML(QStringList &sl, int indent) const
{
    // The lines go behind what the list already holds; Savetofile relies on this, having put the
    // XML declaration there first.
    XmlLineWriter writer(sl);
    AsXML(writer, indent);
}

void TStable::AsXML(XmlLineWriter &writer, int indent) const
{
    // Stands in for a missing stable feed list, since WriteStableElement takes a reference and the
    // tail writes a list in either form.
    const TFeedList empty;
    WriteStableElement(writer, indent, UseExportXMLFileMode, StableFeedList ? *StableFeedList : empty);
}

// The caller chooses the form and the feed list rather than having them taken from the stable:
// AsExportXML passes a list gathered for the export, which differs from StableFeedList.
void TStable::WriteStableElement(XmlLineWriter &writer, int indent, bool exportForm, const TFeedList &stableFeedList,
                                 const std::function<void(XmlLineWriter &writer, int indent)> &extra) const
{
    writeElementHead(writer, indent, exportForm);
    if (exportForm)
        HorseCollection.HorseDictAsExportXML(writer, indent + 2);
    else
        HorseCollection.HorseDictAsXML(writer, indent + 2);
    writeElementTail(writer, indent, exportForm, stableFeedList, extra);
}

void TStable::writeElementHead(XmlLineWriter &writer, int indent, bool exportForm) const
{
    const int innerIndent = indent + 2;
    writer.StartTag(indent, "Stable");
    // Names and the diary are free text, so they are written as Base64 and cannot disturb the
    // markup or the line structure; LoadFromXMLNode decodes the same elements.
    writer.Element(innerIndent, "StableName", EncodeBase64Text(FStableName));
    writer.Element(innerIndent, "StableOwner", EncodeBase64Text(FStableOwner));
    writer.Element(innerIndent, "FavouriteBreed", EncodeBase64Text(FPreSelectedBreedGlobalName));
    // A loaded stable holds only the name of its quick list until the stable window attaches it:
    // the name is kept all the same.
    const QString quickName = FQuickFeedList ? FQuickFeedList->FeedListName : QuickFeedListName;
    if (!quickName.isEmpty())
        writer.Element(innerIndent, "QuickFeedList", EncodeBase64Text(quickName));
    // The last diet belongs to the plain form alone, and LoadFromXMLNode skips it for the export
    // form too. An empty diet writes no tag.
    if (!exportForm && FLastSelectedHorseDiet->Count() > 0) {
        writer.StartTag(innerIndent, "LastHorseDietTag");
        FLastSelectedHorseDiet->FeedListAsXML(writer, indent + 4);
        writer.EndTag(innerIndent, "LastHorseDietTag");
    }
    writer.Element(innerIndent, "ModelStable", FIsModelHorseStable ? "-1" : "0");
    // Written as the enumerator's number. LoadFromXMLNode accepts 0 to 3, so a further stable type
    // needs that range widened as well.
    writer.NumberElement(innerIndent, "StableType", int(StableType()));
    writer.Element(innerIndent, "StableDiary", EncodeBase64Text(StableDiary));
    writer.StringListElement(innerIndent, "MealHours", FMealHours, "Item");
}

void TStable::writeElementTail(XmlLineWriter &writer, int indent, bool exportForm, const TFeedList &stableFeedList,
                               const std::function<void(XmlLineWriter &writer, int indent)> &extra) const
{
    const int innerIndent = indent + 2;
    HorseGroups.AsXML(writer, innerIndent, exportForm);
    // The form chosen here must match the one used for the head and the horses: the reader decides
    // by a FeedListExport child how to read the stable's feed list.
    if (exportForm) {
        WriteFeedListExport(stableFeedList, writer, innerIndent);
    } else {
        stableFeedList.FeedListAsXML(writer, innerIndent);
    }
    // Runs just before the end tag, so what it writes becomes further children of Stable at their
    // indent. An empty std::function must not be called, hence the test.
    if (extra)
        extra(writer, innerIndent);
    writer.EndTag(indent, "Stable");
}

// First half of a Stable element whose horses the caller writes itself. XMLAfterHorses must follow
// with the same writer and indent, or the two open tags stay unclosed. Both halves use the plain
// form, whatever UseExportXMLFileMode says.
void TStable::XMLBeforeHorses(XmlLineWriter &writer, int indent) const
{
    writeElementHead(writer, indent, false);
    writer.StartTag(indent + 2, "HorseCollection");
}

void TStable::XMLAfterHorses(XmlLineWriter &writer, int indent) const
{
    writer.EndTag(indent + 2, "HorseCollection");
    const TFeedList empty;
    writeElementTail(writer, indent, false, StableFeedList ? *StableFeedList : empty);
}

QString TStable::StableAsXMLString() const
{
    QStringList lines;
    AsXML(lines, 2);
    return lines.join(CRLF);
}

void TStable::AsExportXML(QStringList &sl, int indent) const
{
    XmlLineWriter writer(sl);
    AsExportXML(writer, indent);
}

void TStable::AsExportXML(XmlLineWriter &writer, int indent,
                          const std::function<void(XmlLineWriter &writer, int indent)> &extra,
                          ExportedFeedLines lines) const
{
    // The whole stable feed list comes first, so that its lines are carried as the user keeps them
    // there; then the feeds in use: those of the active horses, of the group horses (by group
    // name) and the user's own feeds of the stable feed list.
    TFeedList used(StableFeedList ? StableFeedList->FeedListName : GetStableFeedListName());
    // The gathered list is a new object that got just its name from the constructor, so the date
    // is carried over separately.
    if (StableFeedList)
        used.SetLastUpdated(StableFeedList->LastUpdated());
    if (lines == ExportedFeedLines::WholeStableFeedList)
        AddUsedLines(used, StableFeedList.get());
    for (const THorse *horse : ActiveHorses())
        AddUsedLines(used, horse->FeedList());
    QStringList groupNames;
    HorseGroups.GetHorseGroupNames(groupNames);
    // Sorting makes the order in which the groups add their lines independent of the order in
    // which HorseGroups lists the names.
    groupNames.sort(Qt::CaseInsensitive);
    for (const QString &groupName : groupNames)
        for (const auto &activity : HorseGroups.GetHorseGroupByName(groupName)->Activities())
            AddUsedLines(used, activity->ActivityHorse->FeedList());
    // Brings the user's own feeds that no horse uses. It matters when the whole list was not asked
    // for above; otherwise these lines are in already.
    AddUsedLines(used, StableFeedList.get(), true);
    // The element stands one step further in than the indent given: with the 0 of
    // SaveAsExportFile, Stable is at 2 and its children at 4.
    WriteStableElement(writer, indent + 2, true, used, extra);
}

// File names.

QString TStable::StableObjectFileName() const
{
    return StableNameComponent() + QStringLiteral(".xml");
}

// The callers put the file name directly behind this text, so the folder has to end with a
// separator.
QString TStable::StableFilePath()
{
    return TPreferences::ExportImportFolder();
}

QString TStable::StableFileName() const
{
    return StableFilePath() + StableObjectFileName();
}

// The suffix keeps the export apart from the file of StableFileName in the same folder: a
// component "Barn" gives Barn.xml there and Barn_StableExportImport.xml here.
QString TStable::ExportImportFileName() const
{
    return StableFilePath() + StableNameComponent() + QStringLiteral("_StableExportImport.xml");
}

QString TStable::StableExportImportHorseFilePrefix() const
{
    return StableFilePath() + StableNameComponent() + QStringLiteral("_");
}

QString TStable::NutrientOverviewFileName() const
{
    return TPreferences::TempFolder() + StableNameComponent() + QStringLiteral("_HorseNutrients.csv");
}

// Files.

OperationResult TStable::Savetofile(const QString &fileName) const
{
    QStringList lines{XMLDeclaration()};
    AsXML(lines, 0);
    return SaveTextLines(fileName, lines);
}

// The user is told of the outcome either way, so a caller need not show the returned result again.
OperationResult TStable::SaveAsLocalFile() const
{
    const QString fileName = StableFileName();
    const OperationResult saved = Savetofile(fileName);
    ShowClassicMessage(saved ? SavedMessage(FStableName, fileName) : NotSavedMessage(saved));
    return saved;
}

// Silent holds back the message of success alone; a failure is shown in any case.
OperationResult TStable::SaveAsExportFile(bool silent) const
{
    QStringList lines;
    AsExportXML(lines, 0);
    const QString fileName = ExportImportFileName();
    const OperationResult saved = SaveTextLines(fileName, lines);
    if (!saved)
        ShowClassicMessage(NotSavedMessage(saved));
    else if (!silent)
        ShowClassicMessage(SavedMessage(FStableName, fileName));
    return saved;
}

// Parses the whole file but compares just the document element, which is Stable in the plain form
// too.
bool TStable::IsXMLExportFile(const QString &fileName)
{
    XmlDocument document;
    return document.loadFile(fileName) && document.hasDocumentElement("Stable");
}

// Reading.

OperationResult TStable::LoadFromFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(document.errorMessage());
    // A document that parses but has another document element leaves the stable as it was and
    // counts as success.
    if (!document.hasDocumentElement("Stable"))
        return OperationResult::success();
    const OperationResult read = LoadFromXMLNode(document.documentElement());
    // The quick list is attached even if some parts of the stable were not read. When user data or
    // a list of that name is missing, the name stays in QuickFeedListName and writeElementHead
    // still saves it.
    TFeedListCollection *collection = Services.UserData ? Services.UserData->UserFeedListCollection() : nullptr;
    if (!QuickFeedListName.isEmpty() && collection && collection->HasFeedList(QuickFeedListName))
        FQuickFeedList = collection->GetFeedList(QuickFeedListName);
    return read;
}

// A damaged part does not stop the reading: it is noted in dropped and the rest is still loaded. A
// failure therefore means a stable loaded in part, with the message naming what is missing.
OperationResult TStable::LoadFromXMLNode(const pugi::xml_node &stableNode)
{
    // A Stable element without child elements changes nothing, so the values the stable already
    // has are not overwritten with empty ones.
    if (!stableNode.find_child([](const pugi::xml_node &n) { return n.type() == pugi::node_element; }))
        return OperationResult::success();
    QStringList dropped;

    FStableName = DecodeBase64Text(XmlChildText(stableNode, "StableName"));
    FStableOwner = DecodeBase64Text(XmlChildText(stableNode, "StableOwner"));
    FPreSelectedBreedGlobalName = DecodeBase64Text(XmlChildText(stableNode, "FavouriteBreed"));

    const QString modelText = XmlChildText(stableNode, "ModelStable");
    if (const std::optional<bool> model = StoredBoolean(modelText))
        FIsModelHorseStable = *model;
    else
        dropped << QStringLiteral("ModelStable \"") + modelText + QLatin1Char('"');

    if (XmlHasChild(stableNode, "StableType")) {
        const QString typeText = XmlChildText(stableNode, "StableType");
        bool ok = false;
        // " 2 " is read as 2; "7" and "x" are noted as dropped and leave FStableType as it was.
        const int type = typeText.trimmed().toInt(&ok);
        if (ok && type >= 0 && type <= 3)
            FStableType = TStableType(type);
        else
            dropped << QStringLiteral("StableType \"") + typeText + QLatin1Char('"');
    } else if (FIsModelHorseStable) {
        // Without a StableType element the type follows from the model flag, which is why
        // ModelStable is read first.
        FStableType = TStableType::stModelStable;
    }

    QuickFeedListName = DecodeBase64Text(XmlChildText(stableNode, "QuickFeedList"));

    // The problems of a part read here (a feed list, the meal times), each under its place in the stable.
    const auto addPartProblems = [&dropped](const QString &place, const QStringList &problems) {
        // A problem "X" in the stable's feed list is reported as "FeedList/X".
        for (const QString &problem : problems)
            dropped << place + u'/' + problem;
    };
    const pugi::xml_node exportFeedList = stableNode.child("FeedListExport");
    const bool exportForm = UseExportXMLFileMode || exportFeedList;
    if (!exportForm) {
        if (const pugi::xml_node diet = stableNode.child("LastHorseDietTag").child("FeedList")) {
            QStringList problems;
            FLastSelectedHorseDiet->LoadFromXMLNode(diet, &problems);
            addPartProblems(QStringLiteral("LastHorseDietTag/FeedList"), problems);
        }
    }

    QStringList mealProblems;
    SetMealHours(ReadMealHours(stableNode.child("MealHours"), &mealProblems));
    addPartProblems(QStringLiteral("MealHours"), mealProblems);

    StableDiary = DecodeBase64Text(XmlChildText(stableNode, "StableDiary"));

    if (!StableFeedList)
        StableFeedList = std::make_unique<TFeedList>();
    // The list points back to this object, so the stable must stay at its address while the list
    // is in use.
    StableFeedList->OwnerStable = this;
    // One form is read, and FeedListExport wins if both are present. Its failure is noted as a
    // whole, without the single problems that the plain list reports.
    if (exportFeedList) {
        if (!StableFeedList->LoadFromXMLExportNode(exportFeedList))
            dropped << QStringLiteral("FeedListExport");
    } else if (const pugi::xml_node feedList = stableNode.child("FeedList")) {
        QStringList problems;
        StableFeedList->LoadFromXMLNode(feedList, &problems);
        addPartProblems(QStringLiteral("FeedList"), problems);
    }

    HorseCollection.LoadFromXMLNode(stableNode.child("HorseCollection"), &dropped);
    // Horses come from the reader without this stable as owner, so it is set here and, for the
    // horses held by group activities, again below.
    for (const auto &entry : HorseCollection.Horses())
        entry.second->OwnerStablePtr = this;
    GiveHorsesDistinctNames();

    HorseGroups.LoadfromXMLNode(stableNode.child("HorseGroups"), &dropped);
    for (const auto &group : HorseGroups.Groups())
        for (const auto &activity : group->Activities())
            activity->ActivityHorse->OwnerStablePtr = this;

    // Has to come after the stable feed list and the horses are loaded, as it changes both.
    CheckUserFeeds();

    if (dropped.isEmpty())
        return OperationResult::success();
    return OperationResult::failure(NotReadMessage(FStableName, dropped));
}

void TStable::CheckUserFeeds()
{
    // Without the user's feeds loaded nothing can be told about them: the lines stay.
    const TFeedCollection *userFeeds = Nutrition().FeedSystem.GUserFeedCollection.get();
    if (!userFeeds)
        return;
    for (THorse *horse : ActiveHorses()) {
        TFeedList *feeds = horse->FeedList();
        if (!feeds)
            continue;
        // IDs are collected first and removed after the loop, because removing a line while
        // Lines() is being walked could invalidate the iteration.
        std::vector<int> missing;
        for (const auto &entry : feeds->Lines()) {
            if (entry.first >= 0)
                continue;
            if (!userFeeds->HasFeed(entry.first))
                missing.push_back(entry.first);
            else
                StableFeedList->Add(entry.first, TFeedInfo());
        }
        for (int id : missing)
            feeds->RemoveInfo(id);
    }
}
