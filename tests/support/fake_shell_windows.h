#pragma once

#include "foundation/shell_windows.h"

#include <QStringList>

// Records what the windows under test asked of the shell's windows.
class FakeShellWindows : public ShellWindows
{
public:
    QStringList preferencesPages;
    QStringList contacts;

    void ShowPreferencesPage(const QString &pageName) override { preferencesPages << pageName; }
    void ShowContact(const QString &name) override { contacts << name; }
};
