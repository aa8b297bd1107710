// The collection files "GlobalFeedCollection.xml" and "UserFeedCollection.xml", and the
// collection element of the feed-list exchange files.
#include "nutrition/feed_collection.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/brands.h"
#include "nutrition/feed_element_reuse.h"
#include "nutrition/xml_child_element_scanner.h"

#include <QFile>
#include <cstring>

namespace {
// These three bytes open each collection file. HasSavedEncryptedCollectionFile takes them off
// again by the fixed count 3, so the two must change together.
constexpr char FeedFileBom[] = "\xEF\xBB\xBF";
const QByteArray BlankCR = " \r";
constexpr int MaxFeedsInMessage = 10;

QString couldNotLoadText(const QString &fileName, const QString &parserMessage)
{
    return TranslateKey("FeedCollectionFileNotLoadedTxt").arg(fileName, parserMessage);
}

// An empty root name means that no root element was found, which gets its own message instead of
// one with a blank name in it.
QString wrongRootText(const QString &fileName, const QByteArray &rootName)
{
    return rootName.isEmpty() ? TranslateKey("FeedCollectionFileWithoutRootTxt").arg(fileName)
                              : TranslateKey("FeedCollectionFileWrongRootTxt").arg(fileName, QString::fromUtf8(rootName));
}

// One message for all feeds with damaged fields.
void tellDamagedFeeds(const QString &fileName, const QStringList &problems, int skipped)
{
    if (problems.isEmpty())
        return;
    // With 13 problem texts the message shows the first ten and a closing line that counts the
    // other 3. The caller puts the full list in ReportList.
    QStringList shown = problems.mid(0, MaxFeedsInMessage);
    if (problems.size() > MaxFeedsInMessage)
        shown << TranslateKey("MoreFeedsWithDamagedFieldsTxt").arg(QString::number(problems.size() - MaxFeedsInMessage));
    QString text = fileName + QStringLiteral("\r\n\r\n") + shown.join(QStringLiteral("\r\n\r\n"));
    if (skipped > 0)
        text += QStringLiteral("\r\n\r\n") + TranslateKey("FeedsWithoutReadableIDLeftOutTxt").arg(QString::number(skipped));
    ShowClassicMessage(text);
}
} // namespace

// Builds the whole file in memory for both save methods. With userFeedsOnly set, only feeds with
// negative IDs are written, and they are written per kg dry matter whatever the collection
// currently uses.
QByteArray TFeedCollection::CollectionFileBytes(bool userFeedsOnly) const
{
    QByteArray bytes;
    // Only an estimate to save reallocations: 200 feeds reserve 600128 bytes. Longer feeds are
    // still written whole, since the array grows when needed.
    bytes.reserve(qsizetype(FeedDict.size()) * 3000 + 128);
    bytes += FeedFileBom;
    bytes += XMLDeclaration().toUtf8() + BlankCR + "<FeedCollection>" + BlankCR;
    for (const auto &[id, feed] : FeedDict) {
        if (userFeedsOnly && id >= 0)
            continue;
        bytes += BlankCR;
        // The conversion works on a copy, because saving must not change the basis of the feeds
        // held in memory. If the collection is already per kg dry matter, the feed is written
        // directly.
        if (userFeedsOnly && !FFeedsExpressedPerKgDM) {
            const std::unique_ptr<TFeed> perKgDM = feed->GetFeedCopy();
            perKgDM->ExpressPerKGDM();
            bytes += perKgDM->FeedAsXMLString().toUtf8();
        } else {
            bytes += feed->FeedAsXMLString().toUtf8();
        }
    }
    bytes += "</FeedCollection>";
    return bytes;
}

OperationResult TFeedCollection::SaveToNamedFileCleartext(const QString &fileName) const
{
    return SaveBytesToFile(fileName, CollectionFileBytes(false));
}

