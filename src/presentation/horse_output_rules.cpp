/*
 * Turns the name of a horse-window button into the output it stands for, and works out file names,
 * page layouts and picture sizes for that output. HorseOutputKindOf gives the kind of command; the
 * same button name, with the sheet or treatment view on show, then selects the report to save,
 * mail or copy, or the help page to open. An empty optional means that the lookup has no entry for
 * the button. Nothing is remembered between calls: the state of the page comes in as arguments,
 * while the manual path and captions are fetched when a help page is asked for.
 */
#include "presentation/horse_output_rules.h"

#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/round_half_even.h"
#include "foundation/translate_text.h"
#include "horses/horse_report_files.h"

namespace {
// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The cast to int checks no
// range: the rounded value has to fit.
int OutputRound(double value)
{
    return int(RoundHalfEven(value));
}

// Only the simple sheet selects the simple report; any other sheet state saves the extended one.
// MailedReportOf and CopiedReportOf test for the extended sheet instead, so a third state saves
// extended but mails and copies simple.
std::optional<THorseReportOutput> RationSaveOf(TRationSheet sheet)
{
    if (sheet == TRationSheet::Simple)
        return THorseReportOutput{THorseOutputReport::RationSimple, hrSimpleRation};
    return THorseReportOutput{THorseOutputReport::RationExtended, hrRationExtended};
}

// Only 1 selects the treatment being edited; 0 and any other number give the list. Saving and
// mailing share this choice.
std::optional<THorseReportOutput> TreatmentOutputOf(int treatmentShown)
{
    if (treatmentShown == 1)
        return THorseReportOutput{THorseOutputReport::Treatment, hrTreatment};
    return THorseReportOutput{THorseOutputReport::TreatmentList, hrTreatments};
}
struct HorseOutputButton
{
    // A pointer to a string literal keeps the table constexpr, and the literal lives as long as
    // the program, so nothing has to own it.
    const char *button;
    THorseOutputKind kind;
};
// A button without a row here has no output kind, even if a lookup below knows its name. A row
// does not promise a report either: miEmailHorse and btnEmailRationGraphics are of kind Email, yet
// MailedReportOf returns none for them.
constexpr HorseOutputButton HorseOutputButtons[] = {
    {"btnPrintBodyWeights", THorseOutputKind::Print},
    {"btnPrint_Requirement", THorseOutputKind::Print},
    {"btnPrint_Ration", THorseOutputKind::Print},
    {"btnPrint_Treatment", THorseOutputKind::Print},
    {"btnPrintRationgraphics", THorseOutputKind::Print},
    {"btnPrintFeedNutrientContribution", THorseOutputKind::Print},
    {"btnPrintMealchart", THorseOutputKind::Print},
    {"btnCopyToClipBoardBWGraph", THorseOutputKind::CopyPicture},
    {"btnClipCopyRationgraphics", THorseOutputKind::CopyPicture},
    {"btnClipCopyFeedNutrientContribution", THorseOutputKind::CopyPicture},
    {"btnCopyToClipboard_FeedCompChart", THorseOutputKind::CopyReport},
    {"btnCopyToClipboard_Requirement", THorseOutputKind::CopyReport},
    {"btnCopyToClipboard_Ration", THorseOutputKind::CopyReport},
    {"btnSave_Requirement", THorseOutputKind::Save},
    {"btnSave_Ration", THorseOutputKind::Save},
    {"btnSaveAsAdditionalRation", THorseOutputKind::Save},
    {"btnStore_Treatment", THorseOutputKind::Save},
    {"btnEmail_Requirement", THorseOutputKind::Email},
    {"btnEmail_Ration", THorseOutputKind::Email},
    {"btnEmailBodyWeight", THorseOutputKind::Email},
    {"btnEmailRationGraphics", THorseOutputKind::Email},
    {"btnEmailFeedNutrientContribution", THorseOutputKind::Email},
    {"btnEmail_Treatment", THorseOutputKind::Email},
    {"miEmailHorse", THorseOutputKind::Email},
    {"btnWeightHelpTiskel", THorseOutputKind::Help},
    {"btnInfoUELN", THorseOutputKind::Help},
    {"btnTrainingHelp", THorseOutputKind::Help},
    {"btnRationHelp", THorseOutputKind::Help},
    {"btnWeightGainHelp", THorseOutputKind::Help},
    {"btnHelpGrazing", THorseOutputKind::Help},
    {"btnHelpFeedSelection", THorseOutputKind::Help},
};
} // namespace

