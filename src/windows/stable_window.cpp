#include "windows/stable_window.h"

#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "presentation/change_notifier.h"
#include "presentation/stable_page_visibility.h"
#include "widgets/picture_icons.h"
#include "windows/stable_diary_page.h"
#include "windows/stable_reports_page.h"
#include "windows/stable_settings_page.h"
#include "windows/stable_treatments_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The pages in their order, with the key of each caption.
struct PageName
{
    const char *name;
    const char *captionKey;
};
constexpr PageName Pages[] = {
    {"tsInformation", "InformationTxt"},     {"tsStableSettings", "SettingsTxt"},
    {"tsHorses", "HorsesInStableTxt"},       {"tsStableDiary", "DiaryTxt"},
    {"tsFeeding", "FeedUseStableTxt"},       {"tsStableAndHorseReports", "ReportsTxt"},
    {"tsStableTreatments", "TreatmentsTxt"}, {"tsArchive", "ArchivedHorsesTxt"},
    {"tsDevelopment", "HorseGroupsTxt"},
};

} // namespace

TfrmStableInfo::TfrmStableInfo(TStable &stable, const StableWindowEnvironment &environment, QWidget *parent)
    : QWidget(parent), OS(stable), FEnvironment(environment)
{
    setObjectName(QStringLiteral("frmStableInfo"));
    setMinimumSize(650, 600);
    auto *layout = new QVBoxLayout(this);
    pcForm = new QTabWidget(this);
    pcForm->setObjectName(QStringLiteral("pcForm"));
    layout->addWidget(pcForm);
    FInformation = new TStableInfoPage(stable, environment, pcForm);
    FInformation->setObjectName(QStringLiteral("tsInformation"));
    pcForm->addTab(FInformation, QString());
    for (const PageName &page : Pages)
        if (qstrcmp(page.name, "tsInformation") != 0)
            AddPage(page.name);
    BuildMenu();
    connect(pcForm, &QTabWidget::currentChanged, this, &TfrmStableInfo::pcFormChange);
    connect(FInformation, &TStableInfoPage::StableRenamed, this, [this] {
        setWindowTitle(OS.StableName());
        Oversett();
    });
    connect(FInformation, &TStableInfoPage::VisibilityChanged, this, [this] {
        setWindowIcon(PictureIcon(OS.StableIcon20pix()));
        Oversett();
        UpdateHorseLists();
    });
    connect(FInformation, &TStableInfoPage::OpenHorseRequested, this, &TfrmStableInfo::OpenHorseRequested);
    connect(FSettings, &TStableSettingsPage::CaptionsChanged, this, &TfrmStableInfo::Oversett);
    connect(FSettings, &TStableSettingsPage::QuickFeedListChosen, this, [this] { pcForm->setCurrentWidget(FInformation); });
    FInformation->StableToControls();
    FDiary->StableToControls();
    setWindowTitle(stable.StableName());
}

QWidget *TfrmStableInfo::MakePage(const char *name)
{
    if (qstrcmp(name, "tsStableDiary") == 0)
        return FDiary = new TStableDiaryPage(OS, pcForm);
    if (qstrcmp(name, "tsStableAndHorseReports") == 0)
        return FReports = new TStableReportsPage(OS, pcForm);
    if (qstrcmp(name, "tsStableTreatments") == 0)
        return FTreatments = new TStableTreatmentsPage(OS, pcForm);
    if (qstrcmp(name, "tsStableSettings") == 0)
        return FSettings = new TStableSettingsPage(OS, pcForm);
    return new QWidget(pcForm);
}

QWidget *TfrmStableInfo::AddPage(const char *name)
{
    QWidget *page = MakePage(name);
    page->setObjectName(QString::fromLatin1(name));
    pcForm->addTab(page, QString());
    return page;
}

void TfrmStableInfo::BuildMenu()
{
    FMenuStable = new QMenu(this);
    FMenuStable->setObjectName(QStringLiteral("miStable"));
    QMenu *horses = FMenuStable->addMenu(QString());
    horses->setObjectName(QStringLiteral("miStableHorses"));
    QAction *create = horses->addAction(QString());
    create->setObjectName(QStringLiteral("miStableCreateHorse"));
    create->setVisible(false);
}

