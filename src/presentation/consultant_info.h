#pragma once

#include <QSize>
#include <QString>

class TUserPreferences;

// The rules of the consultant page: the name taken at first opening, the logo's size and the
// state of the logo controls.

// The picture shown 170 pixels wide, its height in proportion, rounded to the nearest pixel.
QSize ConsultantLogoSize(const QSize &picture);

// When no consultant name is stored, stores the user's own name as the consultant name. The name
// the page shows.
QString TakeConsultantName(TUserPreferences &preferences, const QString &ownName);

struct ConsultantLogoControls
{
    QString caption; // the stored logo file name
    bool serverLogoEnabled = false;
    bool serverLogoTicked = false;
    bool registerEnabled = false;
    bool deleteEnabled = false;
};

// The logo controls for the stored logo file: the server logo can be chosen only for a logo in the
// user's image folder; elsewhere, or without a logo, the box is unticked, and so is the stored
// choice (preferences.LoadLogoInReportsFromServer).
ConsultantLogoControls UpdateConsultantLogoControls(TUserPreferences &preferences, bool serverLogoTicked,
                                                    const QString &userImageFolder);

// The five texts of the page in the order of the page's fields.
struct ConsultantTexts
{
    QString companyInfo;
    QString name;
    QString companyName;
    QString mobile;
    QString mail;
};
ConsultantTexts ConsultantTextsOf(const TUserPreferences &preferences);
void StoreConsultantTexts(TUserPreferences &preferences, const ConsultantTexts &texts);
