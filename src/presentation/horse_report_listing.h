#pragma once

#include <QString>
#include <vector>

// The reports page of the horse window: the HTML reports written for a horse, by report type.

struct THorseReportListFile
{
    QString Text; // the date digits, then "_" and the suffix when it is not "00"
    QString Path; // the file's full path
};

struct THorseReportListGroup
{
    int Number = -1;
    QString TypeName; // the translated name of the report type
    std::vector<THorseReportListFile> Files;
};

// The text a report file shows: the digits of its date (whatever separator the locale's short
// date has; a date with a month name as it stands), followed by "_" and the suffix when that is not "00" ("_01", or the description the
// user saved the report under). Empty for a file that is none of the horse's reports.
QString HorseReportDisplayText(const QString &fileName, const QString &horseName);

// The horse's ".htm" reports in the folder, sorted by file name and grouped by report number in the
// order the groups first appear; the ration report (1), which the ration page shows on its own, is
// left out, and so is every file that is not one of this horse's reports 0 to 13 (a stable's
// report, another horse's). A folder that does not exist gives no group.
std::vector<THorseReportListGroup> ListHorseReports(const QString &folder, const QString &horseName);