void TfrmStableInfo::FormShow()
{
    FInformation->Load();
    FTreatments->FormShow();
    FSettings->FormShow();
    setWindowTitle(OS.StableName());
    setWindowIcon(PictureIcon(OS.StableIcon20pix()));
    pcForm->setTabIcon(0, PictureIcon(OS.StableIcon20pix()));
    if (pcForm->currentIndex() != 0)
        pcForm->setCurrentIndex(0); // builds the page through pcFormChange
    else
        pcFormChange();
    Oversett();
}

void TfrmStableInfo::FormActivate()
{
    // The information page renews the visibility with its horse lists.
    if (pcForm->currentWidget() != FInformation)
        UpdatePageVisibility();
    pcFormChange();
}

void TfrmStableInfo::UpdatePageVisibility()
{
    const StablePageVisibility shown = StablePageVisibilityFor(CountsOfStable(OS));
    const auto show = [this](const char *name, bool visible) {
        const int index = pcForm->indexOf(pcForm->findChild<QWidget *>(QString::fromLatin1(name)));
        pcForm->setTabVisible(index, visible);
    };
    show("tsHorses", shown.Horses);
    show("tsStableTreatments", shown.Treatments);
    show("tsStableAndHorseReports", shown.Reports);
    show("tsArchive", shown.Archive);
    FInformation->UpdateInformationControls(shown);
}

void TfrmStableInfo::UpdateHorseLists()
{
    FInformation->FillActiveHorseTree();
    UpdatePageVisibility();
}

void TfrmStableInfo::pcFormChange()
{
    if (pcForm->currentWidget() == FInformation)
        UpdateHorseLists();
    else if (pcForm->currentWidget() == FReports)
        FReports->FillReportsTree();
    else if (pcForm->currentWidget() == FTreatments)
        FTreatments->Activate();
}

void TfrmStableInfo::Oversett()
{
    for (int i = 0; i < pcForm->count(); ++i)
        pcForm->setTabText(i, TranslateKey(Pages[i].captionKey));
    pcForm->setTabText(2, TranslateTextUpperFirst(QStringLiteral("HorsesInStableTxt")));
    FMenuStable->setTitle(OS.StableName());
    FMenuStable->findChild<QMenu *>(QStringLiteral("miStableHorses"))->setTitle(TranslateKey("HorsesTxt"));
    FMenuStable->findChild<QAction *>(QStringLiteral("miStableCreateHorse"))->setText(TranslateKey("NewHorseTxt"));
    FInformation->Oversett();
    FDiary->Oversett();
    FReports->Oversett();
    FTreatments->Oversett();
    FSettings->Oversett();
}

void TfrmStableInfo::ControlsToStable()
{
    FInformation->ControlsToStable();
    FDiary->ControlsToStable();
}

bool TfrmStableInfo::KeepEdits()
{
    ControlsToStable();
    OS.StartChecksum = OS.CheckSumNow();
    return true;
}

void TfrmStableInfo::FocusName()
{
    pcForm->setCurrentWidget(FInformation);
    FInformation->FocusName();
}

void TfrmStableInfo::TakeNewName(const QString &name)
{
    setWindowTitle(name);
    Oversett();
}

void TfrmStableInfo::Subscribe(TChangeNotifier &changes)
{
    FChanges = &changes;
    connect(&changes, &TChangeNotifier::StableChanged, this, [this](quint64 stableID) {
        if (OS.Serial.Value() == stableID)
            UpdateHorseLists();
    });
    connect(&changes, &TChangeNotifier::LanguageChanged, this, &TfrmStableInfo::Oversett);
}

void TfrmStableInfo::closeEvent(QCloseEvent *event)
{
    FInformation->RegisterNewName();
    ControlsToStable();
    // A closed window is told of no more changes.
    if (FChanges)
        FChanges->disconnect(this);
    event->accept();
}