std::optional<THorseOutputKind> HorseOutputKindOf(const QString &button)
{
    // Names must match exactly, letter case included. No name occurs twice in the table, so the
    // order of its rows has no effect.
    for (const HorseOutputButton &entry : HorseOutputButtons)
        if (button == QLatin1String(entry.button))
            return entry.kind;
    return std::nullopt;
}

std::optional<THorseReportOutput> SavedReportOf(const QString &button, TRationSheet sheet, int treatmentShown)
{
    if (button == QLatin1String("btnSave_Requirement"))
        return THorseReportOutput{THorseOutputReport::Requirements, hrRequirements};
    if (button == QLatin1String("btnSave_Ration"))
        return RationSaveOf(sheet);
    // Unlike btnSave_Ration, this button takes the extended report whatever sheet shows.
    if (button == QLatin1String("btnSaveAsAdditionalRation"))
        return THorseReportOutput{THorseOutputReport::RationExtended, hrRationExtended};
    if (button == QLatin1String("btnStore_Treatment"))
        return TreatmentOutputOf(treatmentShown);
    return std::nullopt;
}

std::optional<THorseReportOutput> MailedReportOf(const QString &button, TRationSheet sheet, int treatmentShown)
{
    if (button == QLatin1String("btnEmail_Requirement"))
        return THorseReportOutput{THorseOutputReport::Requirements, hrRequirements};
    if (button == QLatin1String("btnEmail_Ration")) {
        // The extended sheet is mailed as RationSheet under hrRation, not as the RationExtended
        // report that saving and copying use.
        if (sheet == TRationSheet::Extended)
            return THorseReportOutput{THorseOutputReport::RationSheet, hrRation};
        return THorseReportOutput{THorseOutputReport::RationSimple, hrSimpleRation};
    }
    if (button == QLatin1String("btnEmailBodyWeight"))
        return THorseReportOutput{THorseOutputReport::BodyWeight, hrBodyWeight};
    if (button == QLatin1String("btnEmail_Treatment"))
        return TreatmentOutputOf(treatmentShown);
    return std::nullopt;
}

std::optional<THorseOutputReport> CopiedReportOf(const QString &button, TRationSheet sheet)
{
    if (button == QLatin1String("btnCopyToClipboard_Requirement"))
        return THorseOutputReport::Requirements;
    if (button == QLatin1String("btnCopyToClipboard_Ration"))
        return sheet == TRationSheet::Extended ? THorseOutputReport::RationExtended : THorseOutputReport::RationSimple;
    return std::nullopt;
}

QString DescribedReportFileName(const QString &automaticName, const QString &description)
{
    // The cut drops the number together with the extension behind it: "X_001.htm" with the
    // description "winter" becomes "X_winter.htm". Without "_00" the whole automatic name stays in
    // the stem.
    const qsizetype cut = automaticName.lastIndexOf(QLatin1String("_00"));
    const QString stem = (cut < 0 ? automaticName : automaticName.left(cut)) + u'_';
    const QString extension = QStringLiteral(".htm");
    if (description.trimmed().isEmpty())
        return stem + extension;
    // The limit counts bytes, so the stem is measured in UTF-8, where an accented letter takes
    // more than one; the extension is plain ASCII and its length is already its byte count. A stem
    // that uses up the room still leaves a limit of 1, never zero or less.
    const qsizetype room = MaxFileNameBytes - stem.toUtf8().size() - extension.size();
    return stem + LegalFileNamePart(description, std::max<qsizetype>(room, 1)) + extension;
}

