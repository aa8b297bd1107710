#pragma once

#include "presentation/ration_sheet_state.h"

#include <QRect>
#include <QString>
#include <optional>

// The rules of the horse window's print, copy, save, e-mail and help buttons that need no widget:
// which report a button writes and under which automatic name, the name of a report saved under
// the user's description, the page layout of the nutrient graphics print, the sizes of the copied
// pictures and the manual page of each help button.

// The command a button of the horse window runs: each kind of output is one command, bound to the
// buttons of every page, which tells the pages apart by the button.
enum class THorseOutputKind { Print, CopyPicture, CopyReport, Save, Email, Help };
std::optional<THorseOutputKind> HorseOutputKindOf(const QString &button);

// The report texts the buttons write.
enum class THorseOutputReport {
    Requirements,   // the requirements page
    RationSheet,    // the ration sheet of report 1
    RationExtended, // the extended ration sheet
    RationSimple,   // the simple ration sheet
    BodyWeight,     // the body-weight page
    TreatmentList,  // the treatment list
    Treatment,      // the treatment being edited
};

// A report and the number of the report file (automatic name) it goes under.
struct THorseReportOutput
{
    THorseOutputReport report;
    int reportNumber;
    bool operator==(const THorseReportOutput &) const = default;
};

// The report a save button writes under the user's description. The ration buttons follow the
// sheet the ration page shows; the treatment button the treatment page's view (0: the list, 1: the
// treatment being edited). None for any other button.
std::optional<THorseReportOutput> SavedReportOf(const QString &button, TRationSheet sheet, int treatmentShown);
// The report an e-mail button writes and attaches: the ration sheet (1) while the extended sheet
// shows, the simple sheet (8) while the simple sheet or a page of the extended one shows.
std::optional<THorseReportOutput> MailedReportOf(const QString &button, TRationSheet sheet, int treatmentShown);
// The report a copy button puts on the clipboard.
std::optional<THorseOutputReport> CopiedReportOf(const QString &button, TRationSheet sheet);

// The file name of a report saved under the user's description: the automatic name up to its last
// "_00", "_", the description as a legal file-name part (never a folder, never "..") and ".htm",
// at most the longest file name the file systems take.
QString DescribedReportFileName(const QString &automaticName, const QString &description);

// One page of the nutrient graphics print, in device pixels of a page W x H: the heading frame
// from (R(0.1 W), R(0.03 H)) to (R(0.9 W), R(0.065 H)), the heading's left x for a text of that
// width and its baseline y R(0.04 H), and the picture stretched over R(0.2 W) to R(0.8 W) from
// R(0.08 H) down to picture height / width x (widthFraction W) further. R rounds ties to even.
struct TGraphicsPrintPage
{
    QRect Frame;
    int HeadingX = 0;
    int HeadingY = 0;
    QRect Picture;
    int FontHeight = 0;
};
TGraphicsPrintPage GraphicsPrintPage(int pageWidth, int pageHeight, int headingWidth, QSize picture,
                                     double widthFraction);

// The copy of the nutrient-columns picture: as high as the rows of its nutrients, n x 1.2 x the
// text height rounded (ties to even), + 120 pixels; as wide as the widest nutrient name + 430.
QSize NutrientColumnsCopySize(int nutrientCount, int textHeight, int maxNameWidth);
// The pie chart's copy: half its width and half its height larger (halves rounded towards zero).
QSize PieChartCopySize(QSize chart);

// The manual page a help button opens, with its caption; none for another button.
struct THorseHelpPage
{
    QString Url;
    QString Caption;
};
std::optional<THorseHelpPage> HorseHelpPageOf(const QString &button);
// The public web site of the Universal Equine Life Number.
QString UELNWebSite();
