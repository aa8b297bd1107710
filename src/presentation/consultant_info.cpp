/*
 * Works out what the consultant page shows from the preferences and puts the page's texts back
 * into them. The changes stay in the object passed in; writing it to disk is left to the caller.
 */
#include "presentation/consultant_info.h"

#include "foundation/user_preferences.h"

#include <QDir>
#include <cmath>

// A picture of 400 by 300 gives 170 by 128, from 127.5 rounded. A null picture has no width to
// divide by and gets height 0.
QSize ConsultantLogoSize(const QSize &picture)
{
    constexpr int width = 170;
    if (picture.width() <= 0)
        return {width, 0};
    return {width, static_cast<int>(std::lround(double(width) * picture.height() / picture.width()))};
}

QString TakeConsultantName(TUserPreferences &preferences, const QString &ownName)
{
    if (preferences.ConsultantName.isEmpty())
        preferences.ConsultantName = ownName;
    return preferences.ConsultantName;
}

ConsultantLogoControls UpdateConsultantLogoControls(TUserPreferences &preferences, bool serverLogoTicked,
                                                    const QString &userImageFolder)
{
    ConsultantLogoControls controls;
    const QString logo = preferences.ConsultantLogoFileName;
    controls.caption = logo;
    const bool hasLogo = !logo.isEmpty();
    // The added slash keeps a logo in a neighbouring folder such as images2 from matching images.
    // Both paths are cleaned first, so that doubled slashes or dots don't spoil the comparison.
    controls.serverLogoEnabled = hasLogo && !userImageFolder.isEmpty()
        && QDir::cleanPath(logo).startsWith(QDir::cleanPath(userImageFolder) + QLatin1Char('/'));
    controls.serverLogoTicked = controls.serverLogoEnabled && serverLogoTicked;
    if (!controls.serverLogoEnabled)
        preferences.LoadLogoInReportsFromServer = false;
    controls.deleteEnabled = hasLogo;
    controls.registerEnabled = hasLogo;
    return controls;
}

ConsultantTexts ConsultantTextsOf(const TUserPreferences &preferences)
{
    return {preferences.CompanyInfo, preferences.ConsultantName, preferences.ConsultantCompanyName,
            preferences.ConsultantMobile, preferences.ConsultantMail};
}

void StoreConsultantTexts(TUserPreferences &preferences, const ConsultantTexts &texts)
{
    preferences.CompanyInfo = texts.companyInfo;
    preferences.ConsultantName = texts.name;
    preferences.ConsultantCompanyName = texts.companyName;
    preferences.ConsultantMobile = texts.mobile;
    preferences.ConsultantMail = texts.mail;
}
