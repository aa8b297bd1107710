#pragma once

#include "windows/preferences_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUserPreferences;

// The consultant and organisation page: the consultant's details and logo printed on reports,
// kept in the user preferences of the run.
class TConsultantPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TConsultantPage(QWidget *parent = nullptr);

    // Fills the fields from the user preferences; the first time no consultant name is stored,
    // the user's own name is stored as one.
    void Fill() override;
    void Oversett() override;

    // Shows the stored logo picture, 170 pixels wide.
    void LoadLogo();
    void UpdateLogoControls();
    void btnSaveConsultantInfoClick();
    // Empties the five fields and stores them, after the user agreed.
    void btnCancelConsultantInfoClick();
    void btnVelgLogoClick();
    void btnDeleteLogoClick();

Q_SIGNALS:
    void CloseRequested();

private:
    void storeFields();

    QLabel *paConsultantInfoHeader = nullptr;
    QGroupBox *gbCompany = nullptr;
    QLineEdit *edConsultantName = nullptr;
    QLineEdit *edCompanyName = nullptr;
    QLineEdit *edConsultantMobile = nullptr;
    QLineEdit *edConsultantMail = nullptr;
    QLineEdit *edFirmaInfoTekst = nullptr;
    QLabel *lblConsultantName = nullptr;
    QLabel *lblCompanyName = nullptr;
    QLabel *lblConsultantMobile = nullptr;
    QLabel *lblConsultantMail = nullptr;
    QLabel *lblFirmaInfoTekst = nullptr;
    QLabel *lblOutputInfo = nullptr;
    QGroupBox *gbLogoFileInfo = nullptr;
    QLabel *imgCompanyLogo = nullptr;
    QLabel *lblLogoInfo = nullptr;
    QPushButton *btnVelgLogo = nullptr;
    QPushButton *btnDeleteLogo = nullptr;
    QPushButton *btnRegisterLogo = nullptr;
    QCheckBox *cbLoadLogoInReportsFromServer = nullptr;
    QPushButton *btnSaveConsultantInfo = nullptr;
    QPushButton *btnCancelConsultantInfo = nullptr;
};
