#pragma once

#include "foundation/shell_services.h"

// A shell whose program-wide values the test sets, and which counts the autosave pauses.
class FakeShellServices : public ShellServices
{
public:
    bool online = false;
    int defaultCountryCode = 44;
    int homeCountry = 44;
    int userID = 0;
    QString userName;
    int pauseDepth = 0;
    int pauses = 0;

    bool isOnline() const override { return online; }
    int defaultCountry() const override { return defaultCountryCode; }
    int userHomeCountry() const override { return homeCountry; }
    int webServiceUserID() const override { return userID; }
    QString webServiceUserName() const override { return userName; }
    void pauseAutosave() override
    {
        ++pauseDepth;
        ++pauses;
    }
    void resumeAutosave() override { --pauseDepth; }
};
