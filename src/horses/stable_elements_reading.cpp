#include "horses/stable_elements_reading.h"

#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/parallel_for_holding_messages.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/xml_file_child_parts.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// A feed list in its exchange form (FeedListExport) brings feeds that its reader adds to the user's
// own feeds and saves: a stable element holding one, for the stable or for any of its horses,
// changes what every other stable's reading looks at.
bool ChangesTheUsersFeeds(const pugi::xml_node &stable)
{
    if (stable.child("FeedListExport"))
        return true;
    for (const pugi::xml_node horse : stable.child("HorseCollection").children("Horse"))
        if (horse.child("FeedListExport"))
            return true;
    for (const pugi::xml_node group : stable.child("HorseGroups").children())
        for (const pugi::xml_node activity : group.children("Activity"))
            if (activity.child("Horse").child("FeedListExport"))
                return true;
    return false;
}

// Whether any element changes the user's feeds; the elements are looked at on every core, since a
// look at every horse of a large user costs milliseconds.
bool AnyChangesTheUsersFeeds(const std::vector<pugi::xml_node> &elements)
{
    std::atomic<bool> any{false};
    ParallelForHoldingMessages(
        int(elements.size()),
        [&](int index) {
            if (!any.load(std::memory_order_relaxed) && ChangesTheUsersFeeds(elements[size_t(index)]))
                any.store(true, std::memory_order_relaxed);
        },
        [](int) {});
    return any.load();
}

void ReadStableElement(const pugi::xml_node &element, StableElementReading &reading)
{
    reading.stable = std::make_unique<TStable>();
    reading.result = reading.stable->LoadFromXMLNode(element);
}

// How one part of the document was read. The part's parse is kept only while its stable has not
// been read: a reading that asked the user something is made again from it on the calling thread.
struct StableCollectionPartReading
{
    std::unique_ptr<pugi::xml_document> parse;
    // The part's text, parsed in place, when it was read from the file for this part alone.
    QByteArray bytes;
    StableElementReading reading;
    bool isStable = false;
};

// Memory for the parts' texts, each block reused from part to part by whichever thread takes it
// next: no more blocks are made than parts are read at one time.
class PartTextBlocks
{
public:
    QByteArray take()
    {
        const std::lock_guard lock(m_mutex);
        if (m_free.empty())
            return {};
        QByteArray block = std::move(m_free.back());
        m_free.pop_back();
        return block;
    }

    void give(QByteArray &&block)
    {
        const std::lock_guard lock(m_mutex);
        m_free.push_back(std::move(block));
    }

private:
    std::mutex m_mutex;
    std::vector<QByteArray> m_free;
};

// Parses the part of the index into read.parse (its text, when it is its own, into read.bytes);
// false when it cannot be read or does not parse.
using StableCollectionPartParser =
    std::function<bool(int index, StableCollectionPartReading &read, PartTextBlocks &blocks)>;

bool ParsePartInPlace(char *text, qsizetype size, StableCollectionPartReading &read)
{
    auto parse = std::make_unique<pugi::xml_document>();
    // An element's first text is kept in the element itself rather than in a node of its own:
    // nearly every element of a stable holds one text, and the readers take it by child_value.
    constexpr unsigned options = pugi::parse_default | pugi::parse_embed_pcdata;
    if (!parse->load_buffer_inplace(text, size_t(size), options, pugi::encoding_utf8))
        return false;
    read.parse = std::move(parse);
    return true;
}

