#include "horses/stable_elements_reading.h"

#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/parallel_for_holding_messages.h"
#include "nutrition/nutrition_context.h"

#include <atomic>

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

} // namespace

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
