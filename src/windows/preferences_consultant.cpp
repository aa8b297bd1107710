/*
 * Edits the consultant's contact details and logo in the user preferences of the run. The two
 * halves store at different moments: the five text fields are written by storeFields, on save or
 * after a confirmed clear, while choosing or deleting a logo and ticking the server option change
 * the preferences at once. Fill copies the preferences into the controls, and UpdateLogoControls
 * then derives the logo box's caption, tick and enabled states. It runs after a logo is loaded or
 * deleted, so that these controls follow the stored file name.
 */
#include "windows/preferences_consultant.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "platform/named_control.h"
#include "presentation/consultant_info.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TConsultantPage::TConsultantPage(QWidget *parent) : TPreferencesPage("tsConsultantOrganisation", parent)
{
    paConsultantInfoHeader = HeaderPanel("paConsultantInfoHeader", this);
    gbCompany = NewNamed<QGroupBox>("gbCompany", this);
    edConsultantName = NewNamed<QLineEdit>("edConsultantName", gbCompany);
    edCompanyName = NewNamed<QLineEdit>("edCompanyName", gbCompany);
    edConsultantMobile = NewNamed<QLineEdit>("edConsultantMobile", gbCompany);
    edConsultantMail = NewNamed<QLineEdit>("edConsultantMail", gbCompany);
    edFirmaInfoTekst = NewNamed<QLineEdit>("edFirmaInfoTekst", gbCompany);
    lblConsultantName = NewNamed<QLabel>("lblConsultantName", gbCompany);
    lblCompanyName = NewNamed<QLabel>("lblCompanyName", gbCompany);
    lblConsultantMobile = NewNamed<QLabel>("lblConsultantMobile", gbCompany);
    lblConsultantMail = NewNamed<QLabel>("lblConsultantMail", gbCompany);
    lblFirmaInfoTekst = NewNamed<QLabel>("lblFirmaInfoTekst", gbCompany);
    lblOutputInfo = NewNamed<QLabel>("lblOutputInfo", gbCompany);
    lblOutputInfo->setWordWrap(true);
    auto *form = new QFormLayout(gbCompany);
    form->addRow(lblConsultantName, edConsultantName);
    form->addRow(lblCompanyName, edCompanyName);
    form->addRow(lblConsultantMobile, edConsultantMobile);
    form->addRow(lblConsultantMail, edConsultantMail);
    form->addRow(lblFirmaInfoTekst, edFirmaInfoTekst);
    form->addRow(lblOutputInfo);

    gbLogoFileInfo = NewNamed<QGroupBox>("gbLogoFileInfo", this);
    imgCompanyLogo = NewNamed<QLabel>("imgCompanyLogo", gbLogoFileInfo);
    // Scaled contents make the pixmap fill the label, so the fixed size set in LoadLogo decides
    // how large the logo is drawn.
    imgCompanyLogo->setScaledContents(true);
    imgCompanyLogo->setFrameShape(QFrame::Box);
    lblLogoInfo = NewNamed<QLabel>("lblLogoInfo", gbLogoFileInfo);
    lblLogoInfo->setWordWrap(true);
    btnVelgLogo = NewNamed<QPushButton>("btnVelgLogo", gbLogoFileInfo);
    btnDeleteLogo = NewNamed<QPushButton>("btnDeleteLogo", gbLogoFileInfo);
    btnRegisterLogo = NewNamed<QPushButton>("btnRegisterLogo", gbLogoFileInfo);
    cbLoadLogoInReportsFromServer = NewNamed<QCheckBox>("cbLoadLogoInReportsFromServer", gbLogoFileInfo);
    auto *logoButtons = new QHBoxLayout;
    for (QPushButton *button : {btnVelgLogo, btnDeleteLogo, btnRegisterLogo})
        logoButtons->addWidget(button);
    logoButtons->addStretch(1);
    auto *logoLayout = new QVBoxLayout(gbLogoFileInfo);
    logoLayout->addWidget(imgCompanyLogo, 0, Qt::AlignLeft);
    logoLayout->addWidget(lblLogoInfo);
    logoLayout->addLayout(logoButtons);
    logoLayout->addWidget(cbLoadLogoInReportsFromServer);

    btnSaveConsultantInfo = NewNamed<QPushButton>("btnSaveConsultantInfo", this);
    btnCancelConsultantInfo = NewNamed<QPushButton>("btnCancelConsultantInfo", this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSaveConsultantInfo);
    buttons->addWidget(btnCancelConsultantInfo);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paConsultantInfoHeader);
    layout->addWidget(gbCompany);
    layout->addWidget(gbLogoFileInfo);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(btnSaveConsultantInfo, &QPushButton::clicked, this, &TConsultantPage::btnSaveConsultantInfoClick);
    connect(btnCancelConsultantInfo, &QPushButton::clicked, this, &TConsultantPage::btnCancelConsultantInfoClick);
    connect(btnVelgLogo, &QPushButton::clicked, this, &TConsultantPage::btnVelgLogoClick);
    connect(btnDeleteLogo, &QPushButton::clicked, this, &TConsultantPage::btnDeleteLogoClick);
    connect(btnRegisterLogo, &QPushButton::clicked, this,
            [] { ShowClassicMessage(TranslateKey("RegisterLogoMessageTxt")); });
    // setChecked does not emit clicked, so Fill and UpdateLogoControls can set the tick without
    // running this handler.
    connect(cbLoadLogoInReportsFromServer, &QCheckBox::clicked, this, [this](bool ticked) {
        RunPreferences().LoadLogoInReportsFromServer = ticked;
        btnRegisterLogo->setEnabled(ticked);
    });
}

