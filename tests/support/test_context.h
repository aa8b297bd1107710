#pragma once

#include "foundation/app_context.h"
#include "support/fake_shell_services.h"
#include "support/scripted_prompter.h"

// A fresh application context with a scripted prompter and a fake shell, current for the lifetime
// of the object. Declare it first in a test or fixture.
struct TestContext
{
    TestContext()
    {
        context.prompter = &prompter;
        context.shell = &shell;
    }

    ScriptedPrompter prompter;
    FakeShellServices shell;
    AppContext context;
};