// On a page of 1000 x 2000 with a heading 300 wide, a picture of 400 x 200 and a widthFraction of
// 0.6, the font height is 40, the frame runs from (100, 60) to (900, 130), the heading starts at
// (350, 80) and the picture runs from (200, 160) to (800, 460).
TGraphicsPrintPage GraphicsPrintPage(int pageWidth, int pageHeight, int headingWidth, QSize picture,
                                     double widthFraction)
{
    const double W = pageWidth;
    const double H = pageHeight;
    TGraphicsPrintPage page;
    page.FontHeight = OutputRound(0.02 * H);
    page.Frame = QRect(QPoint(OutputRound(0.1 * W), OutputRound(0.03 * H)),
                       QPoint(OutputRound(0.9 * W), OutputRound(0.065 * H)));
    // Centres the heading in the frame: half of the space left over, plus the left margin. A
    // heading wider than the frame makes the first term negative and starts left of it.
    page.HeadingX = (OutputRound(0.8 * W) - headingWidth) / 2 + OutputRound(0.1 * W);
    page.HeadingY = OutputRound(0.04 * H);
    const int top = OutputRound(0.08 * H);
    // The cast avoids an integer division, which would turn 200 / 400 into 0. A picture without
    // width gets ratio 0 instead of a division by zero, and its bottom then equals its top.
    const double ratio = picture.width() > 0 ? double(picture.height()) / picture.width() : 0.0;
    // The width is fixed at 0.6 of the page while the height follows widthFraction, so the picture
    // keeps its proportions only when that fraction is about 0.6.
    page.Picture = QRect(QPoint(OutputRound(0.2 * W), top),
                         QPoint(OutputRound(0.8 * W), OutputRound(ratio * widthFraction * W + top)));
    return page;
}

// Ten nutrients at text height 15 with a widest name of 80 give 510 x 300: 80 + 430 wide, 180 +
// 120 high.
QSize NutrientColumnsCopySize(int nutrientCount, int textHeight, int maxNameWidth)
{
    return QSize(maxNameWidth + 430, OutputRound(nutrientCount * 1.2 * textHeight) + 120);
}

// Integer halves drop the remainder: 301 x 200 becomes 451 x 300.
QSize PieChartCopySize(QSize chart)
{
    return QSize(chart.width() + chart.width() / 2, chart.height() + chart.height() / 2);
}

QString UELNWebSite()
{
    return QStringLiteral("https://www.ueln.net/");
}

std::optional<THorseHelpPage> HorseHelpPageOf(const QString &button)
{
    const QString manual = TPreferences::TiskelManualPath();
    if (button == QLatin1String("btnWeightHelpTiskel"))
        return THorseHelpPage{manual + QStringLiteral("/3horses/3weight-calculator"),
                              TranslateText("Help_BodyWeightTxt")};
    // The one help page that does not lie under the manual path.
    if (button == QLatin1String("btnInfoUELN"))
        return THorseHelpPage{UELNWebSite(), TranslateText("UELNTxt")};
    if (button == QLatin1String("btnTrainingHelp"))
        return THorseHelpPage{manual + QStringLiteral("/3horses/3training"), TranslateText("TrainingTxt")};
    if (button == QLatin1String("btnRationHelp"))
        return THorseHelpPage{manual + QStringLiteral("/3rations/3rationsheet"), TranslateText("RationTxt")};
    if (button == QLatin1String("btnWeightGainHelp"))
        return THorseHelpPage{manual + QStringLiteral("/3horses/3breedingintensity"),
                              TranslateText("RaisingIntensityTxt")};
    if (button == QLatin1String("btnHelpGrazing"))
        return THorseHelpPage{manual + QStringLiteral("/3rations/3grazing"), TranslateText("GrazingTxt")};
    // The caption is built from two texts, the second with a small first letter so that it reads
    // on as one phrase.
    if (button == QLatin1String("btnHelpFeedSelection"))
        return THorseHelpPage{manual + QStringLiteral("/3rations"),
                              TranslateText("FeedTxt") + u' '
                                  + TranslateTextLowerFirst(QStringLiteral("SelectionTxt"))};
    return std::nullopt;
}
