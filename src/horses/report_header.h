#pragma once

#include <QString>

class TUserPreferences;

// The file name of the maker's logo on the resource host, and the caption shown under it.
extern const QString MakerLogoFileName;
QString MakerWebSiteCaption();

// The block every horse, stable and feed-list report places on its page: the maker's logo and
// web-site caption on the left, the consultant's logo and contact details on the right, between
// two rules. The consultant's details come from the user preferences of the current application
// context (none: an empty right cell). Name, mobile and mail are escaped; the company text is
// HTML of the user's own and goes in unchanged.
QString ReportHeaderHTML();
// The same block for the given preferences.
QString ReportHeaderHTML(const TUserPreferences &preferences);
