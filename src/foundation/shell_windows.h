#pragma once

#include <QString>
#include <QStringList>

class THorse;
class TStable;
struct TMailMessage;

// What a window asks of the windows the shell keeps once per run (the preferences window, the
// contacts dialog, the e-mail dialog, ...). The shell implements it at start and puts it into the
// application context (AppContext::windows); tests install a fake. Each call shows the window
// and returns without waiting, unless its comment says otherwise.
class ShellWindows
{
public:
    virtual ~ShellWindows() = default;

    // Shows the preferences window on the page of that object name ("tsTreatments",
    // "tsUserBreeds", "tsQuickFeedLists", ...), creating the window on first need; an empty name
    // shows the page the window left for an edit elsewhere, else the page it was on. On the quick
    // feed lists page the list of quickFeedListName is selected when there is one.
    virtual void ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName = QString()) = 0;
    // Shows the contacts dialog with the contact of that name selected, or as it stands when the
    // register holds no such contact.
    virtual void ShowContact(const QString &contactName) = 0;
    // Shows the contacts dialog modally on the contact of that name (a new contact with the name
    // filled in when there is none) and waits. The name of the contact the user saved last in it,
    // empty when the user saved none.
    virtual QString EditContactModal(const QString &contactName) = 0;
    // The names of the contacts register in its order, which the owner boxes offer.
    virtual QStringList ContactNames() const = 0;
    // An owner typed for a horse: a name (trimmed) that is not empty and that the register does not
    // hold, letter case aside, becomes a new contact of that name. True when one was added.
    virtual bool RegisterOwner(const QString &ownerName) = 0;

    // The e-mail dialog on the stable (Stablemail) or on the horse (Horsemail), with the file
    // attached when one is given.
    virtual void ShowStableMail(TStable *stable, const QString &attachment) = 0;
    virtual void ShowHorseMail(THorse *horse, const QString &attachment) = 0;
    // Hands one prepared message to the user's mail client; without a usable one the e-mail dialog
    // lists what to send. True when a mail client took the message.
    virtual bool SendMail(const TMailMessage &message) = 0;
    // The e-mail address of the contact of that name; empty when there is none.
    virtual QString ContactEmail(const QString &contactName) const = 0;
};

// The shell windows of the current context; none while the shell has not installed them (tests of
// the model, command-line tools), and callers then leave the command undone with a message.
ShellWindows *CurrentShellWindows();
