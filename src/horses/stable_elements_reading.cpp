#include "horses/stable_elements_reading.h"

#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/parallel_for_holding_messages.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/xml_child_element_scanner.h"

#include <algorithm>
#include <atomic>
#include <cstring>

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

// Where a child element of the document element lies in the document's text.
struct StableCollectionPart
{
    qsizetype start = 0;
    qsizetype end = 0;
};

// The child elements of a StableCollection document, found by the quick scan; false when the text
// cannot be scanned, has another document element or is damaged where the scan looks.
bool FindStableCollectionParts(QByteArray &text, std::vector<StableCollectionPart> &parts)
{
    XmlChildElementScanner scanner(text, XmlChildElementScanner::Mode::Quick);
    if (!scanner.canScan() || !scanner.readRoot() || scanner.rootName() != "StableCollection")
        return false;
    StableCollectionPart part;
    while (scanner.nextChildPart(part.start, part.end))
        parts.push_back(part);
    return scanner.error().isEmpty();
}

// How one part of the document was read. The part's parse is kept only while its stable has not
// been read: a reading that asked the user something is made again from it on the calling thread.
struct StableCollectionPartReading
{
    std::unique_ptr<pugi::xml_document> parse;
    StableElementReading reading;
    bool isStable = false;
};

} // namespace

bool ReadStableCollectionInParts(QByteArray &text, const std::function<void(StableElementReading &)> &take,
                                 int &stableCount)
{
    return ReadStableCollectionInParts(text, take, stableCount, ReadStableElement);
}

bool ReadStableCollectionInParts(QByteArray &text, const std::function<void(StableElementReading &)> &take,
                                 int &stableCount, const StableElementReader &readElement)
{
    std::vector<StableCollectionPart> parts;
    if (!FindStableCollectionParts(text, parts))
        return false;
    PrepareStableReadingSideBySide();
    std::vector<StableCollectionPartReading> readings(parts.size());
    std::atomic<bool> unparsed{false};
    std::atomic<bool> exchangeForm{false};
    // Each part is parsed in place, once, without a copy of its text.
    char *data = text.data();
    const auto readPart = [&](int index) {
        StableCollectionPartReading &read = readings[size_t(index)];
        if (!read.parse) {
            const StableCollectionPart &part = parts[size_t(index)];
            auto parse = std::make_unique<pugi::xml_document>();
            if (!parse->load_buffer_inplace(data + part.start, size_t(part.end - part.start), pugi::parse_default,
                                            pugi::encoding_utf8)) {
                unparsed.store(true, std::memory_order_relaxed);
                return;
            }
            read.parse = std::move(parse);
        }
        const pugi::xml_node element = read.parse->document_element();
        read.isStable = std::strcmp(element.name(), "Stable") == 0;
        if (read.isStable && ChangesTheUsersFeeds(element)) {
            exchangeForm.store(true, std::memory_order_relaxed);
            return;
        }
        if (read.isStable)
            readElement(element, read.reading);
        read.parse.reset();
    };
    const bool kept = ParallelForHoldingMessagesWhenKept(
        int(parts.size()), readPart, [&] { return !unparsed.load() && !exchangeForm.load(); },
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
