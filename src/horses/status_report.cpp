#include "horses/status_report.h"

#include "foundation/date_text.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "nutrition/feed_list.h"

namespace {
using enum TAnimalCategory;

const QString Br = QStringLiteral("<br>");

QString categoryName(const THorse &horse)
{
    return AnimalCategoryDisplayName(horse.Data.AnimalCategory);
}

// "<category>  <month>. MonthTxt": the category's name with a blank, then the month.
QString categoryMonth(const THorse &horse, int month)
{
    return QStringLiteral("%1 %2. %3")
        .arg(categoryName(horse).toHtmlEscaped() + u' ', QString::number(month), TranslateKey("MonthTxt"));
}

QString activeEnergyText()
{
    return TranslateKey("ActiveHorseTxt") + QStringLiteral(", ") + TranslateKeyLowerFirst("IncreasedEnergyRequirement10pctTxt");
}

QString youngFurtherInfo(const THorse &horse)
{
    const TAnimalData &data = horse.Data;
    QString text = TranslateKey("BirthDateTxt") + u' ' + ShortDateText(data.BirthDate) + Br
        + YoungWorkIntensityDisplayName(data.YoungHorseWorkIntensity).toHtmlEscaped() + Br + TranslateKey("GainTxt")
        + FormatFloatPadded(horse.DailyGain(Today()), 7, 2) + QStringLiteral(" kg") + TranslateKey("PerDayTxt") + Br
        + TranslateKey("AdultWeightExpectedTxt") + FormatFloatPadded(data.ExpectedAdultWeight, 5, 0)
        + QStringLiteral(" kg");
    if (data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast)
        text += Br + TranslateKey("RapidRaisingRegimeTxt");
    if (data.YoungHorseWorkIntensity == TYoungHorseWorkIntensity::wiYoungZeroTraining && horse.IsActiveHorse())
        text += Br + TranslateKey("IncreasedEnergyRequirement10pctTxt");
    return text;
}

QString pregnantFurtherInfo(const THorse &horse)
{
    QString text = categoryMonth(horse, horse.PregnancyMonth());
    if (horse.Data.UserDefWorkFactor > 0)
        text += horse.IsActiveHorse() ? Br + activeEnergyText()
                                      : QStringLiteral(" - ") + AdultTrainingInfo(horse).toHtmlEscaped();
    return text;
}

QString lactatingFurtherInfo(const THorse &horse)
{
    QString text = categoryMonth(horse, horse.LactationMonth()) + u'.';
    if (horse.Data.MatingDate > horse.Data.PartusDate + 8)
        text += QStringLiteral(" - ") + QString::number(horse.PregnancyMonth()) + u' ' + TranslateKeyLowerFirst("PregnancyMonthTxt");
    return text;
}

QString categoryFurtherInfo(const THorse &horse)
{
    switch (horse.Data.AnimalCategory) {
    case acYoung:
        return youngFurtherInfo(horse);
    case acTraining:
        return AdultTrainingInfo(horse).toHtmlEscaped();
    case acPregnant:
        return pregnantFurtherInfo(horse);
    case acLactating:
        return lactatingFurtherInfo(horse);
    case acMaintenance:
    case acBreedingMale:
        break;
    }
    return QStringLiteral("-");
}

QString percentText(double factor)
{
    return FormatFloatPadded(factor * 100, 4, 0) + u'%';
}

// The remark on the ration's roughage dry matter; empty when the ration has none.
QString roughageRemark(const THorse &horse)
{
    const TFeedList *feedList = horse.FeedList();
    const double roughageDM = feedList ? feedList->TotalKiloDMFromFeedClass(RoughageFeeds) : 0;
    if (roughageDM <= 0)
        return QString();
    QString remark = TranslateKey("RoughageAmountsOKTxt");
    if (roughageDM < horse.MinRoughageDMIntake())
        remark = TranslateKey("RoughageInsufficientTxt");
    if (roughageDM > horse.MaxDMIntake())
        remark = TranslateKey("RoughageTooHighTxt");
    return remark;
}

QString furtherInfo(const THorse &horse, bool TaMedGrovformelding)
{
    QString text = categoryFurtherInfo(horse);
    if (text == QLatin1String("-"))
        text.clear();
    if (horse.IsActiveHorse()) {
        if (horse.Data.AnimalCategory == acMaintenance)
            text += activeEnergyText();
        else if (horse.Data.AnimalCategory == acLactating || horse.Data.AnimalCategory == acBreedingMale)
            text += Br + activeEnergyText();
    }
    if (horse.IsOnPasture())
        text += QStringLiteral(" - ") + GrazingInfo(horse);
    const double factor = horse.Data.UserDefMaintenanceEnergyFactor;
    if (factor < 0)
        text += Br + TranslateKey("HorseSlimmingTxt") + u' ' + percentText(-factor);
    else if (factor > 0)
        text += Br + TranslateKey("HorseFatteningTxt") + u' ' + percentText(factor);
    if (TaMedGrovformelding) {
        const QString remark = roughageRemark(horse);
        if (!remark.isEmpty())
            text += text.isEmpty() ? remark : Br + remark;
    }
    return text;
}

QString lastWeightDate(const THorse &horse)
{
    const TWeight *last = horse.BodyWeights.GetLast();
    return last ? ShortDateText(last->Date) : QString();
}
} // namespace

