// Feed-list exchange files: a list together with copies of its feeds, and the import that maps the
// sender's feed IDs onto the receiver's.
#include "foundation/line_end.h"
#include "nutrition/feed_list.h"

#include "foundation/app_context.h"
#include "foundation/bounded_file.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list_export.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/outside_feed_texts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// How far below the user's first free feed ID a sender's ID may lie and still be kept: far enough
// for the gaps that deleted feeds leave, near enough that a file cannot carry the user's IDs to
// the end of the range.
constexpr qint64 KeptFeedIDReach = 1000000;

ShellServices *Shell()
{
    AppContext *context = AppContext::current();
    return context ? context->shell : nullptr;
}

// The matching of one import: the sender's line IDs to this user's feed IDs, decided for all lines
// of the list at once.
class TFeedIDMapping
{
public:
    TFeedIDMapping(const TFeedCollection &received, const TFeedCollection &userFeeds, const TFeedCollection *merged,
                   const TFeedList &sent)
        : FReceived(received), FUserFeeds(userFeeds), FMerged(merged)
    {
        std::vector<int> newFeeds;
        for (const auto &[sourceID, line] : sent.Lines()) {
            if (NeedsNewFeed(sourceID))
                newFeeds.push_back(sourceID);
            else
                FTargets.emplace(sourceID, KnownTargetOf(sourceID));
        }
        NumberNewFeeds(newFeeds);
    }

    // The ID the line's feed has for this user; none when the line is not taken.
    std::optional<int> TargetOf(int sourceID) const
    {
        const auto found = FTargets.find(sourceID);
        return found == FTargets.end() ? std::nullopt : found->second;
    }

    // Whether the line's feed came with the element.
    bool Carried(int sourceID) const { return FReceived.HasFeed(sourceID); }

private:
    // A feed of the shared collections, known by the same ID to every user.
    bool IsSharedFeed(int sourceID) const
    {
        return sourceID == 0 || (sourceID > 0 && FMerged && FMerged->HasFeed(sourceID));
    }

    // The line's feed came with the element and this user has nothing like it.
    bool NeedsNewFeed(int sourceID) const
    {
        const TFeed *feed = FReceived.GetFeed(sourceID);
        return feed && !IsSharedFeed(sourceID) && !SameUserFeed(*feed);
    }

    // The ID of a line's feed that is not to be added: a shared feed keeps its ID, the sender's own
    // feed is this user's feed like it; when the element lacks the feed (the sender had none
    // either), its own ID while lines of missing feeds are kept, else none.
    std::optional<int> KnownTargetOf(int sourceID) const
    {
        const TFeed *feed = FReceived.GetFeed(sourceID);
        if (!feed)
            return MissingFeedTargetOf(sourceID);
        if (IsSharedFeed(sourceID))
            return sourceID;
        return SameUserFeed(*feed);
    }

    // The line of a feed the element lacks keeps its ID, unless that is a sender's own feed's ID
    // that one of this user's feeds bears: the line would name that feed, which it never had.
    std::optional<int> MissingFeedTargetOf(int sourceID) const
    {
        using Guard = TFeedList::KeepLinesOfMissingFeeds;
        if (!Guard::Active())
            return std::nullopt;
        if (Guard::SendersIDs() && sourceID < 0
            && (FUserFeeds.HasFeed(sourceID) || (FMerged && FMerged->HasFeed(sourceID)))) {
            Guard::NoteLeftOut(sourceID);
            return std::nullopt;
        }
        return sourceID;
    }

    // A user feed of the same name that is compatible with the received one (any of several of
    // that name, not only the first).
    std::optional<int> SameUserFeed(const TFeed &feed) const
    {
        for (const auto &[ID, own] : FUserFeeds.Feeds()) {
            if (own->FeedName == feed.FeedName && own->IsCompatible(&feed))
                return ID;
        }
        return std::nullopt;
    }

    // The IDs of the feeds to add (the sender's, ascending). A sender's number at or a little
    // below this user's first free one is free here and kept, so that a file passed on from user
    // to user keeps its numbers; the others take the numbers just below all of those, in the
    // sender's order, so that the lines keep their order too.
    void NumberNewFeeds(const std::vector<int> &sourceIDs)
    {
        const int firstFree = FUserFeeds.GetFirstFreeUserFeedID();
        int below = firstFree;
        std::vector<int> renumbered;
        for (int sourceID : sourceIDs) {
            if (sourceID <= firstFree && qint64(firstFree) - sourceID < KeptFeedIDReach) {
                FTargets.emplace(sourceID, sourceID);
                below = std::min(below, sourceID - 1);
            } else {
                renumbered.push_back(sourceID);
            }
        }
        int next = below - int(renumbered.size()) + 1;
        for (int sourceID : renumbered)
            FTargets.emplace(sourceID, next++);
    }

