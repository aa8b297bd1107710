#pragma once

#include "foundation/shell_services.h"

// A shell whose on-line flag the test sets, and which counts the autosave pauses.
class FakeShellServices : public ShellServices
{
public:
    bool online = false;
    int pauseDepth = 0;
    int pauses = 0;

    bool isOnline() const override { return online; }
    void pauseAutosave() override
    {
        ++pauseDepth;
        ++pauses;
    }
    void resumeAutosave() override { --pauseDepth; }
};
