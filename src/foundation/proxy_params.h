#pragma once

#include "foundation/operation_result.h"

#include <QString>

// The settings of an HTTP proxy as the preferences window shows and keeps them, with their file
// "UserProxySettings.xml" (document element proxyparams). The program's web clients are made
// with the settings in force (AppContext::ProxyParamsInForce), handed to them by the network
// module's SetIdHttpParameters.
class TProxyParams
{
public:
    TProxyParams() = default;
    TProxyParams(const QString &password, int port, const QString &serverName, const QString &userName);
    // Loads the file (see LoadfromFile); a file that cannot be read leaves the settings empty.
    static TProxyParams CreateFromFile(const QString &fileName);

    QString ProxyServer; // the proxy's DNS name
    int ProxyPort = 0;
    QString ProxyUserName;
    QString ProxyPassWord; // kept in plain text, in memory and in the file

    bool operator==(const TProxyParams &) const = default;

    // The file's text: the declaration, "<proxyparams>", one element per setting at two blanks
    // (proxyserver, proxyport, proxyusername, proxypassword) and "</proxyparams>", each line
    // ended by CR LF.
    QString GetAsXml() const;
    // Writes GetAsXml as UTF-8.
    OperationResult SaveToFile(const QString &fileName) const;
    // Reads the four settings. A missing file, a file that does not parse, or a document element
    // other than "proxyparams" (letter case counts) is told to the user and changes nothing. A
    // missing element reads as an empty text; a port that is not a whole number is told to the
    // user and leaves the port as it was, while the texts are taken.
    OperationResult LoadfromFile(const QString &fileName);

    // The summary for the preferences window, one line per setting, each ended by CR LF.
    QString GetSettings() const;
};