    const TFeedCollection &FReceived;
    const TFeedCollection &FUserFeeds;
    const TFeedCollection *FMerged;
    std::map<int, std::optional<int>> FTargets;
};

// The innermost KeepLinesOfMissingFeeds guard alive on this thread.
thread_local TFeedList::KeepLinesOfMissingFeeds *InnermostKeptLinesGuard = nullptr;
// The MatchWithoutAddingFeeds guards alive on this thread, and whether an element read under them
// would have added feeds.
thread_local int MatchWithoutAddingGuards = 0;
thread_local bool MatchWithoutAddingWouldAdd = false;

QString CouldNotLoadText(const QString &fileName);

// Loads an exchange file whose document element is FeedListExport; tells the user when it is not
// one, or is far larger than any exchange file and not read.
bool LoadExportDocument(const QString &fileName, XmlDocument &document)
{
    QString error;
    const std::optional<QByteArray> bytes = LoadFileBytesWithin(fileName, FeedListExchangeFileMaxBytes, &error);
    if (!bytes) {
        ShowClassicMessage(error);
        return false;
    }
    if (!document.loadText(*bytes)) {
        ShowClassicMessage(CouldNotLoadText(fileName) + CRLF + CRLF + document.errorMessage());
        return false;
    }
    if (!document.hasDocumentElement("FeedListExport")) {
        ShowClassicMessage(CouldNotLoadText(fileName));
        return false;
    }
    return true;
}

QString CouldNotLoadText(const QString &fileName)
{
    return TranslateKey("FeedListXmlFileNotLoadedTxt") + CRLF + fileName;
}

QString ExportLoadErrorText()
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QStringLiteral(" Loading FeedListExportList FeedList");
}

// Reads the element's FeedCollection into feeds; the first ten problems of its feeds are told.
void LoadExportedFeeds(const pugi::xml_node &node, TFeedCollection &feeds)
{
    const QStringList problems = feeds.LoadFromXMLNode(node.child("FeedCollection"), Nutrition().GBrands);
    if (!problems.isEmpty())
        ShowClassicMessage(ExportLoadErrorText() + CRLF + problems.mid(0, 10).join(CRLF));
}

// Reads the element's FeedList into list; the first ten problems of its lines are told.
void LoadExportedLines(const pugi::xml_node &listNode, TFeedList &list)
{
    QStringList problems;
    list.LoadFromXMLNode(listNode, &problems);
    if (!problems.isEmpty())
        ShowClassicMessage(ExportLoadErrorText() + QLatin1Char(' ') + list.FeedListName + CRLF
                           + problems.mid(0, 10).join(CRLF));
}

// Holds the names and descriptions of the feeds another user sent to what a feed keeps, before
// they are matched with this user's feeds; one message tells when one was cut.
void HoldReceivedFeedTexts(const TFeedCollection &received)
{
    bool shortened = false;
    for (const auto &[ID, feed] : received.Feeds())
        shortened = HoldFeedTextsToLimits(*feed) || shortened;
    if (shortened)
        ShowClassicMessage(ShortenedFeedTextsMessage(QString()));
}
} // namespace

TFeedList::KeepLinesOfMissingFeeds::KeepLinesOfMissingFeeds(TLineIDs IDs) : m_outer(InnermostKeptLinesGuard), m_IDs(IDs)
{
    InnermostKeptLinesGuard = this;
}

TFeedList::KeepLinesOfMissingFeeds::~KeepLinesOfMissingFeeds()
{
    InnermostKeptLinesGuard = m_outer;
}

bool TFeedList::KeepLinesOfMissingFeeds::Active()
{
    return InnermostKeptLinesGuard != nullptr;
}

bool TFeedList::KeepLinesOfMissingFeeds::SendersIDs()
{
    return InnermostKeptLinesGuard && InnermostKeptLinesGuard->m_IDs == TLineIDs::Senders;
}

void TFeedList::KeepLinesOfMissingFeeds::NoteLeftOut(int ID)
{
    if (InnermostKeptLinesGuard)
        InnermostKeptLinesGuard->m_leftOut << QString::number(ID);
}

