// The meal chart as HTML, and the nutrients each meal supplies.
#include "horses/meal_chart.h"

#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/meal_chart_lines.h"
#include "horses/ration_lines.h"
#include "horses/report_header.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QFileInfo>
#include <QTime>
#include <algorithm>

namespace {
// The text opens the html and body tags and closes neither, so a page that starts with it must be
// ended later, as MealChartAsHTML does with HTMLPageEnd. The rows below refer to the style classes
// by name, so a class renamed here must be renamed there too.
const QString MealChartHead = QStringLiteral(
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><style type=\"text/css\"><!--"
    "table {border: 1px solid #000000; background-color:#FFFFFF;}th{font-family:Arial; font-size:10points; }"
    "td{ font-family:Arial; font-size:36points;}.Head18{font-family:Arial; font-size:18pt; font-weight:bold;}"
    ".Head36{font-family:Arial;font-size:30pt;font-weight:bold;text-align:center;}"
    ".Time{font-family:Arial; font-size:24pt; font-weight:bold; text-align: center; padding-left:0px;}"
    ".For{font-family:Arial; font-size:24pt; font-weight: bold; text-align: left; padding-left:2px;}"
    "--></style></head><body bgcolor=\"#FFFFFF\">");

// The supply of the nutrient in the meal from the lines of the class (every line when all is set).
double mealSupply(const THorse &horse, const QString &nutrient, int mealNo, bool bucketFeedsOnly)
{
    double supply = 0;
    for (const TMealChartLine &line : MealChartLines(horse)) {
        if (bucketFeedsOnly && !BucketFeeds.contains(line.Feed->FeedType))
            continue;
        // A fresh TFeedInfo carries just this meal's kilos, so the amount asked for belongs to one
        // line in one meal. mealNo is not checked here; callers keep it below MealChartMealCount.
        TFeedInfo meal;
        meal.SetKilo(line.Meals[mealNo]);
        supply += meal.GetFeedNutrientAmount(line.FeedID, nutrient);
    }
    return supply;
}

} // namespace

QString MealNutrientColour(const QString &nutrient, double supply, double bodyWeight)
{
    // The weight test also guards the division below. With 500 kg, a starch supply of 500 gives 1
    // and stays black, 750 gives 1.5 and is green, and 800 gives 1.6 and is red.
    if (nutrient != QLatin1String("Starch") || bodyWeight <= 0)
        return QStringLiteral("black");
    const double perKg = supply / bodyWeight;
    if (perKg <= 1)
        return QStringLiteral("black");
    return perKg <= 1.5 ? QStringLiteral("green") : QStringLiteral("red");
}

QString DailyNutrientColour(double supply, double bodyWeight)
{
    // The weight is tested first, so the division never runs on zero. Unlike the limits per meal,
    // this one includes its own value: 2500 at 500 kg is exactly 5 and already red.
    return bodyWeight > 0 && supply / bodyWeight >= 5 ? QStringLiteral("red") : QStringLiteral("black");
}
int MealChartMealCount(const THorse &horse)
{
    // The upper bound keeps meal indexes within TFeedInfo::MaxMeals for the loops that read a
    // line's Meals. A negative number becomes 0, which gives a table without meal columns.
    return std::clamp(horse.NumberOfMeals, 0, int(TFeedInfo::MaxMeals));
}

QString MealTimeText(const THorse &horse, int mealNo)
{
    // MealHours may hold fewer entries than the horse has meals, so an index past its end is a
    // normal case and means a meal without time.
    if (mealNo < 0 || mealNo >= horse.MealHours.size())
        return QString();
    bool ok = false;
    // The text holds seconds since midnight: "27000" is 7.5 hours and becomes "0730".
    const int seconds = horse.MealHours[mealNo].trimmed().toInt(&ok);
    // Midnight itself cannot be shown, because 0 stands for no time. A full day or more is
    // refused, since QTime::addSecs would wrap it round to a wrong early hour.
    if (!ok || seconds <= 0 || seconds >= 24 * 3600)
        return QString();
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hhmm"));
}

