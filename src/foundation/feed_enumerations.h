#pragma once

#include "foundation/enum_names.h"

#include <cstdint>
#include <initializer_list>

// Where a feed's values come from: the national guaranty lists of the web service, other public
// tables, or the user.
enum class TFeedSource { guaranty, publicsource, ownersource };
enum class TFeedType { pasture, haylage, hay, roots, concentrate, grain, vitminmix, feedmix_tmr, digestive, medical };
// The standard template feeds; every value but TemplateFeed_NotTemplate also has a numeric ID.
enum class TFeedTemplate {
    TemplateFeed_NotTemplate,
    TemplateFeed_HayEarlyCut,
    TemplateFeed_HayMediumCut,
    TemplateFeed_HayLateCut,
    TemplateFeed_Straw,
    TemplateFeed_HaylageEarlyCut,
    TemplateFeed_HaylageMediumCut,
    TemplateFeed_HaylageLateCut,
    TemplateFeed_PastureSpring,
    TemplateFeed_HayCloverEarlyCut,
    TemplateFeed_HayCloverMediumCut,
    TemplateFeed_AlfAlfa,
    TemplateFeed_PastureSummer,
    TemplateFeed_PastureWinter
};
// Where one nutrient value of a feed comes from; reports print them black, grey and green.
enum class TNutrientSource { nsAnalysed, nsTemplated, nsUserdefined };

inline constexpr TEnumNames<3> FeedSourceStoredNames = {"Guaranty", "Publicsource", "Ownersource"};
inline constexpr TEnumNames<10> FeedTypeStoredNames = {
    "Pasture", "Haylage",         "Hay",         "Roots",     "Concentrate",
    "Grain",   "Vitamin/Mineral", "FeedMix/TMR", "Digestive", "Medical"};
inline constexpr TEnumNames<14> FeedTemplateValueNames = {"TemplateFeed_NotTemplate",
                                                          "TemplateFeed_HayEarlyCut",
                                                          "TemplateFeed_HayMediumCut",
                                                          "TemplateFeed_HayLateCut",
                                                          "TemplateFeed_Straw",
                                                          "TemplateFeed_HaylageEarlyCut",
                                                          "TemplateFeed_HaylageMediumCut",
                                                          "TemplateFeed_HaylageLateCut",
                                                          "TemplateFeed_PastureSpring",
                                                          "TemplateFeed_HayCloverEarlyCut",
                                                          "TemplateFeed_HayCloverMediumCut",
                                                          "TemplateFeed_AlfAlfa",
                                                          "TemplateFeed_PastureSummer",
                                                          "TemplateFeed_PastureWinter"};
inline constexpr TEnumNames<3> NutrientSourceStoredNames = {"Analysed", "Templated", "Userdefined"};

// The stored name of a source; throws std::invalid_argument for a value outside the enumeration.
QString FeedSourceToStr(TFeedSource source);
QString FeedSourceName(TFeedSource source);
TFeedSource StrToFeedSource(const QString &text);  // ownersource when the text names none
TFeedSource FeedSourceOfName(const QString &text); // guaranty when the text names none

// The stored name of a type; throws std::invalid_argument for a value outside the enumeration.
QString FeedTypeToString(TFeedType type);
QString FeedTypeName(TFeedType type);
TFeedType FeedTypeOfName(const QString &text); // hay when the text names none
TFeedType StringToFeedType(const QString &text);

QString FeedTemplateName(TFeedTemplate feedTemplate);
// A template by its value name, or by its ID written as a whole number from 100 to 112.
TFeedTemplate FeedTemplateOfText(const QString &text);
// 100 to 112 for the templates, 0 for TemplateFeed_NotTemplate.
int FeedTemplateID(TFeedTemplate feedTemplate);

QString NutrientSourceName(TNutrientSource source);
// Compares ignoring the case of A to Z; nsAnalysed when the text names none.
TNutrientSource NutrientSourceOfName(const QString &text);

// A set of feed types.
class TFeedClass
{
public:
    constexpr TFeedClass(std::initializer_list<TFeedType> types)
    {
        for (TFeedType type : types)
            m_bits |= bit(type);
    }
    constexpr bool contains(TFeedType type) const { return (m_bits & bit(type)) != 0; }
    constexpr bool operator==(const TFeedClass &other) const = default;

private:
    static constexpr std::uint16_t bit(TFeedType type) { return std::uint16_t(1u << unsigned(type)); }
    std::uint16_t m_bits = 0;
};

inline constexpr TFeedClass RoughageFeeds = {TFeedType::pasture, TFeedType::haylage, TFeedType::hay, TFeedType::roots,
                                             TFeedType::feedmix_tmr};
inline constexpr TFeedClass ConcentrateFeeds = {TFeedType::concentrate, TFeedType::grain};
inline constexpr TFeedClass SupplementFeeds = {TFeedType::vitminmix};
inline constexpr TFeedClass DigestiveMedicalFeeds = {TFeedType::digestive, TFeedType::medical};
inline constexpr TFeedClass OtherFeeds = {TFeedType::digestive, TFeedType::medical};
inline constexpr TFeedClass PastureFeeds = {TFeedType::pasture};
inline constexpr TFeedClass NonMedicalFeeds = {TFeedType::pasture,   TFeedType::haylage,     TFeedType::hay,
                                               TFeedType::roots,     TFeedType::concentrate, TFeedType::grain,
                                               TFeedType::vitminmix, TFeedType::feedmix_tmr};
// The feeds given by bucket.
inline constexpr TFeedClass BucketFeeds = {TFeedType::roots, TFeedType::concentrate, TFeedType::grain,
                                           TFeedType::vitminmix};

// The class of a type, tested in the order roughage, concentrate, supplement, digestive and medical.
TFeedClass FeedClassOfType(TFeedType type);
// 0 roughage, 1 concentrate, 2 supplement, 3 digestive and medical, 4 other.
int FeedClassIndex(TFeedType type);
// The translated name of the type's class.
QString FeedClassText(TFeedType type);

// The data of a feed-class node in the feed trees.
class TID_FeedClass
{
public:
    explicit TID_FeedClass(int feedClass) : ID_FeedClass(feedClass) {}
    int ID_FeedClass;
};

// The whole part of the amount plus the next multiple of step/1000 strictly above its fraction:
// with a step of 250, 2.6 kg becomes 2.75 and 2.0 becomes 2.25. A step of 0 or less changes nothing.
double RoundUpToStep(double amount, int step);

// For the user's own feeds, the HTML legend of the colours in which nutrient values are printed;
// empty for every other source.
QString NutrientColourLegendHTML(TFeedSource source);
