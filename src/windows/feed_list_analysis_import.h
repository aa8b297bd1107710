#pragma once

#include <QString>

class AnalysisAcceptor;
class QWidget;
class TfrmFeedListInfo;

// The laboratory road of the feed-list window: the user picks an analysis file, accepts the
// analysis in the acceptance dialogs, and the new own feed opens on the feed page.
void ImportAnalysedFeedWithDialogs(TfrmFeedListInfo &window);