void MealChartAsHTML(const THorse &horse, QStringList &lines)
{
    const int meals = MealChartMealCount(horse);
    // Everything is appended and the caller's list is never cleared, so text already in it stays
    // in front of the page.
    lines << MealChartHead << QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">")
          << QStringLiteral("<tr>")
          << QStringLiteral("<td width= \"70%\"><span class=\"Head36\">") + TranslateKey("MealsTxt") + QStringLiteral(" - ")
            + horse.HorseName.toHtmlEscaped() + QStringLiteral("</span></td>")
          << QStringLiteral("<td align=\"right\" class=\"Head18\">") + ShortDateTimeText(Now())
            + QStringLiteral("</td>")
          << QStringLiteral("</tr>") << QStringLiteral("<tr><td colspan=\"2\"><hr size=\"2\" noshade></td></tr>")
          << QStringLiteral("</table>");
    lines << HTMLFrameTableStart() << QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\" class=\"Time\">")
          << QStringLiteral("<th width=\"50%\" align=\"left\">") + TranslateTextUpperFirst(QStringLiteral("FeedTxt"))
            + QStringLiteral("</th>");
    for (int meal = 0; meal < meals; ++meal) {
        // A meal without time is headed by its number counted from 1, so the first one shows #1.
        const QString time = MealTimeText(horse, meal);
        lines << (time.isEmpty() ? QStringLiteral("<th align=\"center\">#%1</th>").arg(meal + 1)
                                 : QStringLiteral("<th>") + time + QStringLiteral("</th>"));
    }
    lines << QStringLiteral("</tr>");
    const bool onPasture = horse.IsOnPasture();
    for (const TMealChartLine &line : MealChartLines(horse)) {
        if (onPasture && line.Feed->FeedType == TFeedType::pasture)
            continue;
        // The name is cut to 36 characters before it is escaped; the other way round, the cut
        // could split an entity such as &amp; and spoil the markup.
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\" class=\"Head36\">")
              << QStringLiteral("<td class=\"For\">") + line.Feed->FeedName.left(36).trimmed().toHtmlEscaped()
                + QStringLiteral("</td>");
        for (int meal = 0; meal < meals; ++meal) {
            const QString amount = MealAmountText(*line.Feed, line.Meals[meal], TMealAmountForm::Padded);
            // An empty amount becomes a non-breaking space so that the cell still has content.
            lines << QStringLiteral("<td  align=\"center\">") + (amount.isEmpty() ? QStringLiteral("&nbsp;") : amount)
                    + QStringLiteral("</td>");
        }
        lines << QStringLiteral("</tr>");
    }
    // The note spans the feed column and all meal columns, so 3 meals give a colspan of 4. The
    // number is filled in before the translated text is joined on, so a percent sign in a
    // translation is left alone.
    lines << QStringLiteral("<tr bgcolor=#FFFFFF><td colspan=%1 class=\"Head18\">").arg(meals + 1)
            + TranslateKey("AmountsInKgTxt") + QStringLiteral("</td></tr>")
          << HTMLFrameTableEnd() << ReportHeaderHTML() << HTMLPageEnd();
}