OperationResult TFeedCollection::SaveUserFeedsToFile() const
{
    return SaveBytesToFile(FCollFilename, CollectionFileBytes(true));
}

// Reads one element into feeds, which then owns the feed. The pointer returned is not a sign of
// whether the feed was stored: a feed with damaged fields is stored too, but gives nullptr. Only a
// newly added feed without problems is returned, so that the caller can keep it for reuse.
const TFeed *TFeedCollection::readFeed(const pugi::xml_node &node, const TBrands &brands, FeedMap &feeds,
                                       QStringList &problems)
{
    auto feed = std::make_shared<TFeed>();
    const QStringList feedProblems = feed->LoadFeedFromXMLNode(node, brands);
    if (!feedProblems.isEmpty())
        problems << FeedLoadProblemText(*feed, feedProblems);
    // An ID of 0 counts as unreadable. The feed is left out, but its problems were added above and
    // still reach the user.
    if (feed->VarnokID == 0) {
        ++FSkippedOnLoad;
        return nullptr;
    }
    const int id = feed->VarnokID;
    // The first feed with an ID wins. A later one with the same ID is dropped, although its
    // problems stay in the list.
    const auto [kept, added] = feeds.try_emplace(id, std::move(feed));
    return added && feedProblems.isEmpty() ? kept->second.get() : nullptr;
}

// Walks from the given node through its following siblings and reads each element, whatever its
// name. A null first node, as when there is no Feed child, reads nothing. With reuseRead set, an
// element that was read before is taken from FeedElementReuse without being parsed again.
void TFeedCollection::readFeedElements(const pugi::xml_node &first, const TBrands &brands, FeedMap &feeds,
                                       QStringList &problems, bool reuseRead)
{
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        if (!reuseRead) {
            readFeed(node, brands, feeds, problems);
        } else if (std::shared_ptr<TFeed> feed = FeedElementReuse::ReadBefore(node)) {
            // Only feeds read whole and with an ID are kept for reuse.
            const int id = feed->VarnokID;
            feeds.emplace(id, std::move(feed));
        } else if (const TFeed *read = readFeed(node, brands, feeds, problems)) {
            FeedElementReuse::Keep(node, *read);
        }
    }
}

// Feeds already held win: merge moves over only those with new IDs and leaves the others behind in
// feeds. The index is rebuilt in both cases, since the contents of FeedDict have changed.
void TFeedCollection::takeOverLoaded(FeedMap &feeds)
{
    if (FeedDict.empty())
        FeedDict.swap(feeds);
    else
        FeedDict.merge(feeds);
    indexFeeds();
}

// An empty return text means success. After an error, feeds and problems may already hold what was
// read before the break, so the caller must discard them.
QString TFeedCollection::readScannedFile(XmlChildElementScanner &scanner, const QString &fileName,
                                         const TBrands &brands, FeedMap &feeds, QStringList &problems)
{
    if (!scanner.readRoot())
        return couldNotLoadText(fileName, scanner.error());
    if (scanner.rootName() != "FeedCollection")
        return wrongRootText(fileName, scanner.rootName());
    bool started = false;
    pugi::xml_node element;
    while (scanner.nextChild(element)) {
        // The feeds begin at the first Feed element; whatever comes before it is not a feed.
        started = started || std::strcmp(element.name(), "Feed") == 0;
        if (started)
            readFeed(element, brands, feeds, problems);
    }
    // nextChild ends the loop both at the end of the root and at an error, so only the error text
    // tells a complete file from a broken one.
    return scanner.error().isEmpty() ? QString() : couldNotLoadText(fileName, scanner.error());
}

