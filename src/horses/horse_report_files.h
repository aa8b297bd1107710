#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <optional>

class QImage;
class THorse;

// The report files of a horse: the pages and pictures the horse window saves, prints and mails,
// kept in the report folder of the horse's stable next to the stable's own reports.
//
// A report is known by its number (0 to 13), which fixes the type text and extension of its file:
// "<number in two digits><type text>_<horse>_<today as ddmmyyyy>_00<extension>",
// for example "03Requirements_Bella_10122026_00.htm". The horse's name takes part only as a legal
// file-name part (TStable::NameComponent), so no name leads a file out of the folder and no two
// horses share their files.

enum THorseReportNumber : int {
    hrDiary = 0,
    hrRation = 1,
    hrRationGraphics = 2,
    hrRequirements = 3,
    hrMealChart = 4,
    hrBodyWeight = 5,
    hrTreatments = 6,
    hrTreatment = 7,
    hrSimpleRation = 8,
    hrRationExtended = 9,
    hrRationShort = 10,
    hrRequirementsShort = 11,
    hrNutrientsPerMeal = 12,
    hrBodyWeightGraph = 13,
};
inline constexpr int HorseReportNumberCount = 14;

// The date every report file name carries, the horse's and the stable's alike: day, month and
// four-digit year as digits ("16122026"), whatever the language and the locale.
QString ReportFileDateText(TDateTime day = Today());
// The date texts a report file of the day may carry: ReportFileDateText, and the forms that were
// written before the date had a fixed form, the short date of the user's locale or of the C locale
// with "." and "/" removed ("16 Dec 2026"), so that reports already written are found.
QStringList ReportFileDateTexts(TDateTime day);
// The type text of the number in the active language, made a legal file-name part, with its fixed
// ending ("_Ext", "_Short", "_PerMeal", "Graph"); "Other" for a number outside 0 to 13.
QString HorseReportTypeText(int infoFileNo);
// ".rtf", ".htm" or ".png"; empty for a number outside 0 to 13.
QString HorseReportExtension(int infoFileNo);
// The translated name the horse window shows for reports 0 to 9 (1 and 9 alike); empty otherwise.
QString HorseReportTypeName(int horseReportNumber);

// The horse's name as it stands in its report file names.
QString HorseReportNamePart(const QString &horseName);
// The report folder of the horse's stable (made when missing); empty for a horse outside a stable.
QString HorseReportsFolder(const THorse &horse);
// The file name of the report of that number, dated today.
QString HorseInfoFileName(const THorse &horse, int infoFileNo);
// The report folder followed by the file name; empty for a horse outside a stable, whose reports
// have nowhere to go.
QString PathHorseInfoFileName(const THorse &horse, int infoFileNo);

// True when the file name is that of a report (00 to 13) of the horse of that name: the horse's
// name part stands between the type text and the date, exactly. The type text is the one of the
// active language, or one without "_" apart from its fixed ending, so that the reports of a horse
// named "X_001" are not those of a horse named "001" or "X", nor Ann's those of Anna.
bool IsHorseReportFileName(const QString &fileName, const QString &horseName);
// What the name of a file of the horse's reports tells: its number, the date text and what follows
// the date ("00" for the files the program names, or the description a user saved a report under).
struct THorseReportFileName
{
    int Number = -1;
    QString DateText;
    QString Suffix;
};
// The parts of the file name (extension included or not) of one of the horse's reports: a number
// 00 to 13, its type text, "_", the horse's name part, "_", a date text without "_", "_" and a
// suffix that is not empty. None for any other file, so that neither a stable's report nor that of
// a horse whose name merely contains this one's is taken.
std::optional<THorseReportFileName> ParseHorseReportFileName(const QString &fileName, const QString &horseName);
// The full paths of the horse's report files directly in the folder (any extension), sorted.
QStringList HorseReportFilesIn(const QString &folder, const QString &horseName);
// The same for the horse whose reports carry that name part.
QStringList HorseReportFilesWithNamePart(const QString &folder, const QString &namePart);

// The number of the horse's HTML report files (".htm") in its stable's report folder; 0 for a
// horse outside a stable or a folder that does not exist.
int GetHorseReportFileCount(const THorse &horse);
// Deletes the horse's report files of every extension from its stable's report folder; no other
// file is touched, nor anything outside the user reports folder. A file that cannot be deleted is
// named in the failure, and the other files are still deleted.
OperationResult DeleteReports(const THorse &horse);

// Writes the text as the report file of that number: UTF-8 with byte-order mark, replacing a file
// of the same name, through the program's safe save. A horse outside a stable writes nothing and
// fails. Every report file of a horse is written through here.
OperationResult WriteHorseReportFile(const THorse &horse, int infoFileNo, const QString &text);
// Writes the picture (the ration graphic 2, the body-weight graph 13) as that report file, in PNG.
OperationResult WriteHorseReportPicture(const THorse &horse, int infoFileNo, const QImage &picture);
// After the horse was renamed: gives its report files the new name part in place of the one of the
// old name. A file that cannot be renamed (another file has the new name) is named in the failure
// and keeps its name; the others are still renamed.
OperationResult RenameHorseReports(const THorse &horse, const QString &oldHorseName);
// Gives the horse report files of the folder that carry the name part oldPart the part newPart
// instead, as RenameHorseReports does; a file whose new name is taken keeps its name.
OperationResult RenameHorseReportNamePart(const QString &folder, const QString &oldPart, const QString &newPart);

// The writers of the report pages.
OperationResult LagForplanAsHTMLFil(const THorse &horse, bool nutrientErrorTextIncluded);         // 1
OperationResult LagForplanExtendedAsHTMLFil(const THorse &horse, bool nutrientErrorTextIncluded); // 9
OperationResult LagRationSimpleAsHtmlFil(const THorse &horse);                                    // 8
OperationResult RequirementsAsHTMLFile(const THorse &horse);                                      // 3
OperationResult MealChartAsHtmlFile(const THorse &horse);                                         // 4
// The body-weight page; when today's body-weight graph picture (13) exists, the page shows it.
OperationResult WeightDevelopmentGraphicAsHTMLFile(const THorse &horse); // 5
// The treatment list under the title "<horse>: <treatments>"; returns the file's full path (empty
// when nothing was written; result, when given, says why).
QString TreatmentListAsHTMLFile(const THorse &horse, OperationResult *result = nullptr); // 6
// The horse's diary as rich text, as the horse keeps it; returns the file's full path as above.
QString HorseDiaryAsRtfFile(const THorse &horse, OperationResult *result = nullptr); // 0
