#pragma once

#include <QString>

class TfrmFeedListInfo;

// The laboratory road of the feed-list window: the user picks an analysis file, accepts the
// analysis in the acceptance dialogs, and the new own feed opens on the feed page. The new-feed
// page's mode buttons are disabled meanwhile.
void ImportAnalysedFeedWithDialogs(TfrmFeedListInfo &window);
// The road from the chosen file on. A PDF is only shown, after a warning: on Yes it opens and the
// way without an analysis starts. Any other file is read by its content (the file itself is never
// written) and accepted in the dialogs.
void ImportAnalysisFileWithDialogs(TfrmFeedListInfo &window, const QString &fileName);
