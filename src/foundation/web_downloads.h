#pragma once

#include <QString>

// Plain GET requests for reachability tests and file downloads. They go through the HTTP client
// of the current application context, or through a client made for the one request when the
// context has none.

// True when a GET of url answers status 200 with a complete reply; false otherwise, silently.
bool URLAnswers200(const QString &url);

// GETs url into fileName. The file is replaced only when the reply is complete and its status
// is 200; otherwise the user is told why and the file keeps its old content (or stays absent).
// A file that cannot be written is reported before any request is sent.
bool DownloadURLToFile(const QString &url, const QString &fileName);