QString NutrientIntakePerMealAsHtml(const THorse &horse, const QStringList &nutrients, const TFeedClass &feedTypes,
                                    bool withTitle, bool withPageHead)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const int meals = MealChartMealCount(horse);
    // The class is compared as a whole: any set other than exactly BucketFeeds counts all feeds
    // and is not used as a filter of its own.
    const bool bucketFeedsOnly = feedTypes == BucketFeeds;
    // The nutrient column takes 25 percent and the rest is shared in whole percents: 3 meals give
    // 75 / 5 = 15 for each meal and for the total. Adding 2 also keeps the divisor above zero when
    // there are no meals.
    const int width = 75 / (meals + 2);
    const double bodyWeight = horse.BodyWeightNow();
    QStringList lines;
    // The page head and the page end hang on the same flag. Without it the result is a bare
    // fragment that can be placed inside another page.
    if (withPageHead)
        lines << HTMLHeadText;
    if (withTitle) {
        QString title = TranslateKey("IntakeTxt") + QLatin1Char(' ') + TranslateTextLowerFirst(QStringLiteral("PerMealTxt"));
        if (bucketFeedsOnly)
            title += QStringLiteral(" - ") + TranslateKey("BucketFeedTxt");
        lines << HTMLTitleBar(title, QStringLiteral(" "));
    }
    lines << HTMLFrameTableStart() + HTMLHeaderRowStart()
          << QStringLiteral("<th width=\"25%\" align=\"left\">") + TranslateKey("NutrientTxt") + QStringLiteral("</th>");
    for (int meal = 0; meal < meals; ++meal) {
        const QString time = MealTimeText(horse, meal);
        lines << QStringLiteral("<th width=\"%1%\" align=\"center\">").arg(width)
                + (time.isEmpty() ? QStringLiteral("#%1").arg(meal + 1) : time) + QStringLiteral("</th>");
    }
    lines << QStringLiteral("<th width=\"%1%\" align=\"center\">").arg(width) + TranslateKey("TotalTxt") + QLatin1Char(' ')
            + TranslateTextCountryCase(QStringLiteral("RationTxt")) + QStringLiteral("</th>")
          << HTMLRowEnd();
    for (const QString &nutrient : nutrients) {
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\">")
              << QStringLiteral("<td Align=\"left\"><font color=\"black\"/>") + organizer.GetName(nutrient)
                + QStringLiteral(", ") + organizer.GetUnit(nutrient) + QStringLiteral("</td>");
        for (int meal = 0; meal < meals; ++meal) {
            // Each cell builds and walks the meal chart lines again, so the work grows with
            // nutrients times meals times feeds.
            const double supply = mealSupply(horse, nutrient, meal, bucketFeedsOnly);
            lines << QStringLiteral("<td Align=\"center\"><font color=\"")
                    + MealNutrientColour(nutrient, supply, bodyWeight) + QStringLiteral("\"/>")
                    + organizer.NutrientValueString(nutrient, supply) + QStringLiteral("</td>");
        }
        // The total is asked from the horse and not summed from the cells. It ignores the feed
        // class, so with bucket feeds only, the meals in a row need not add up to it.
        const double total = horse.GetIntake(nutrient);
        lines << QStringLiteral("<td Align=\"center\"><font color=\"") + DailyNutrientColour(total, bodyWeight)
                + QStringLiteral("\">") + organizer.NutrientValueString(nutrient, total) + QStringLiteral("</td>")
              << QStringLiteral("</tr>");
    }
    // The legend is a second table, and its three colour words must keep matching the colours
    // returned by MealNutrientColour and DailyNutrientColour.
    lines << HTMLFrameTableEnd() << HTMLFrameTableStart() << QStringLiteral("<tr width=\"100%\" bgcolor=\"#FFFFFF\">")
          << QStringLiteral("<td Align=\"left\"><font color=\"black\"/>") + TranslateKey("BlackTxt")
            + QStringLiteral(": ") + TranslateKeyLowerFirst("NormalTxt") + QStringLiteral(". <font color=\"green\"/>")
            + TranslateKey("GreenTxt") + QStringLiteral(": ") + TranslateKeyLowerFirst("HighTxt")
            + QStringLiteral(" (OK). <font color=\"red\"/>") + TranslateKey("RedTxt") + QStringLiteral(": ")
            + TranslateKeyLowerFirst("TooMuchTxt") + QStringLiteral(".</td>")
          << QStringLiteral("</tr>") << HTMLFrameTableEnd();
    if (withPageHead)
        lines << HTMLPageEnd();
    return lines.join(QLatin1Char('\n'));
}

QImage MealChartPicture(const QString &activeImageFileName, const QString &breedImagesFolder)
{
    QImage picture;
    // The tests run from left to right, so loading is tried only for a named file that exists. A
    // file that is there but cannot be read as an image falls through to the default picture.
    if (!activeImageFileName.isEmpty() && QFileInfo::exists(activeImageFileName) && picture.load(activeImageFileName))
        return picture;
    if (picture.load(breedImagesFolder + QStringLiteral("cavehorse.jpg")))
        return picture;
    return QImage();
}

QImage MealChartPicture(const THorse &horse)
{
    return MealChartPicture(ActiveImageFileName(horse), TPreferences::BreedImagesFolder());
}
