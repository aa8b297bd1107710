#pragma once

#include "foundation/prompter.h"
#include "foundation/significant_digits.h"

#include <memory>

class HttpClient;
class ShellServices;
class TLanguageOrganizer;

// The program-wide instances, created in boot order and torn down in reverse. The free functions of
// the model (TranslateText, the message dialogs, ...) read the current context; a test builds a fresh
// one on the stack and it becomes current until it is destroyed.
class AppContext
{
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // The innermost living context, or none.
    static AppContext *current();

    // Services of the layers above; not owned. Unset services fall back to safe defaults.
    Prompter *prompter = nullptr;
    HttpClient *http = nullptr;
    ShellServices *shell = nullptr;

    // Written by the user-preferences loader and the preferences window.
    TSignificantDigits SignificantDigits = sdDefaultDigits;

    // The user-interface texts of every country; TranslateText reads them. None until the boot
    // creates it: every text is then its key.
    std::unique_ptr<TLanguageOrganizer> LanguageOrganizer;

private:
    AppContext *m_previous = nullptr;
};

// The prompter of the current context, or one that writes to the log when there is none.
Prompter &UserPrompter();
