#pragma once

#include "foundation/shell_services.h"
#include "shell/user_account.h"

class THorseRequirement;

// The program-wide values the boot sets and every part of the program reads. The server choice
// lives in the web-service settings of the application context and the requirement set in use in
// the nutrition context; the accessors below read them there.
class TProgramState : public ShellServices
{
public:
    // The on-line test at start reached the web service; never changed afterwards.
    bool IsOnline = false;
    // The account country when the account has a user ID, else the country of the system's
    // language; 353 is read as 44.
    int StartCountry = 44;
    // The resource host announces a program version above this one, and that version's text.
    bool NewVersionAvailable = false;
    QString NewVersionText;
    // The name of the national guaranty feed list of StartCountry.
    QString GuarantyListName;
    // The user's account (user ID 0: none).
    TUserAccount Account;

    // The server of the endpoint requests: 0 production, 1 development, 2 cloud.
    static int ServerIndex();
    // The class of the preferred server root: 0 development, 1 production, 2 cloud, 3 other.
    static int ServerURLClass();
    // The preferred server root as the user preferences hold it.
    static QString ServerRootURL();
    // The requirement set whose factors every requirement uses, or none.
    static const THorseRequirement *ActiveRequirementSet();

    // What the model asks of the shell.
    bool isOnline() const override { return IsOnline; }
    int defaultCountry() const override { return StartCountry; }
    // The account country; the start country for a user without an account.
    int userHomeCountry() const override;
    int webServiceUserID() const override { return Account.UserID; }
    QString webServiceUserName() const override { return Account.UserName; }
    QString guarantyFeedListName() const override;
    // The autosave starts with the user's data; until then a pause only counts.
    void pauseAutosave() override { ++AutosavePauses; }
    void resumeAutosave() override { --AutosavePauses; }
    int AutosavePauses = 0;
};
