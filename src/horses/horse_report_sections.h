#pragma once

#include <QString>
#include <functional>

class THorse;

// The pieces of the ration pages that the horse information texts, the status report and the
// ration component assessment write: the ration pages place them where they belong. The program
// sets them at start to the horse's own operations; until then (and in tests that leave them
// unset) each piece is empty.
struct THorseReportSections
{
    // The horse's status table, with or without the remark on roughage.
    std::function<QString(const THorse &, bool withRoughageRemark)> StatusInfoAsHTML;
    // The assessment of the ration's components (fibre, starch, sugar, fat, ratios, DCAB).
    std::function<QString(const THorse &)> RationIngredientsInfoAsHTML;
    // The short text of an adult training horse's work.
    std::function<QString(const THorse &)> AdultTrainingInfo;
};

// The sections of the run.
THorseReportSections &HorseReportSections();

// Each section for the horse; empty when it is not set.
QString StatusInfoSection(const THorse &horse, bool withRoughageRemark);
QString RationIngredientsSection(const THorse &horse);
QString AdultTrainingSection(const THorse &horse);
