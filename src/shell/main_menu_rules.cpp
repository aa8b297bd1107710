/*
 * Turns command names, counts and answers into addresses, messages and decisions for the main
 * window's menu commands. The functions keep no state between calls apart from a constant table of
 * pages; addresses and folders are asked of the preferences each time.
 */
#include "shell/main_menu_rules.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QFileInfo>
#include <map>

bool IsUserHelpAccessCode(const QString &answer)
{
    return answer.toUpper() == QLatin1String(UserHelpAccessCode);
}

QString OverviewMessage(const TOverviewCounts &counts)
{
    // Counts of 2, 14 and 0 give three lines starting with those numbers; the last has no line
    // break after it.
    return QString::number(counts.Stables) + u' ' + TranslateKey("StablesTxt") + QStringLiteral("\r\n")
        + QString::number(counts.Horses) + u' ' + TranslateKey("HorsesTxt") + QStringLiteral("\r\n")
        + QString::number(counts.UserFeeds) + u' ' + TranslateKey("UserDefinedFeedsTxt");
}

QString InformationPageAddress(const QString &commandName)
{
    using Address = QString (*)();
    // The table holds functions, not addresses, so a change in the preferences shows at the next
    // call although the table is built once.
    static const std::map<QString, Address> pages = {
        {QStringLiteral("miAbout"), &TPreferences::AboutFilePath},
        {QStringLiteral("miProgramVersionFeatures"), &TPreferences::ProgramVersionFeatures},
        {QStringLiteral("miNorms"), &TPreferences::NormsFilePath},
        {QStringLiteral("miStart"), &TPreferences::TiskelManualPath},
        {QStringLiteral("miDigestion"), &TPreferences::DigestionFilePath},
        {QStringLiteral("lblVandrelVersionInfo"), &TPreferences::LatestVersionInfoURL},
        {QStringLiteral("lblCurrentInfopage"), &TPreferences::TopicOfTheMonthURL},
        {QStringLiteral("lblNews"), &TPreferences::NewsURL},
        {QStringLiteral("btnStartHelp"), &TPreferences::FirstStartHelpURL},
    };
    // This page and the next are a base address plus a suffix, so they cannot stand in the table.
    if (commandName == QLatin1String("miDemos"))
        return TPreferences::TiskelManualPath() + QStringLiteral("/3demos");
    if (commandName == QLatin1String("miOpenSourceInfo"))
        return TPreferences::NationalWebPage() + QStringLiteral("3manual/feed-lists/opensource-feeds");
    const auto found = pages.find(commandName);
    return found == pages.end() ? QString() : found->second();
}

QString TranslationReloadFile()
{
    // File names are appended without a separator, so the folder has to end with one.
    const QString folder = TPreferences::TempFolder();
    const QString testFile = folder + QStringLiteral("TESTTranslationOrganizer.xml");
    return QFileInfo::exists(testFile) ? testFile : folder + QStringLiteral("TranslationOrganizer.xml");
}

QString TranslationFileMissingMessage(const QString &fileName)
{
    return TranslateKey("TranslationFileNotFoundForReloadTxt").arg(fileName);
}
