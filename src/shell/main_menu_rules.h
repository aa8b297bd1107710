#pragma once

#include <QString>
#include <QStringList>

// The rules behind the main window's menu commands that need no window: the access code of the
// user-help menu, the overview message, the information pages and the translation file that is
// reloaded. Each is a plain function, so the commands stay thin.

// The code that shows the user-help menu. The answer is compared upper-cased, so any letter case
// is accepted; anything else (the default text too) is not.
inline constexpr char UserHelpAccessCode[] = "QUORTEMA";
bool IsUserHelpAccessCode(const QString &answer);

// What the overview command counts.
struct TOverviewCounts
{
    int Stables = 0;
    int Horses = 0;
    int UserFeeds = 0;
};
// One line per count: "<n> <Stables>", "<n> <Horses>", "<n> <User-defined feeds>", separated by CR LF.
QString OverviewMessage(const TOverviewCounts &counts);

// The web address of a help or information command (miStart, miNorms, miDigestion, miDemos,
// miProgramVersionFeatures, miAbout, miOpenSourceInfo, btnStartHelp, and the start panel's labels
// lblVandrelVersionInfo, lblCurrentInfopage and lblNews); empty for any other name. The page opens
// in the user's browser, which shows its own caption.
QString InformationPageAddress(const QString &commandName);

// The translation file to reload from the temporary folder: "TESTTranslationOrganizer.xml" when it
// exists, else "TranslationOrganizer.xml" (which may not exist).
QString TranslationReloadFile();
// The message for a reload file that is missing.
QString TranslationFileMissingMessage(const QString &fileName);