void TConsultantPage::Fill()
{
    TUserPreferences &preferences = RunPreferences();
    AppContext *context = AppContext::current();
    // The shell can be missing as well as the context; the name offered is then empty.
    const QString ownName = context && context->shell ? context->shell->webServiceUserName() : QString();
    // This has to come before the texts are read, as it may store a name that the field is to show
    // in this same call.
    TakeConsultantName(preferences, ownName);
    const ConsultantTexts texts = ConsultantTextsOf(preferences);
    edFirmaInfoTekst->setText(texts.companyInfo);
    edConsultantName->setText(texts.name);
    edCompanyName->setText(texts.companyName);
    edConsultantMobile->setText(texts.mobile);
    edConsultantMail->setText(texts.mail);
    // Set before LoadLogo, which ends in UpdateLogoControls and reads this tick back as one of its
    // inputs.
    cbLoadLogoInReportsFromServer->setChecked(preferences.LoadLogoInReportsFromServer);
    LoadLogo();
}

void TConsultantPage::Oversett()
{
    paConsultantInfoHeader->setText(TranslateKey("ConsultantTxt") + QLatin1Char(' ')
                                    + TranslateKeyLowerFirst("InformationTxt"));
    // The title is the stored company name, not a translated text; storeFields renews it after a
    // save.
    gbCompany->setTitle(RunPreferences().ConsultantCompanyName);
    lblFirmaInfoTekst->setText(TranslateKey("ContactInfoInReportsTxt"));
    lblConsultantName->setText(TranslateKey("ConsultantTxt"));
    lblCompanyName->setText(TranslateKey("CompanyTxt"));
    lblConsultantMobile->setText(TranslateKey("MobileTxt"));
    lblConsultantMail->setText(TranslateKey("EmailTxt"));
    lblOutputInfo->setText(TranslateKey("InfoUsedForPrintoutsTxt"));
    btnVelgLogo->setText(TranslateKey("SelectLogoTxt"));
    btnDeleteLogo->setText(TranslateKey("DeleteLogoTxt"));
    btnRegisterLogo->setText(TranslateKey("RegisterLogoTxt"));
    lblLogoInfo->setText(TranslateKey("LogoSizeTxt"));
    cbLoadLogoInReportsFromServer->setText(TranslateKey("SupplyLogoFromVandrelServerTxt"));
    btnSaveConsultantInfo->setText(TranslateKey("SaveTxt"));
    btnCancelConsultantInfo->setText(TranslateKey("ClearTxt"));
    // The logo box's caption is set in UpdateLogoControls, so that has to run here along with the
    // other texts.
    UpdateLogoControls();
}

