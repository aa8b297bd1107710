#include "horses/stable_elements_reading.h"

#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/parallel_for_holding_messages.h"
#include "nutrition/nutrition_context.h"

void ReadStableElements(const std::vector<pugi::xml_node> &elements,
                        const std::function<void(StableElementReading &)> &take)
{
    // The program-wide instances that are made on first use are made here, on one thread, before
    // the readers share them.
    (void)Nutrition();
    (void)EnumTranslations();
    (void)FeedTypeNames();
    std::vector<StableElementReading> readings(elements.size());
    ParallelForHoldingMessages(
        int(elements.size()),
        [&](int index) {
            StableElementReading &reading = readings[size_t(index)];
            reading.stable = std::make_unique<TStable>();
            reading.result = reading.stable->LoadFromXMLNode(elements[size_t(index)]);
        },
        [&](int index) { take(readings[size_t(index)]); });
}
