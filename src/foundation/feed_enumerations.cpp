#include "foundation/feed_enumerations.h"

#include "foundation/translate_text.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr int FirstTemplateID = 100;
constexpr int TemplateCount = int(FeedTemplateValueNames.size()) - 1;

bool isDigitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
} // namespace

QString FeedSourceToStr(TFeedSource source)
{
    const QString name = FeedSourceName(source);
    if (name.isEmpty())
        throw std::invalid_argument("FeedSourceToStr: Unknown \"TFeedSource\" value");
    return name;
}

QString FeedSourceName(TFeedSource source)
{
    return EnumName(FeedSourceStoredNames, source);
}

TFeedSource StrToFeedSource(const QString &text)
{
    return EnumOfName(FeedSourceStoredNames, text, TFeedSource::ownersource);
}

TFeedSource FeedSourceOfName(const QString &text)
{
    return EnumOfName(FeedSourceStoredNames, text, TFeedSource::guaranty);
}

QString FeedTypeToString(TFeedType type)
{
    const QString name = FeedTypeName(type);
    if (name.isEmpty())
        throw std::invalid_argument("FeedTypeToString: Unknown \"TFeedType\" value");
    return name;
}

QString FeedTypeName(TFeedType type)
{
    return EnumName(FeedTypeStoredNames, type);
}

TFeedType FeedTypeOfName(const QString &text)
{
    return EnumOfName(FeedTypeStoredNames, text, TFeedType::hay);
}

TFeedType StringToFeedType(const QString &text)
{
    return FeedTypeOfName(text);
}

QString FeedTemplateName(TFeedTemplate feedTemplate)
{
    return EnumName(FeedTemplateValueNames, feedTemplate);
}

TFeedTemplate FeedTemplateOfText(const QString &text)
{
    const TFeedTemplate byName = EnumOfName(FeedTemplateValueNames, text, TFeedTemplate::TemplateFeed_NotTemplate);
    if (byName != TFeedTemplate::TemplateFeed_NotTemplate || !isDigitsOnly(text))
        return byName;
    const int id = text.toInt();
    if (id >= FirstTemplateID && id < FirstTemplateID + TemplateCount)
        return static_cast<TFeedTemplate>(id - FirstTemplateID + 1);
    return TFeedTemplate::TemplateFeed_NotTemplate;
}

int FeedTemplateID(TFeedTemplate feedTemplate)
{
    const int ordinal = static_cast<int>(feedTemplate);
    return ordinal == 0 ? 0 : FirstTemplateID + ordinal - 1;
}

QString NutrientSourceName(TNutrientSource source)
{
    return EnumName(NutrientSourceStoredNames, source);
}

TNutrientSource NutrientSourceOfName(const QString &text)
{
    return EnumOfNameIgnoringAsciiCase(NutrientSourceStoredNames, text, TNutrientSource::nsAnalysed);
}

namespace {
struct ClassEntry
{
    const TFeedClass *feedClass;
    const char *textKey;
};

// The classes in the order in which a type is tested; the position is the class number.
constexpr std::array<ClassEntry, 5> FeedClassOrder = {{{&RoughageFeeds, "RoughageTxt"},
                                                       {&ConcentrateFeeds, "ConcentrateTxt"},
                                                       {&SupplementFeeds, "FeedSupplementTxt"},
                                                       {&DigestiveMedicalFeeds, "DigestiveMedicalFeedsTxt"},
                                                       {&OtherFeeds, "OtherFeedTypesTxt"}}};

std::size_t classPosition(TFeedType type)
{
    for (std::size_t position = 0; position + 1 < FeedClassOrder.size(); ++position) {
        if (FeedClassOrder[position].feedClass->contains(type))
            return position;
    }
    return FeedClassOrder.size() - 1;
}
} // namespace

TFeedClass FeedClassOfType(TFeedType type)
{
    return *FeedClassOrder[classPosition(type)].feedClass;
}

int FeedClassIndex(TFeedType type)
{
    return int(classPosition(type));
}

QString FeedClassText(TFeedType type)
{
    return TranslateText(QLatin1String(FeedClassOrder[classPosition(type)].textKey));
}

double RoundUpToStep(double amount, int step)
{
    if (step <= 0)
        return amount;
    const double whole = std::trunc(amount);
    const double fraction = amount - whole;
    return whole + step * (std::trunc(fraction * 1000 / step) + 1) / 1000;
}

QString NutrientColourLegendHTML(TFeedSource source)
{
    if (source != TFeedSource::ownersource)
        return {};
    return QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" size=\"1\" color=\"black\" face=\"bold\">")
        + TranslateText(QStringLiteral("BlackTxt")) + QStringLiteral(": ")
        + TranslateText(QStringLiteral("AnalysedNutrientTxt")) + QStringLiteral(".<Br>")
        + QStringLiteral("<font color=\"grey\">") + TranslateText(QStringLiteral("GreyTxt")) + QStringLiteral(": ")
        + TranslateText(QStringLiteral("TemplateValueSelectedByVandrelTxt")) + QStringLiteral(".<BR>")
        + QStringLiteral("<font color=\"green\">") + TranslateText(QStringLiteral("GreenTxt")) + QStringLiteral(": ")
        + TranslateText(QStringLiteral("UserDefinedNutrientTxt")) + QStringLiteral("</font>")
        + QStringLiteral("<br><br>");
}
