#pragma once

#include "foundation/proxy_params.h"

#include <QString>

// The rules of the advanced settings page (the proxy settings of the run).

// What the four fields of the page hold, as typed.
struct ProxyFields
{
    QString server;
    QString port;
    QString userName;
    QString password;
};

ProxyFields ProxyFieldsOf(const TProxyParams &params);
// The settings' summary with the password masked.
QString MaskedProxySettings(const TProxyParams &params);
// True when the fields equal the default settings exactly (the port as its decimal text).
bool ProxyFieldsUnchanged(const ProxyFields &fields, const TProxyParams &defaults);

enum class ProxySaveOutcome {
    Stored,  // the fields are the user's settings now
    Dropped, // the user's settings and their file are gone
    Kept,    // the user kept the settings as they were
    BadPort, // the port is no whole number: nothing changed
};

// Saves the fields as the user's settings of the run (server and user name trimmed, the password
// as typed). Unchanged default fields while user settings exist ask whether to drop them; Yes drops
// them and deletes "UserProxySettings.xml" in the user's documents folder.
ProxySaveOutcome SaveProxyFields(const ProxyFields &fields);
