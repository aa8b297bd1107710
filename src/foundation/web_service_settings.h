#pragma once

#include <QString>
#include <array>

// The addresses of the web service and its token material, and the server the user chose.
//
// The host names and the token keys are deployment values: they have to agree with the web
// service the program is deployed against. The defaults below address a development service;
// a deployment replaces them with LoadWebServiceSettings. Tests install their own values.
struct WebServiceSettings
{
    // Server roots, each an address ending in "/".
    QString ProductionServerURL = QStringLiteral("https://service.vandrel.example/");
    QString DevelopmentServerURL = QStringLiteral("https://dev.vandrel.example/");
    QString CloudServerURL = QStringLiteral("https://cloud.vandrel.example/");
    // The cloud address the endpoint requests use; a host of its own, not CloudServerURL.
    QString CloudServiceURL = QStringLiteral("https://cloudservice.vandrel.example/");
    // The host of the reference files, pictures and guides, and the maker's web site.
    QString ResourceHostURL = QStringLiteral("https://resources.vandrel.example/");
    QString WebSiteURL = QStringLiteral("https://www.vandrel.example/");
    // The host the program's installer is downloaded from.
    QString DownloadHostURL = QStringLiteral("https://download.vandrel.example/");

    // The four key strings of the user tokens (40 characters each) and the two scrambling tables
    // (40 characters each): one for the service tokens, one for the web-horse tokens.
    std::array<QString, 4> TokenKeys = {
        QStringLiteral("PtY}gj+mU=h%Bel31iEl-2h:pC__=h;=YgCf.rL1"),
        QStringLiteral("s,p;N.xn=;{yVm-i:h^A#+2O7=6UMFxFk;M*#R5K"),
        QStringLiteral("[jp(1vRt!1fj.;ORS@#=6ilI8ihN|;5KXSc7Tv]o"),
        QStringLiteral("#hBKqFYY#kv5Z-Jr3-J1TWDtkwtD~Db!?xHKas1+"),
    };
    QString ScrambleTable = QStringLiteral("V]:Oq(^}g6.YYZYn9{ZhyiA4uoR@gna:t+mU]djA");
    QString WebHorseScrambleTable = QStringLiteral("]Wt{GS[U8po!799NksnRH9u)cA*Us,d*M|lH)UvT");

    // The server choice of the running program. ServiceServerIndex picks the address of the
    // endpoint requests (0 production, 1 development, 2 cloud); ServerChoice is the class of the
    // root the user chose (0 development, 1 production, 2 cloud, 3 custom) and picks the address
    // of the web-horse requests; ChosenServerRootURL is that root as the user preferences hold it.
    int ServiceServerIndex = 0;
    int ServerChoice = 1;
    QString ChosenServerRootURL;
};

// The web-service settings of the current application context. Without a context (command-line
// tools, early start) a process-wide instance with the defaults stands in.
WebServiceSettings &ActiveWebService();

// Replaces the deployment values of settings with those a JSON file names. The file is an object
// with any of the members "production", "development", "cloud", "cloudService", "resourceHost",
// "webSite", "downloadHost" (addresses; "/" is appended when missing), "keys" (an array of four texts of 40
// characters), "scrambleTable" and "webHorseScrambleTable" (texts of 40 characters). Nothing is
// changed and error says why when the file cannot be read, is not such an object or holds a value
// of the wrong form. The server choice is left alone.
bool LoadWebServiceSettings(const QString &fileName, WebServiceSettings &settings, QString *error = nullptr);