TFeedList::MatchWithoutAddingFeeds::MatchWithoutAddingFeeds() : m_wouldAddBefore(MatchWithoutAddingWouldAdd)
{
    ++MatchWithoutAddingGuards;
    MatchWithoutAddingWouldAdd = false;
}

TFeedList::MatchWithoutAddingFeeds::~MatchWithoutAddingFeeds()
{
    --MatchWithoutAddingGuards;
    MatchWithoutAddingWouldAdd = MatchWithoutAddingWouldAdd || m_wouldAddBefore;
}

bool TFeedList::MatchWithoutAddingFeeds::AddedNone() const
{
    return !MatchWithoutAddingWouldAdd;
}

bool TFeedList::MatchWithoutAddingFeeds::Active()
{
    return MatchWithoutAddingGuards > 0;
}

void TFeedList::MatchWithoutAddingFeeds::NoteFeedsToAdd()
{
    MatchWithoutAddingWouldAdd = true;
}

namespace {

// A feed's element as lines, and the same in the bytes form once a writer of bytes asked for it.
struct FeedListExportedFeed
{
    QStringList lines;
    std::string bytes;
    bool madeBytes = false;
};

// The elements built while a FeedListExportFeedReuse guard lives, by feed ID and indent.
thread_local std::map<std::pair<int, int>, FeedListExportedFeed> FeedListReusedExportedFeeds;
thread_local int FeedListReusedExportedFeedsGuards = 0;

// The element of the merged collection's feed, per kg of dry matter; no lines when no collection
// holds the feed.
QStringList FeedListExportedFeedLines(int ID, int indent)
{
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    std::unique_ptr<TFeed> copy = merged ? merged->GetFeedCopy(ID) : nullptr;
    if (!copy)
        return {};
    copy->ExpressPerKGDM();
    QStringList lines;
    copy->FeedAsXML(lines, indent);
    return lines;
}

void WriteFeedListExportedFeed(XmlLineWriter &writer, int ID, int indent)
{
    if (FeedListReusedExportedFeedsGuards == 0) {
        writer.Lines(FeedListExportedFeedLines(ID, indent));
        return;
    }
    auto [kept, added] = FeedListReusedExportedFeeds.try_emplace({ID, indent});
    FeedListExportedFeed &feed = kept->second;
    if (added)
        feed.lines = FeedListExportedFeedLines(ID, indent);
    if (writer.WritesLines()) {
        writer.Lines(feed.lines);
        return;
    }
    // The bytes as the writer makes them of the lines, made once.
    if (!feed.madeBytes) {
        XmlLineWriter bytes;
        bytes.Lines(feed.lines);
        feed.bytes = bytes.TakeBytes();
        feed.madeBytes = true;
    }
    writer.AppendBytes(feed.bytes);
}

} // namespace

FeedListExportFeedReuse::FeedListExportFeedReuse()
{
    ++FeedListReusedExportedFeedsGuards;
}

FeedListExportFeedReuse::~FeedListExportFeedReuse()
{
    if (--FeedListReusedExportedFeedsGuards == 0)
        FeedListReusedExportedFeeds.clear();
}

void WriteFeedListExport(const TFeedList &list, XmlLineWriter &writer, int indent)
{
    writer.StartTag(indent, "FeedListExport");
    list.FeedListAsXML(writer, indent + 2);
    writer.Line(QStringView());
    writer.StartTag(indent + 2, "FeedCollection");
    for (const auto &[ID, line] : list.Lines())
        WriteFeedListExportedFeed(writer, ID, indent + 4);
    writer.EndTag(indent + 2, "FeedCollection");
    writer.EndTag(indent, "FeedListExport");
}

void TFeedList::AsExportXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    WriteFeedListExport(*this, writer, indent);
}

QString TFeedList::ExportImportFileName() const
{
    return TPreferences::ExportImportFolder() + LegalFileName(FeedListName, ExportImportFileSuffix);
}

OperationResult TFeedList::SaveAsExportFile() const
{
    QStringList lines;
    AsExportXML(lines, 0);
    const QString fileName = ExportImportFileName();
    const OperationResult saved = SaveTextLines(fileName, lines);
    ShowClassicMessage(saved ? SavedMessage(fileName)
                             : TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
                               + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral(": ") + CRLF
                               + saved.message);
    return saved;
}

