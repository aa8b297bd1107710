/*
 * Judges a ration's dry matter and shows the result as text and as a picture. A reading is turned
 * into amounts per 100 kg body weight, these give a status, and the status picks the status and
 * advice texts. The drawing takes the two amounts per 100 kg directly and knows nothing of
 * roughage. The limits 1.0 and 1.5 are shared by the status and the bar colours, so a change to
 * either moves both; the reference marks have their own numbers.
 */
#include "presentation/dry_matter_control.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

constexpr double ScaleEnd = 4.0;
constexpr double SmallRation = 1.0;
constexpr double GoodRation = 1.5;
constexpr int BarHeight = 20;

QString Key(const char *key, const char *punctuation)
{
    return TranslateText(QString::fromLatin1(key)) + QString::fromLatin1(punctuation);
}

} // namespace

// 10 kg of dry matter for a horse of 500 kg gives 2.0. No value is returned for a weight of zero
// or less, which keeps the division safe from zero and lets callers tell a missing weight from an
// empty ration.
std::optional<double> TDryMatterReading::IntakePer100() const
{
    if (BodyWeight <= 0.0)
        return std::nullopt;
    return TotalDM * 100.0 / BodyWeight;
}

std::optional<double> TDryMatterReading::MaximumPer100() const
{
    if (BodyWeight <= 0.0)
        return std::nullopt;
    return MaxDMIntake * 100.0 / BodyWeight;
}

TDryMatterStatus DryMatterStatusOf(const TDryMatterReading &reading)
{
    const std::optional<double> intake = reading.IntakePer100();
    const std::optional<double> maximum = reading.MaximumPer100();
    if (!intake || !maximum)
        return TDryMatterStatus::NoBodyWeight;
    const bool roughageOK = reading.RoughageDM >= reading.MinRoughageDM;
    // The maximum is tested before the lower limits, so a horse whose maximum lies below 1.5 can
    // still be over it. With 500 kg body weight and a maximum of 12.5 kg, a ration of 13 kg is
    // over: 9 kg of roughage gives TooMuchDryMatter, 12.5 kg gives TooMuchRoughage.
    if (*intake >= *maximum)
        return reading.RoughageDM < reading.MaxDMIntake ? TDryMatterStatus::TooMuchDryMatter
                                                        : TDryMatterStatus::TooMuchRoughage;
    // Below 1 the roughage is not looked at, since the whole ration is too small.
    if (*intake < SmallRation)
        return TDryMatterStatus::TooSmallRation;
    if (*intake < GoodRation)
        return roughageOK ? TDryMatterStatus::LowRoughageOK : TDryMatterStatus::LowWithTooLittleRoughage;
    return roughageOK ? TDryMatterStatus::Optimal : TDryMatterStatus::TooLittleRoughage;
}

// The two statuses with too little roughage read alike here; only their advice differs.
QString DryMatterStatusText(TDryMatterStatus status)
{
    switch (status) {
    case TDryMatterStatus::NoBodyWeight:
        return TranslateText("BWNotRegisteredTxt");
    case TDryMatterStatus::TooSmallRation:
        return Key("DMControl_TooSmallRationTxt", ".");
    case TDryMatterStatus::LowWithTooLittleRoughage:
    case TDryMatterStatus::TooLittleRoughage:
        return Key("DMControl_DMOKTxt", ". ") + Key("DMControl_TooLittleRoughageTxt", ".");
    case TDryMatterStatus::LowRoughageOK:
        return Key("DMControl_DM_RoughageOKTxt", ".");
    case TDryMatterStatus::Optimal:
        return Key("DMControl_InOptimalRangeTxt", ".");
    case TDryMatterStatus::TooMuchDryMatter:
        return Key("DMControl_TooMuchDMTxt", ". ") + Key("DMControl_RoughageOKTxt", ".");
    case TDryMatterStatus::TooMuchRoughage:
        return Key("DMControl_TooMuchRoughageTxt", ".");
    }
    // Reached only by a value outside the enum. Without a default label the compiler can warn when
    // a new status has no case.
    return {};
}

