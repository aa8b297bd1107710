/*
 * Holds the calculations and texts of the feed-selection page, free of widgets.
 * SetFirstRoughageAmount joins several of them: it reads the horse and its list, lets
 * NeedsFirstRoughageAmount decide, has FirstRoughageKilos compute the amount and stores it in the
 * list's line. The other functions work from their arguments and the translated texts.
 */
#include "presentation/feed_selection_rules.h"

#include "foundation/feed_enumerations.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

namespace {

constexpr double FirstRoughageShare = 1.5; // percent of the body weight as dry matter
constexpr int FirstRoughageStep = 250;     // grams

} // namespace

std::optional<double> FreshKilosOfDryMatter(double dryMatterKg, double dryMatterPercent)
{
    // Zero would divide by zero and a negative value would give a negative weight. For example, 6
    // kg dry matter at 80 % gives 6 * 100 / 80 = 7.5 kg fresh.
    if (dryMatterPercent <= 0.0)
        return std::nullopt;
    return dryMatterKg * 100.0 / dryMatterPercent;
}

std::optional<double> FirstRoughageKilos(double bodyWeight, double dryMatterPercent)
{
    if (bodyWeight <= 0.0 || dryMatterPercent <= 0.0)
        return std::nullopt;
    // The share and the dry matter are both percentages, so the factors of 100 cancel. A body
    // weight of 500 at 80 % dry matter gives 500 * 1.5 / 80 = 9.375, rounded up to 9.5.
    return RoundUpToStep(bodyWeight * FirstRoughageShare / dryMatterPercent, FirstRoughageStep);
}

bool NeedsFirstRoughageAmount(bool grazing, int roughageFeedCount, double roughageDryMatter)
{
    // The comparison with exactly 0.0 means that any amount already entered, however small, is
    // kept.
    return !grazing && roughageFeedCount == 1 && roughageDryMatter == 0.0;
}

bool SetFirstRoughageAmount(THorse &horse)
{
    TFeedList *list = horse.FeedList();
    if (list == nullptr)
        return false;
    if (!NeedsFirstRoughageAmount(horse.IsOnPasture(), list->GetFeedCount(RoughageFeeds),
                                  list->TotalKiloDMFromFeedClass(RoughageFeeds)))
        return false;
    // The check above has established that there is exactly one roughage feed, so the first is
    // also the only one.
    const int id = list->GetFirstRoughageFeedID();
    const TFeed *feed = TFeedList::GetFeed(id);
    if (feed == nullptr)
        return false;
    const std::optional<double> kilos = FirstRoughageKilos(horse.GetLastBW(), feed->DryMatter);
    if (!kilos)
        return false;
    list->GetInfo(id)->SetKilo(*kilos);
    return true;
}

QString PastureIntakeText(const QString &feedName, double freshKilos, double dryMatterIntake)
{
    return feedName + ": " + FormatFloatPadded(freshKilos, 5, 1) + " kg" + " (" + TranslateText("DryMatterTxt") + ":"
        + FormatFloatPadded(dryMatterIntake, 5, 2) + " kg)";
}

QStringList PastureHourItems()
{
    QStringList items;
    for (int hours = 1; hours <= 24; ++hours)
        items << QString::number(hours).rightJustified(2, ' ');
    return items;
}

int PastureQualityIndex(double factor)
{
    switch (PastureQualityOfFactor(factor)) {
    case TPastureQuality::pqPlenty:
        return 0;
    case TPastureQuality::pqLittle:
        return 2;
    // Average and any unexpected value share this branch, which keeps the result within 0 to 2.
    default:
        return 1;
    }
}

TPastureQuality PastureQualityOfIndex(int index)
{
    if (index == 0)
        return TPastureQuality::pqPlenty;
    if (index == 1)
        return TPastureQuality::pqAverage;
    // A negative index, such as Qt's -1 for no current item, also ends here.
    return TPastureQuality::pqLittle;
}

QString GroupBaseCaption(const QString &caption)
{
    const qsizetype bracket = caption.indexOf('(');
    if (bracket < 0)
        return caption;
    // In "Hay (3)" the bracket is at 4, so left() gives "Hay " and the blank is chopped. Only one
    // blank goes; a second one would stay.
    QString base = caption.left(bracket);
    if (base.endsWith(' '))
        base.chop(1);
    return base;
}

QString GroupCaptionWithCount(const QString &caption, int count)
{
    // Stripping the old count first lets a caption be updated repeatedly: "Hay (3)" becomes "Hay
    // (5)" with 5 and "Hay" with 0.
    const QString base = GroupBaseCaption(caption);
    return count > 0 ? base + " (" + QString::number(count) + ")" : base;
}

QString ChosenFeedListName(const QString &chosen, const QStringList &knownNames, const QString &current)
{
    // The match is exact, including upper and lower case.
    return knownNames.contains(chosen) ? chosen : current;
}

QString FeedsRemovedMessage(int removedCount, const QString &horseName)
{
    return QString::number(removedCount) + " " + TranslateTextLowerFirst("HorseFeedTxt") + " "
        + TranslateTextLowerFirst("RemovedFromFeedListTxt") + "\r\n" + TranslateText("InformationTxt") + " "
        + TranslateTextLowerFirst("MissingTxt") + "\r\n" + horseName + ": " + TranslateText("UpdateTxt") + " "
        + TranslateTextLowerFirst("FeedSelectionTxt");
}

QString RoughageMissingQuestion(double minRoughageDM)
{
    return TranslateText("RoughageMissingTxt") + "\r\n" + TranslateText("RequirementsTxt") + " "
        + TranslateTextLowerFirst("AtLeastTxt") + FormatFloatPadded(minRoughageDM, 5, 2) + " kg "
        + TranslateTextLowerFirst("DryMatterTxt") + " " + TranslateText("PerDayTxt") + "\r\n\r\n"
        + TranslateText("SelectTxt") + " " + TranslateTextLowerFirst("RoughageTxt") + " ?";
}

QString PastureMissingMessage(const QString &listName)
{
    return TranslateText("FeedListTxt") + " " + listName + ": " + TranslateText("PastureTxt") + " "
        + TranslateTextLowerFirst("MissingTxt") + "\r\n" + TranslateText("ChangeTxt") + " "
        + TranslateTextLowerFirst("FeedListTxt");
}
