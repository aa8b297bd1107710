#pragma once

#include "foundation/shell_windows.h"

#include <QStringList>
#include <functional>

// Records what the windows under test asked of the shell's windows.
class FakeShellWindows : public ShellWindows
{
public:
    QStringList preferencesPages;

    void ShowPreferencesPage(const QString &pageName) override { preferencesPages << pageName; }

    // The contacts shown, and the names the modal contacts dialog was opened on; editContact plays
    // the user in that dialog (none: the user saves nothing).
    QStringList contactNames;
    QStringList contactsShown;
    QStringList contactsEdited;
    std::function<QString(const QString &)> editContact;

    void ShowContact(const QString &contactName) override { contactsShown << contactName; }
    QString EditContactModal(const QString &contactName) override
    {
        contactsEdited << contactName;
        return editContact ? editContact(contactName) : QString();
    }
    QStringList ContactNames() const override { return contactNames; }
};
