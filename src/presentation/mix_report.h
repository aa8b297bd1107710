#pragma once

#include "foundation/operation_result.h"

#include <QString>

class TFeedList;

// The analysis page of a feed mix, written to the temporary folder for the browser and printing.

// TPreferences::TempFolder() + "tempmix.htm".
QString MixReportFileName();
// The page shown on the mixing page: the mix's recipe and analysis (a whole page with its head),
// titled with the feed name. Empty while the mix has no kilograms.
QString MixAnalysisPage(TFeedList &mix, const QString &feedName);
// Writes the text as UTF-8 to MixReportFileName (through the program's one save routine).
OperationResult WriteMixReport(const QString &html);