void TConsultantPage::LoadLogo()
{
    const QString file = RunPreferences().ConsultantLogoFileName;
    imgCompanyLogo->clear();
    // Width 170 with height 0 folds the label away, so a missing or unreadable file leaves no
    // empty frame. Only a picture that was read gives it a height again.
    imgCompanyLogo->setFixedSize(170, 0);
    // An empty name or a file that is gone is passed over in silence; only a file that exists but
    // cannot be decoded is reported.
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        QImageReader reader(file);
        // A failed read gives a null image, and the reader then holds the reason for the message.
        const QImage picture = reader.read();
        if (picture.isNull()) {
            ShowClassicMessage(file + QStringLiteral("\r\n") + reader.errorString());
        } else {
            imgCompanyLogo->setPixmap(QPixmap::fromImage(picture));
            imgCompanyLogo->setFixedSize(ConsultantLogoSize(picture.size()));
        }
    }
    UpdateLogoControls();
}

void TConsultantPage::UpdateLogoControls()
{
    // The tick is both input and result: it is read here with the preferences and the image
    // folder, and set again below from what comes back.
    const ConsultantLogoControls controls = UpdateConsultantLogoControls(
        RunPreferences(), cbLoadLogoInReportsFromServer->isChecked(), TPreferences::UserDataImageFolder());
    gbLogoFileInfo->setTitle(controls.caption);
    cbLoadLogoInReportsFromServer->setEnabled(controls.serverLogoEnabled);
    cbLoadLogoInReportsFromServer->setChecked(controls.serverLogoTicked);
    btnRegisterLogo->setEnabled(controls.registerEnabled);
    btnDeleteLogo->setEnabled(controls.deleteEnabled);
}

void TConsultantPage::storeFields()
{
    // The values are passed by position, company info first. All five are strings, so a swapped
    // pair would compile unnoticed and be stored under the wrong detail.
    StoreConsultantTexts(RunPreferences(),
                         {edFirmaInfoTekst->text(), edConsultantName->text(), edCompanyName->text(),
                          edConsultantMobile->text(), edConsultantMail->text()});
    gbCompany->setTitle(edCompanyName->text());
    ShowClassicMessage(TranslateKey("DataTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("SavedTxt"));
    // Saving and clearing both end here, so each of them asks for the page to be closed.
    Q_EMIT CloseRequested();
}

void TConsultantPage::btnSaveConsultantInfoClick()
{
    storeFields();
}

void TConsultantPage::btnCancelConsultantInfoClick()
{
    // Any answer but yes leaves the fields and the preferences as they were. After a yes the
    // emptied fields are stored in the same way as a save, with the same message and close
    // request.
    if (YesNoDialog(TranslateKey("ConsultantTxt"), TranslateKey("ClearTxt") + QStringLiteral(" ?"),
                    TranslateKey("ConsultantTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("InformationTxt"))
        != mrYes)
        return;
    for (QLineEdit *field : {edFirmaInfoTekst, edConsultantName, edCompanyName, edConsultantMobile, edConsultantMail})
        field->clear();
    storeFields();
}

void TConsultantPage::btnVelgLogoClick()
{
    const QString file = UserPrompter().chooseFileToOpen(TranslateKey("AdresseTxt"), TPreferences::LogosFolder(),
                                                         TranslateKey("ConsultantLogoFileFilterTxt"));
    if (!file.isEmpty()) {
        // The name has to be stored before LoadLogo, which reads it from the preferences and takes
        // no argument. With an empty result from the prompter the stored logo stays.
        RunPreferences().ConsultantLogoFileName = file;
        LoadLogo();
    }
    UpdateLogoControls();
}

void TConsultantPage::btnDeleteLogoClick()
{
    // Only the stored name is dropped, the picture file is not touched. The label folds to the
    // same 170 by 0 that LoadLogo starts from, and the name is cleared before the controls are
    // derived from the preferences.
    imgCompanyLogo->clear();
    imgCompanyLogo->setFixedSize(170, 0);
    RunPreferences().ConsultantLogoFileName.clear();
    UpdateLogoControls();
}