QString DryMatterAdviceText(TDryMatterStatus status)
{
    switch (status) {
    case TDryMatterStatus::NoBodyWeight:
        return {};
    case TDryMatterStatus::TooSmallRation:
        return Key("DMControl_GiveMoreFeedTxt", "!");
    case TDryMatterStatus::LowWithTooLittleRoughage:
        return Key("DMControl_GiveMoreRoughageTxt", "!");
    case TDryMatterStatus::LowRoughageOK:
    case TDryMatterStatus::Optimal:
        return Key("DMControl_AdjustNutrientsTxt", ".");
    case TDryMatterStatus::TooLittleRoughage:
        return Key("DMControl_GiveMoreRoughageTxt", ". ") + Key("DMControl_ReduceConcentrateTxt", ".");
    case TDryMatterStatus::TooMuchDryMatter:
        return Key("DMControl_ReduceConcentrateTxt", "! ") + Key("DMControl_AdjustNutrientsTxt", ".");
    case TDryMatterStatus::TooMuchRoughage:
        return Key("DMControl_GiveLessFeedTxt", ". ") + Key("DMControl_AdjustNutrientsTxt", ".");
    }
    return {};
}

QString DryMatterLabelText(const TDryMatterReading &reading)
{
    // Without a body weight the intake is shown as 0, and the status line tells why.
    const double intake = reading.IntakePer100().value_or(0.0);
    const TDryMatterStatus status = DryMatterStatusOf(reading);
    const QString first = TranslateText("IntakeTxt") + ": " + FloatToFixedText(intake, 4, 2).trimmed() + " kg/100 kg "
        + TranslateTextCountryCase("BodyWeightTxt") + " (" + FloatToFixedText(reading.TotalDM, 4, 2).trimmed() + " kg "
        + TranslateTextLowerFirst("TotalTxt") + ")";
    return first + "\r" + TranslateText("StatusTxt") + ": " + DryMatterStatusText(status) + "\r"
        + TranslateText("AdviceTxt") + ": " + DryMatterAdviceText(status);
}

// In a picture 400 pixels wide, 1.5 lies at x 150. Values above 4 are not held back: 4.5 gives
// 450, past the right edge.
int DryMatterScaleX(int width, double value)
{
    return int(std::lround(width / (ScaleEnd * 100.0) * value * 100.0));
}

// An intake of 3 with a maximum of 2.5 gives green from 0 to 2.5 and red from there to 3. The
// colours by band apply only when the maximum is not exceeded.
std::vector<TDryMatterBar> DryMatterBars(double intakePer100, double maximumPer100)
{
    if (intakePer100 > maximumPer100)
        return {{0.0, maximumPer100, Qt::green}, {maximumPer100, intakePer100, Qt::red}};
    QColor colour = Qt::green;
    if (intakePer100 < SmallRation)
        colour = Qt::red;
    else if (intakePer100 < GoodRation)
        colour = Qt::yellow;
    return {{0.0, intakePer100, colour}};
}

void DrawDryMatterControl(QImage &image, double intakePer100, double maximumPer100)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    const int width = image.width();
    const int lineHeight = QFontMetrics(painter.font()).height();
    for (const TDryMatterBar &bar : DryMatterBars(intakePer100, maximumPer100)) {
        // The width is the difference of two rounded edges, so the red part begins exactly where
        // the green part ends.
        const int left = DryMatterScaleX(width, bar.From);
        painter.fillRect(left, lineHeight, DryMatterScaleX(width, bar.To) - left, BarHeight, bar.Colour);
    }
    // The line runs the full height, and the label ends 2 pixels to its left, in the text line
    // kept free above the bar.
    const auto mark = [&](double value, const QColor &colour, int penWidth, const QString &label) {
        const int x = DryMatterScaleX(width, value);
        painter.setPen(QPen(colour, penWidth));
        painter.drawLine(x, 0, x, image.height());
        painter.drawText(x - QFontMetrics(painter.font()).horizontalAdvance(label) - 2, lineHeight - 3, label);
    };
    mark(1.0, Qt::red, 2, "1");
    mark(1.5, Qt::black, 1, "1.5");
    mark(2.0, Qt::black, 1, "2");
    // Labels stand left of their lines, so a maximum of 2.6 would have its label written across a
    // line at 2.5.
    if (maximumPer100 > 2.75)
        mark(2.5, Qt::black, 1, "2.5");
    // Drawn last, so that the maximum lies over any reference line it meets. A decimal comma
    // becomes a point to match the fixed labels.
    mark(maximumPer100, Qt::red, 2, FloatToFixedText(maximumPer100, 3, 1).replace(',', '.'));
}
