/*
 * Turns the report files in a folder into grouped entries for display. ListHorseReports parses
 * each file name once to choose its group, then HorseReportDisplayText parses it again to make the
 * label, so both rest on the same parser. No state is kept between calls; each call reads the
 * folder anew.
 */
#include "presentation/horse_report_listing.h"

#include "horses/horse_report_files.h"

#include <QDir>
#include <algorithm>

namespace {

// Keeps the digits in their order and adds no padding: "2024-03-05" gives "20240305", while
// "5/3/2024" gives "532024".
QString ReportListingDigits(const QString &text)
{
    QString digits;
    for (const QChar letter : text)
        if (letter.isDigit())
            digits += letter;
    return digits;
}

} // namespace

QString HorseReportDisplayText(const QString &fileName, const QString &horseName)
{
    const std::optional<THorseReportFileName> parts = ParseHorseReportFileName(fileName, horseName);
    if (!parts)
        return QString();
    // A date written with a month name keeps its letters; one of numbers shows its digits alone.
    const bool named =
        std::any_of(parts->DateText.begin(), parts->DateText.end(), [](QChar c) { return c.isLetter(); });
    const QString date = named ? parts->DateText : ReportListingDigits(parts->DateText);
    return parts->Suffix == QLatin1String("00") ? date : date + QLatin1Char('_') + parts->Suffix;
}

std::vector<THorseReportListGroup> ListHorseReports(const QString &folder, const QString &horseName)
{
    std::vector<THorseReportListGroup> groups;
    const QDir dir(folder);
    // An empty path makes QDir stand for the current directory, which exists, so without the first
    // test the working directory would be listed.
    if (folder.isEmpty() || !dir.exists())
        return groups;
    for (const QString &name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        const std::optional<THorseReportFileName> parts = ParseHorseReportFileName(name, horseName);
        if (!parts || parts->Number == hrRation)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const THorseReportListGroup &g) { return g.Number == parts->Number; });
        if (group == groups.end()) {
            // Reports 10 to 13 have no name of their own in the window: their file's type text.
            QString typeName = HorseReportTypeName(parts->Number);
            if (typeName.isEmpty())
                typeName = HorseReportTypeText(parts->Number);
            groups.push_back({parts->Number, typeName, {}});
            // push_back may move the vector's storage, so the iterator from the search is replaced
            // before it is used below.
            group = std::prev(groups.end());
        }
        group->Files.push_back({HorseReportDisplayText(name, horseName), dir.filePath(name)});
    }
    return groups;
}
