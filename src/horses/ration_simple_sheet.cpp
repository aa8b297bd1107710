// The simple ration sheet: a page of its own style with the horse, its feeds, a conclusion on the
// ratios and the key nutrients.
#include "horses/ration_reports.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/ration_lines.h"
#include "horses/report_header.h"
#include "horses/shown_nutrient_values.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

namespace {
// Builds the part of the heading that follows the category, for every category except young
// horses. Training adds a description, pregnancy the mating date and lactation the date of
// parturition.
QString adultLine(const THorse &horse)
{
    using enum TAnimalCategory;
    const TDateTime birth = horse.Data.BirthDate;
    // An adult shows only the year of birth. An unset date has no meaningful year, so it goes
    // through ShortDateText instead of being converted.
    QString line = TranslateKey("BornTxt") + QLatin1Char(' ')
        + (birth == NoDate ? ShortDateText(birth) : QString::number(DateTimeToQDate(birth).year()));
    switch (horse.Data.AnimalCategory) {
    case acMaintenance:
        return line + QLatin1Char('.');
    case acTraining:
        // The training description is escaped here because headingTable inserts the finished line
        // into the page as it stands.
        return line + QStringLiteral(", ") + LowerCaseFirstLetter(AdultTrainingInfo(horse).toHtmlEscaped());
    case acPregnant:
        return line + QStringLiteral(", ") + TranslateKeyLowerFirst("MatingDateTxt") + QLatin1Char(' ')
            + ShortDateText(horse.Data.MatingDate);
    case acLactating:
        return line + QStringLiteral(", ") + TranslateKeyLowerFirst("ParturitionDateTxt") + QLatin1Char(' ')
            + ShortDateText(horse.Data.PartusDate);
    default:
        return line + QStringLiteral(", ");
    }
}

// A young horse shows its full birth date, with the time of day if one is recorded, where an adult
// shows just the year. The work intensity follows, then the growth regime if it is the fast one,
// then the note on extra energy.
QString youngLine(const THorse &horse)
{
    const TAnimalData &data = horse.Data;
    QString line = TranslateKey("BirthDateTxt") + QLatin1Char(' ') + ShortDateTimeText(data.BirthDate) + QStringLiteral(".  ")
        + YoungWorkIntensityDisplayName(data.YoungHorseWorkIntensity);
    line += data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast
        ? QStringLiteral(", ") + TranslateKey("RapidRaisingRegimeTxt")
        : QStringLiteral(". ");
    // The note on increased energy needs both conditions: the intensity without training and a
    // horse that counts as active. A young horse in training never gets it.
    if (data.YoungHorseWorkIntensity == TYoungHorseWorkIntensity::wiYoungZeroTraining && horse.IsActiveHorse())
        line += QStringLiteral(" - ") + TranslateKey("IncreasedEnergyRequirement10pctTxt");
    return line;
}

QString horseLine(const THorse &horse)
{
    const QString start = AnimalCategoryDisplayName(horse.Data.AnimalCategory) + QStringLiteral(". ");
    // Young horses are split off here, so adultLine needs no case for them.
    return start + (horse.Data.AnimalCategory == TAnimalCategory::acYoung ? youngLine(horse) : adultLine(horse));
}

// The rules are tied to the tables by id and class name: "rasjon" with ra, rb and rc for a feed's
// name, amount and unit, "naering" with na to nd for a nutrient's name, requirement, intake and
// percentage. The latter widths add up to 100 % (43 + 3 x 19). Renaming one means changing the
// rule and the table code together.
const char *const StyleRules[] = {
    "body { background:#ffffff;margin:10px;padding:0;font-family: verdana, tahoma; font-size: 1.1em; }",
    ".tittel { border-bottom: 2px solid #cccccc;padding-bottom:5px; }",
    ".konklusjon { border-top: 2px solid #cccccc;padding-top:5px; }",
    "h2 { line-height:1em; margin:0;padding:0; }",
    "h3 { line-height:1em; margin:0;padding:0; }",
    "#rasjon td.left,th.left { text-align:left; }",
    "#rasjon td.right,th.right { text-align:right; }",
    "#rasjon td.center,th.center { text-align:center; }",
    "#rasjon th.ra,td.ra { width: 300px; }",
    "#rasjon td.rb,th.rb { width: 20px; }",
    "#rasjon td.rc,th.rc { width: 20px; }",
    "#naering td.left,th.left { text-align:left; }",
    "#naering td.right,th.right { text-align:right; }",
    "#naering td.center,th.center { text-align:center; }",
    "#naering th.na,td.na { width:43%; }",
    "#naering td.nb,th.nb { width:19%; }",
    "#naering td.nc,th.nc { width:19%; }",
    "#naering td.nd,th.nd { width:19%; }",
    "#footer td { font-family: arial; font-size: 0.8em; width:50%; text-align:center; }",
};

// The page start. The page is handed on as UTF-8 and says so.
QStringList pageStart()
{
    // Opens the html, style and body elements. The style rules must be added between this list and
    // the closing of the style element below, and RationSimpleAsHTML closes the body and the page.
    QStringList lines{
        QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"https://www.w3.org/TR/html4/strict.dtd\">"),
        QStringLiteral("<html><head><title>") + TranslateKey("VandrelTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("RationTxt")
            + QStringLiteral("</title>"),
        QStringLiteral("<meta name=\"generator\" content=\"Vandrel\" >"),
        QStringLiteral("<meta name=\"keywords\" content=\"Horse Nutrition Feed Ration\">"),
        QStringLiteral("<meta name=\"description\" content=\"Vandrel\">"),
        QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"),
        QStringLiteral("<meta http-equiv=\"content-style-type\" content=\"text/css\">"),
        QStringLiteral("<meta http-equiv=\"expires\" content=\"0\">"),
        QStringLiteral("<style type=\"text/css\">")};
    for (const char *rule : StyleRules)
        lines << QLatin1String(rule);
    lines << QStringLiteral("</style>") << QStringLiteral("</head>") << QStringLiteral("<body>");
    return lines;
}

// The text ends with the ">" of the table tag, so it must be the last thing written into that tag;
// an attribute added after it would show up as page text.
const QString WideTableStyle =
    QStringLiteral("style=\"width:100%;max-width:1000px;border:solid 0px #cccccc;padding:10px; margin-bottom: 0px;\">");

QStringList headingTable(const THorse &horse)
{
    return {
        QStringLiteral("<table id=\"overskrift\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" ") + WideTableStyle,
        QStringLiteral("<tr>"),
        QStringLiteral("<td class=\"tittel\"><h2>") + horse.HorseName.toHtmlEscaped() + QStringLiteral("</h2></td>"),
        QStringLiteral("</tr><tr>"),
        QStringLiteral("<td colspan=\"3\" class=\"konklusjon\"><h5>") + horseLine(horse) + QStringLiteral("</h5></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>")};
}

// The feed list itself is needed only for the date in the heading. RationLines copes with a
// missing list by returning nothing, so such a horse gets the heading and an empty table.
QStringList feedTable(const THorse &horse)
{
    const TFeedList *list = horse.FeedList();
    QStringList lines{QStringLiteral("<br><h3>") + TranslateKey("RationTxt") + QLatin1Char(' ')
                          + (list ? ShortDateText(list->LastUpdated()) : QString()) + QStringLiteral("</h3><hr>"),
                      QStringLiteral("<table id=\"rasjon\" cellpadding=\"1\" cellspacing=\"1\" border=\"0\" "
                                     "style=\"width:450px;max-width:450px !important;border:solid 0px #cccccc;"
                                     "padding:10px; margin-bottom: 0px;\">")};
    for (const TRationLine &line : RationLines(horse)) {
        const bool grams = IsGivenInGrams(*line.Feed);
        // Both forms are made 15 characters wide and trimmed when written. A supplement of 0.25 kg
        // reads 250 g; other feeds have one decimal here, where the feed table of the ration plan
        // gives them two.
        const QString amount =
            grams ? FloatToFixedText(line.Info->Kilo() * 1000, 15, 0) : FloatToFixedText(line.Info->Kilo(), 15, 1);
        lines << QStringLiteral("<tr><td class=\"ra left\">") + line.Feed->FeedName.toHtmlEscaped()
                + QStringLiteral("</td><td class=\"rb right\">") + amount.trimmed()
                + QStringLiteral("</td><td class=\"rc left\">") + (grams ? QStringLiteral("g") : QStringLiteral("kg"))
                + QStringLiteral("</td></tr>");
    }
    lines << QStringLiteral("</table>");
    return lines;
}

QString conclusionLine(const THorse &horse)
{
    const TFeedList *list = horse.FeedList();
    // The ratios are computed by the feed list, so without one there is no conclusion, not even
    // the salt advice.
    if (!list)
        return QString();
    QString line;
    if (horse.GetFlag(QStringLiteral("Sodium")) == fcRed)
        line += TranslateKey("ProvideSaltTxt") + QStringLiteral(" - ");
    const QString calcium = QStringLiteral("Calcium");
    const QString phosphorus = QStringLiteral("Phosphorus");
    const double ratio = list->RationNutrientRatio(calcium, phosphorus);
    line += list->RationNutrientRatioText(calcium, phosphorus);
    // The asterisk marks a calcium to phosphorus ratio below 1 or above 3.99: 0.8 and 4.2 get it,
    // 1.0 and 3.99 do not. A ratio of 0 is deliberately left unmarked by the first comparison. The
    // other two ratios are never marked.
    if ((ratio > 0 && ratio < 1) || ratio > 3.99)
        line += QLatin1Char('*');
    line += QStringLiteral(" - ") + list->RationNutrientRatioText(QStringLiteral("Protein"), QStringLiteral("Energy"));
    line += QStringLiteral(" - ") + list->RationNutrientRatioText(QStringLiteral("Zinc"), QStringLiteral("Copper"));
    return line;
}

// This array fixes the rows the sheet can have and their order. The user's reporting choice can
// only remove entries; a nutrient reported elsewhere but not named here does not appear.
const char *const SheetNutrients[] = {"Energy", "Protein", "Calcium",  "Phosphorus", "Sodium",    "Magnesium", "Iron",
                                      "Copper", "Zinc",    "Selenium", "Vitamin_A",  "Vitamin_D", "Vitamin_E"};

QStringList nutrientTable(const THorse &horse)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const TUserNutrients &user = Nutrition().UserSettings.UserNutrients();
    QStringList lines{QStringLiteral("<h3>") + TranslateKey("ProvisionOfTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("NutrientsTxt")
                          + QStringLiteral("</h3><hr>"),
                      QStringLiteral("<table id=\"naering\" cellpadding=\"1\" cellspacing=\"1\" border=\"0\" "
                                     "style=\"max-width:1000px;width:100%;border:solid 0px #CCCCCC;padding:20px;\">"),
                      QStringLiteral("<tr><th class=\"na left\"> </th><th class=\"nb right\">") + TranslateKey("RequirementsTxt")
                          + QStringLiteral("</th><th class=\"nc right\">") + TranslateKey("IntakeTxt")
                          + QStringLiteral("</th><th class=\"nd right\">%</th></tr>")};
    // The selection is finished before the values are fetched, so that position index refers to
    // the same nutrient in the list and in values. Filtering inside the row loop instead would
    // shift the two against each other.
    QStringList nutrients;
    for (const char *name : SheetNutrients) {
        if (user.Reporting(QLatin1String(name)))
            nutrients << QLatin1String(name);
    }
    const TShownNutrientValues values(horse, nutrients);
    for (int index = 0; index < nutrients.size(); ++index) {
        const QString &nutrient = nutrients[index];
        const std::optional<double> requirement = values.At(index).Requirement;
        const double supply = values.At(index).Supply;
        QString percentage = QStringLiteral("&nbsp;");
        // This is the deviation from the requirement, unlike the percentage in the ration plan: a
        // supply of 30 against 40 gives -25 here and 75 there, and exact cover gives 0. A missing
        // or zero requirement keeps the blank cell, which also avoids dividing by zero; a zero
        // requirement is still printed in its own column.
        if (requirement && *requirement != 0.0)
            percentage = FloatToFixedText((supply - *requirement) * 100 / *requirement, 5, 0).trimmed();
        lines << QStringLiteral("<tr>")
              << QStringLiteral("<td class=\"na left\">") + organizer.GetName(nutrient) + QStringLiteral("  (")
                + organizer.GetUnit(nutrient) + QStringLiteral(")</td>")
              << QStringLiteral("<td class=\"nb right\">")
                + (requirement ? organizer.NutrientValueString(nutrient, *requirement) : TranslateKey("UnknownTxt"))
                + QStringLiteral("</td>")
              << QStringLiteral("<td class=\"nc right\">") + organizer.NutrientValueString(nutrient, supply)
                + QStringLiteral("</td>")
              << QStringLiteral("<td class=\"nd right\">") + percentage + QStringLiteral("</td>")
              << QStringLiteral("<td class=\"ne right\"> </td>") << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    return lines;
}
} // namespace

// The result is text, not bytes, while the page start declares UTF-8, so whoever stores or sends
// the page has to encode it that way.
QString RationSimpleAsHTML(const THorse &horse)
{
    QStringList lines = pageStart();
    // The sections follow the reading order: horse, feeds, conclusion, nutrients, header block.
    // WideTableStyle completes the opening tag of the conclusion table, so its row can follow
    // directly. Without a feed list that table remains, with an empty line in it.
    lines << headingTable(horse) << feedTable(horse)
          << QStringLiteral("<table id=\"konklusjon\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" ")
            + WideTableStyle + QStringLiteral("<tr><td colspan=\"3\" class=\"konklusjon\"><h6>") + conclusionLine(horse)
            + QStringLiteral("</h6></td></tr></table>")
          << QStringLiteral("</br>") << nutrientTable(horse) << QStringLiteral("<br><br>") << ReportHeaderHTML()
          << QStringLiteral("</body></html>");
    return lines.join(QLatin1Char('\n'));
}