QString TFeedList::SavedMessage(const QString &fileName) const
{
    return FeedListName + QLatin1Char(' ') + LowerCaseFirstLetter(TranslateText(QStringLiteral("SavedAsTxt")))
        + QLatin1Char(':') + CRLF + fileName;
}

bool TFeedList::IsXMLExportFile(const QString &fileName)
{
    const std::optional<QByteArray> bytes = LoadFileBytesWithin(fileName, FeedListExchangeFileMaxBytes);
    XmlDocument document;
    return bytes && document.loadText(*bytes) && document.hasDocumentElement("FeedListExport");
}

bool TFeedList::ImportFromXMLExportFile(const QString &fileName)
{
    XmlDocument document;
    if (!LoadExportDocument(fileName, document))
        return false;
    if (!LoadFromXMLExportNode(document.documentElement())) {
        ShowClassicMessage(CouldNotLoadText(fileName));
        return false;
    }
    return true;
}

bool TFeedList::LoadFromXMLExportNode(const pugi::xml_node &node)
{
    TFeedSystem &feedSystem = Nutrition().FeedSystem;
    const pugi::xml_node listNode = node.child("FeedList");
    if (!listNode || !feedSystem.GUserFeedCollection)
        return false;
    const bool matchOnly = MatchWithoutAddingFeeds::Active();
    const AutosavePause pause(matchOnly ? nullptr : Shell());

    TFeedList sent;
    LoadExportedLines(listNode, sent);
    FeedListName = sent.FeedListName;
    FLastUpdated = sent.FLastUpdated;
    IsMixFeedList = sent.IsMixFeedList;
    FeedMixFeedType = sent.FeedMixFeedType;

    TFeedCollection received;
    received.SetFeedsExpressedPerKgDM(true);
    LoadExportedFeeds(node, received);
    HoldReceivedFeedTexts(received);

    TFeedCollection &userFeeds = *feedSystem.GUserFeedCollection;
    TFeedIDMapping mapping(received, userFeeds, MergedFeedCollection(), sent);
    std::map<int, int> sourceOfNewFeed;
    for (const auto &[sourceID, line] : sent.Lines()) {
        const std::optional<int> target = mapping.TargetOf(sourceID);
        // The line comes whole: daily amount, price and its meals.
        TFeedInfo taken = line;
        taken.SetSelected(false);
        if (!target || !Add(*target, taken))
            continue;
        if (*target < 0 && mapping.Carried(sourceID) && !userFeeds.HasFeed(*target))
            sourceOfNewFeed.emplace(*target, sourceID);
    }
    if (sourceOfNewFeed.empty())
        return true;
    if (matchOnly) {
        MatchWithoutAddingFeeds::NoteFeedsToAdd();
        return true;
    }
    for (const auto &[newID, sourceID] : sourceOfNewFeed) {
        std::unique_ptr<TFeed> copy = received.GetFeedCopy(sourceID);
        copy->VarnokID = newID;
        userFeeds.AddFeed(newID, std::move(copy));
    }
    (void)feedSystem.SaveUserFeedsAndRefresh();
    return true;
}

bool TFeedList::ImportFromXMLExportFile(const QString &fileName, TFeedCollection &feedCollection)
{
    XmlDocument document;
    if (!LoadExportDocument(fileName, document))
        return false;
    return LoadFromXMLExportNodeToFeedCollection(document.documentElement(), feedCollection);
}

bool TFeedList::LoadFromXMLExportNodeToFeedCollection(const pugi::xml_node &node, TFeedCollection &feedCollection)
{
    const pugi::xml_node listNode = node.child("FeedList");
    if (!listNode) {
        ShowClassicMessage(ExportLoadErrorText());
        return false;
    }
    LoadExportedLines(listNode, *this);
    LoadExportedFeeds(node, feedCollection);
    return true;
}

bool TFeedList::IsValidVandrelXMLFile(const QString &fileName)
{
    const std::optional<QString> text = LoadUTF8TextFile(fileName);
    if (!text) {
        ShowClassicMessage(TranslateKey("CannotOpenFeedAnalysisFileTxt") + CRLF + CRLF + fileName);
        return false;
    }
    for (const char *root :
         {"<Eurofins_FeedAnalysis>", "<OfotLab_FeedAnalysis>", "<Vidilab_FeedAnalysis>", "<Dumea_FeedAnalysis>"}) {
        if (text->contains(QLatin1String(root)))
            return true;
    }
    return false;
}