void StatusInfo(const THorse &horse, QStringList &lines)
{
    const TAnimalData &data = horse.Data;
    lines << categoryName(horse);
    switch (data.AnimalCategory) {
    case acYoung:
        lines << TranslateKey("BornTxt") + u' ' + ReportDDMMYYYYText(data.BirthDate) + QStringLiteral(", ")
                + TranslateKey("GainTxt") + u' ' + FloatToFixedText(horse.DailyGain(Today()), 4, 2) + u' '
                + TranslateKey("KgPerDayTxt");
        lines << TranslateKey("AdultWeightExpectedTxt") + u' ' + FloatToFixedText(data.ExpectedAdultWeight, 4, 0)
                + QStringLiteral("kg");
        break;
    case acTraining:
        lines << AdultTrainingInfo(horse);
        break;
    case acPregnant:
        lines << QString::number(horse.PregnancyMonth()) + u' ' + TranslateKey("MonthTxt") + u' '
                + AdultTrainingInfo(horse);
        break;
    case acLactating:
        lines << QString::number(horse.LactationMonth()) + QStringLiteral(". ") + TranslateKey("MonthTxt");
        break;
    case acMaintenance:
    case acBreedingMale:
        break;
    }
}

QString StatusInfoAsHTML(const THorse &horse, bool TaMedGrovformelding)
{
    QStringList lines;
    lines << HTMLFrameTableStart() + HTMLHeaderRowStart();
    lines << QStringLiteral("<th width=\"30%\" align=\"left\">") + TranslateKey("HorseTypeTxt")
            + QStringLiteral("</th>");
    lines << QStringLiteral("<th width=\"70%\" align=\"left\">") + categoryName(horse).toHtmlEscaped()
            + QStringLiteral(" - ") + BloodTypeDisplayName(horse.Breed.BloodType).toHtmlEscaped()
            + QStringLiteral("</th>") + HTMLRowEnd();
    lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + TranslateKey("BodyWeightTxt") + u' '
            + lastWeightDate(horse) + QStringLiteral("</td>") + QStringLiteral("<td>")
            + FormatFloatPadded(horse.GetLastBW(), 5, 0) + QStringLiteral(" kg</td></tr>");
    lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\" valign=\"top\"><td>") + TranslateKey("FurtherInfoTxt")
            + QStringLiteral("</td>") + QStringLiteral("<td>") + furtherInfo(horse, TaMedGrovformelding)
            + QStringLiteral("</td></tr>");
    lines << HTMLFrameTableEnd();
    return lines.join(QStringLiteral("\r\n"));
}
