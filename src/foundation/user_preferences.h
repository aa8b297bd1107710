#pragma once

#include "foundation/operation_result.h"
#include "foundation/significant_digits.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

// The per-user preference record, saved as "UserPreferences.xml" in the user-data folder: the
// requirement set, the backup interval and last backup, the main window's size as a percentage of
// the screen, the chosen server root, the number display setting, the consultant's details for
// reports and a few switches. Every field that is written is read back.
class TUserPreferences
{
public:
    QString UserHorseRequirementSystemName;
    int UserBackupDayInterval = 0; // days
    TDateTime UserLastBackupDate = NoDate;
    int ForwardReportingDays = 0; // days
    int MainScreenWidthPct = 0;   // percent of the screen
    int MainScreenHeightPct = 0;  // percent of the screen
    // The main window's top-left corner (its frame's), in percent of the screen from the screen's
    // top-left corner.
    int MainScreenLeftPct = 0;
    int MainScreenTopPct = 0;
    // Where the user left the preferences window: its frame's top-left corner, in pixels from the
    // screen's top-left corner; -1 while it has not been shown (it opens centred on the main window).
    int PreferencesWindowLeft = -1;
    int PreferencesWindowTop = -1;
    // The size the user gave the preferences window (without the frame), in pixels; -1 while it has
    // not been resized (it opens at its own size).
    int PreferencesWindowWidth = -1;
    int PreferencesWindowHeight = -1;
    QString ServerRootURL;
    QString ConsultantName;
    QString ConsultantCompanyName;
    QString ConsultantLogoFileName;
    QString ConsultantMobile;
    QString ConsultantMail;
    QString CompanyInfo;
    bool ShowPercentageDeviationInRation = false;
    TSignificantDigits SignificantDigits = sdDefaultDigits;
    bool NutrientErrorsInPrint = false;
    QString ActiveSaveDirectory; // stored as the element ActiveSaveFolder
    TDateTime OpenSourceLastDownloadDate = NoDate;
    bool DisableFeedUpdateFromVarnok = false;
    bool LoadLogoInReportsFromServer = false;

    // Sets the defaults: "NRC-Safety", backups every 7 days and last made 7 days ago, reports 14
    // days ahead, 95 % of the screen, the server root ServiceBaseURL gives now, percentage
    // deviations shown, default digits. The other fields keep their values.
    void InitializeDefault();

    // The UserPreferences element: the start tag at indent, one line per field at indent + 2, the
    // end tag at indent. SignificantDigits is first taken from the program's current setting.
    QStringList AsXML(int indent);
    // The declaration and AsXML(2), UTF-8 with byte-order mark.
    OperationResult SaveToXMLFile(const QString &fileName);
    // Reads every field the file holds; missing, empty or unreadable elements leave their field
    // as it is. A number that is not a whole number within its field's range (OutsideRange) also
    // leaves its field, and the user is told of each with its element's name (TellFileProblems).
    // Digits also becomes the program's current setting. A missing file loads nothing. A
    // file that does not parse, or whose document element is not UserPreferences, is moved aside
    // with "_Error" appended and the user is told; the fields keep their values and the result is
    // a failure.
    OperationResult LoadFromXMLFile(const QString &fileName);

    // The JSON form: one object whose members carry the names and the value texts of the file's
    // elements. CreateFromJson reads it into a new record whose other fields are empty; a text
    // that is not a JSON object gives the empty record. Nothing in the program uses this form yet.
    QString AsJson();
    OperationResult SaveToJsonFile(const QString &fileName);
    // The file's text; empty when the file cannot be read.
    static QString LoadFromJsonFile(const QString &fileName);
    static TUserPreferences CreateFromJson(const QString &json);

private:
    // The element name and value text of every field, in the file's order.
    std::vector<std::pair<QString, QString>> fieldTexts() const;
    // Reads every field the UserPreferences element holds, as LoadFromXMLFile describes; each
    // number refused is added to the problems.
    void readFields(const pugi::xml_node &root, QStringList &problems);
};