// Reads the parts side by side and hands their stables to take in order once every part has parsed
// and stillSound() says yes; false, with nothing handed and nothing told, otherwise.
bool ReadStableCollectionParts(int partCount, const StableCollectionPartParser &parsePart,
                               const std::function<bool()> &stillSound,
                               const std::function<void(StableElementReading &)> &take, int &stableCount,
                               const StableElementReader &readElement)
{
    PrepareStableReadingSideBySide();
    std::vector<StableCollectionPartReading> readings(static_cast<size_t>(partCount));
    PartTextBlocks blocks;
    std::atomic<bool> unparsed{false};
    std::atomic<bool> exchangeForm{false};
    const auto readPart = [&](int index) {
        StableCollectionPartReading &read = readings[size_t(index)];
        if (!read.parse && !parsePart(index, read, blocks)) {
            unparsed.store(true, std::memory_order_relaxed);
            return;
        }
        const pugi::xml_node element = read.parse->document_element();
        read.isStable = std::strcmp(element.name(), "Stable") == 0;
        if (read.isStable && ChangesTheUsersFeeds(element)) {
            exchangeForm.store(true, std::memory_order_relaxed);
            return;
        }
        // A reading that asks the user something is broken off here and made again in its turn,
        // from the parse and the text it keeps until then.
        if (read.isStable)
            readElement(element, read.reading);
        read.parse.reset();
        if (!read.bytes.isNull())
            blocks.give(std::move(read.bytes));
    };
    const bool kept = ParallelForHoldingMessagesWhenKept(
        partCount, readPart, [&] { return !unparsed.load() && !exchangeForm.load() && stillSound(); },
        [&](int index) {
            StableCollectionPartReading &read = readings[size_t(index)];
            if (read.isStable)
                take(read.reading);
            read.reading = {};
        });
    if (!kept)
        return false;
    stableCount = int(std::count_if(readings.begin(), readings.end(),
                                    [](const StableCollectionPartReading &read) { return read.isStable; }));
    return true;
}

} // namespace

bool ReadStableCollectionFileInParts(const QString &fileName, const std::function<void(StableElementReading &)> &take,
                                     int &stableCount)
{
    return ReadStableCollectionFileInParts(fileName, take, stableCount, ReadStableElement);
}

bool ReadStableCollectionFileInParts(const QString &fileName, const std::function<void(StableElementReading &)> &take,
                                     int &stableCount, const StableElementReader &readElement, qsizetype blockSize)
{
    // The file stays open from the first look to the last part: a save that puts another file in
    // its place meanwhile does not change what is read.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    XmlFileChildParts found;
    if (!FindXmlFileChildParts(file, XmlChildElementScanner::Mode::Quick, "StableCollection", found, nullptr,
                               blockSize))
        return false;
    return ReadStableCollectionParts(
        int(found.parts.size()),
        [&](int index, StableCollectionPartReading &read, PartTextBlocks &blocks) {
            QByteArray bytes = blocks.take();
            if (ReadXmlFileChildPart(file, found.parts[size_t(index)], bytes)
                && ParsePartInPlace(bytes.data(), bytes.size(), read)) {
                read.bytes = std::move(bytes);
                return true;
            }
            blocks.give(std::move(bytes));
            return false;
        },
        // A file written over where it lies while it was read may hold parts of two versions.
        [&] { return file.size() == found.size; }, take, stableCount, readElement);
}

void ReadStableElements(const std::vector<pugi::xml_node> &elements,
                        const std::function<void(StableElementReading &)> &take)
{
    // Elements that change the user's feeds are read one after the other on the calling thread, in
    // their order, as their readers expect.
    if (AnyChangesTheUsersFeeds(elements)) {
        for (const pugi::xml_node &element : elements) {
            StableElementReading reading;
            ReadStableElement(element, reading);
            take(reading);
        }
        return;
    }
    PrepareStableReadingSideBySide();
    std::vector<StableElementReading> readings(elements.size());
    ParallelForHoldingMessages(
        int(elements.size()), [&](int index) { ReadStableElement(elements[size_t(index)], readings[size_t(index)]); },
        [&](int index) { take(readings[size_t(index)]); });
}

void PrepareStableReadingSideBySide()
{
    (void)Nutrition();
    (void)EnumTranslations();
    (void)FeedTypeNames();
}
