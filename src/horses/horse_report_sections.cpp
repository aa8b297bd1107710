/*
 * Builds the report texts through one shared set of replaceable functions: each section call looks
 * up its function there and runs it, or returns a null QString if none is set.
 */
#include "horses/horse_report_sections.h"

THorseReportSections &HorseReportSections()
{
    // Built on the first call, then shared by everyone.
    static THorseReportSections sections;
    return sections;
}

QString StatusInfoSection(const THorse &horse, bool withRoughageRemark)
{
    const auto &section = HorseReportSections().StatusInfoAsHTML;
    return section ? section(horse, withRoughageRemark) : QString();
}

QString RationIngredientsSection(const THorse &horse)
{
    const auto &section = HorseReportSections().RationIngredientsInfoAsHTML;
    return section ? section(horse) : QString();
}

QString AdultTrainingSection(const THorse &horse)
{
    const auto &section = HorseReportSections().AdultTrainingInfo;
    return section ? section(horse) : QString();
}
