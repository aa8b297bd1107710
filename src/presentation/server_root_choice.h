#pragma once

#include <QString>

struct HttpResponse;

// The rules of the server dialog: which address tests a root the user typed, whether the reply
// counts as reachable, and how a chosen or reset root changes the running program's server
// choice (its web-horse requests at once; the rest at the next start, from ServerRootURL).

// The text with "/" appended when it does not end in one.
QString ServerRootWithSlash(const QString &root);
// The root names the cloud server's host (letter case aside).
bool IsCloudServerRoot(const QString &root);
// The address the test fetches: the root with its "/" + "status/".
QString ServerTestURL(const QString &root);
// A root is reachable only when its status page answers whole with status 200; any other status,
// a refused connection or a time-out is not.
bool ServerTestReachable(const HttpResponse &response);

// The messages after the test, with the root as the box shows it.
QString ServerTestFailedMessage(const QString &root);
QString ServerTestPassedMessage(const QString &root);
// "Current root URL: " and the root the web-horse requests now go to.
QString CurrentServerRootText();

// The web-horse requests go to the custom root (with its "/"), which the next shut-down stores.
void UseAlternativeServerRoot(const QString &root);
// Back to the production root: the custom root is emptied, so the next shut-down stores none.
void ResetServerRootToDefault();
// The question after a root is taken: its title (with the root now in use) and text.
QString NewServerRootQuestionTitle();
QString NewServerRootQuestionText();