// Used when the scanner cannot handle the text. It parses the whole document before reading the
// first feed, so a syntax error leaves feeds untouched.
QString TFeedCollection::readWholeFile(const QByteArray &text, const QString &fileName, const TBrands &brands,
                                       FeedMap &feeds, QStringList &problems)
{
    XmlDocument document;
    if (!document.loadText(text))
        return couldNotLoadText(fileName, document.errorMessage());
    if (!document.hasDocumentElement("FeedCollection"))
        return wrongRootText(fileName, QByteArray(document.documentElement().name()));
    readFeedElements(document.documentElement().child("Feed"), brands, feeds, problems);
    return QString();
}

QString TFeedCollection::readFile(const QString &fileName, XmlChildElementScanner::Mode mode, const TBrands &brands,
                                  FeedMap &feeds, QStringList &problems)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return couldNotLoadText(fileName, file.errorString());
    QByteArray text = file.readAll();
    file.close();
    XmlChildElementScanner scanner(text, mode);
    return scanner.canScan() ? readScannedFile(scanner, fileName, brands, feeds, problems)
                             : readWholeFile(text, fileName, brands, feeds, problems);
}

// Reads into local containers and hands them over only after a successful pass, so a failed load
// leaves FeedDict and ReportList as they were. The error is returned in any case; tellUser only
// decides whether it is also shown.
OperationResult TFeedCollection::LoadFromFileClearText(const QString &fileName, const TBrands &brands, bool tellUser)
{
    FSkippedOnLoad = 0;
    FeedMap feeds;
    QStringList problems;
    QString error = readFile(fileName, XmlChildElementScanner::Mode::Quick, brands, feeds, problems);
    if (!error.isEmpty()) {
        // The quick way may fail on a sound file; only the careful way tells.
        FSkippedOnLoad = 0;
        // Feeds left from the first pass would win over those of the second, as the first feed
        // with an ID is kept, and the problems would be listed twice.
        feeds.clear();
        problems.clear();
        error = readFile(fileName, XmlChildElementScanner::Mode::Careful, brands, feeds, problems);
    }
    if (!error.isEmpty()) {
        FSkippedOnLoad = 0;
        if (tellUser)
            ShowClassicMessage(error);
        return OperationResult::failure(error);
    }
    takeOverLoaded(feeds);
    ReportList << problems;
    tellDamagedFeeds(fileName, problems, FSkippedOnLoad);
    return OperationResult::success();
}

bool TFeedCollection::HasSavedCollectionFile() const
{
    return QFile::exists(FCollFilename);
}

bool TFeedCollection::HasSavedEncryptedCollectionFile() const
{
    QFile file(FCollFilename);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray start = file.read(64);
    if (start.startsWith(FeedFileBom))
        start.remove(0, 3);
    return start.startsWith(XMLDeclaration().toUtf8());
}

// Checks the root name and that the XML can be read to its end, without building any feeds. A file
// that cannot be opened counts as no collection.
bool TFeedCollection::IsFeedCollectionFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    XmlChildElementScanner scanner(text);
    if (!scanner.canScan()) {
        XmlDocument document;
        return document.loadText(text) && document.hasDocumentElement("FeedCollection");
    }
    if (!scanner.readRoot() || scanner.rootName() != "FeedCollection")
        return false;
    pugi::xml_node element;
    // The empty loop is needed: running through all children brings out errors further down the
    // file, which the root alone would not show.
    while (scanner.nextChild(element)) {
    }
    return scanner.error().isEmpty();
}

void TFeedCollection::AsXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("FeedCollection"));
    for (const auto &[id, feed] : FeedDict)
        feed->FeedAsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("FeedCollection"));
}

// Adds the feeds of an exchange file to those held, where a feed already held under the same ID
// stays. Unlike the file load, it shows no message and leaves ReportList alone; the caller gets
// the problems and must deal with them.
QStringList TFeedCollection::LoadFromXMLNode(const pugi::xml_node &node, const TBrands &brands)
{
    FSkippedOnLoad = 0;
    FeedMap feeds;
    QStringList problems;
    readFeedElements(node.child("Feed"), brands, feeds, problems, true);
    takeOverLoaded(feeds);
    return problems;
}
