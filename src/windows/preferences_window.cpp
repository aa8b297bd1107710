#include "windows/preferences_window.h"

#include "foundation/data_root_relocator.h"
#include "foundation/translate_text.h"
#include "presentation/preferences_pages.h"
#include "windows/preferences_advanced.h"
#include "windows/preferences_consultant.h"
#include "windows/preferences_diagnostics.h"
#include "windows/preferences_user_breeds.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmPreferences::TfrmPreferences(PreferencesEnvironment environment, QWidget *parent)
    : QWidget(parent, Qt::Window), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("frmPreferences"));
    pcPrefs = new QTabWidget(this);
    pcPrefs->setObjectName(QStringLiteral("pcPrefs"));
    auto *diagnostics = new TDiagnosticsPage(pcPrefs);
    auto *consultant = new TConsultantPage(pcPrefs);
    auto *breeds = new TUserBreedsPage(m_environment.UserBreeds, m_environment.StandardBreeds, pcPrefs);
    auto *advanced = new TAdvancedSettingsPage(pcPrefs);
    for (const QString &name : PreferencesPageNames()) {
        TPreferencesPage *page = nullptr;
        for (TPreferencesPage *built :
             {static_cast<TPreferencesPage *>(diagnostics), static_cast<TPreferencesPage *>(consultant),
              static_cast<TPreferencesPage *>(breeds), static_cast<TPreferencesPage *>(advanced)}) {
            if (built->objectName() == name)
                page = built;
        }
        if (!page)
            page = new TPreferencesPage(name.toLatin1().constData(), pcPrefs);
        const int index = pcPrefs->addTab(page, name);
        pcPrefs->setTabVisible(index, PreferencesPageHasTab(name));
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcPrefs);
    // Fits a screen of 1366 x 768 with the window frame and a panel.
    resize(960, 600);

    connect(diagnostics, &TDiagnosticsPage::PrinterSetupRequested, this, &TfrmPreferences::btnPrinterSetupClick);
    connect(diagnostics, &TDiagnosticsPage::ChangeRootFolderRequested, this, &TfrmPreferences::ChangeRootFolder);
    connect(diagnostics, &TDiagnosticsPage::CloseRequested, this, &QWidget::close);
    connect(consultant, &TConsultantPage::CloseRequested, this, &QWidget::close);
    connect(breeds, &TUserBreedsPage::CloseRequested, this, &QWidget::close);
    connect(pcPrefs, &QTabWidget::currentChanged, this, [this](int index) {
        if (TPreferencesPage *left = pageAt(m_shownIndex); left && m_shownIndex != index)
            left->Leave();
        m_shownIndex = index;
        pcPrefsChange();
    });
    m_shownIndex = pcPrefs->currentIndex();
    oversett();
}

TfrmPreferences::~TfrmPreferences() = default;

TPreferencesPage *TfrmPreferences::pageAt(int index) const
{
    return index < 0 ? nullptr : qobject_cast<TPreferencesPage *>(pcPrefs->widget(index));
}

QString TfrmPreferences::ActivePageName() const
{
    const QWidget *page = pcPrefs->currentWidget();
    return page ? page->objectName() : QString();
}

void TfrmPreferences::ShowPage(const QString &pageName)
{
    const int before = pcPrefs->currentIndex();
    if (!pageName.isEmpty()) {
        if (QWidget *page = pcPrefs->findChild<QWidget *>(pageName))
            pcPrefs->setCurrentWidget(page);
    }
    // A change of page has filled it already.
    if (pcPrefs->currentIndex() == before)
        pcPrefsChange();
    show();
    raise();
    activateWindow();
}

void TfrmPreferences::pcPrefsChange()
{
    TPreferencesPage *page = pageAt(pcPrefs->currentIndex());
    if (page && PreferencesFillingOf(page->objectName()) != PreferencesPageFilling::None)
        page->Fill();
}

void TfrmPreferences::oversett()
{
    setWindowTitle(TranslateKey("ConfigureTxt"));
    for (int index = 0; index < pcPrefs->count(); ++index) {
        TPreferencesPage *page = pageAt(index);
        page->Oversett();
        static const std::pair<const char *, const char *> captions[] = {
            {"tsDiagnostics", "DiagnosticsTxt"},
            {"tsUserBreeds", "MyBreedsTxt"},
            {"tsNutrients", "NutrientsTxt"},
            {"tsQuickFeedLists", "QuickFeedListTxt"},
            {"tsTreatments", "TreatmentsTxt"},
            {"tsRequirements", "RequirementsTxt"},
            {"tsAdvancedSettings", "AdvancedSettingsTxt"},
        };
        for (const auto &[name, key] : captions) {
            if (page->objectName() == QLatin1String(name))
                pcPrefs->setTabText(index, TranslateKey(key));
        }
        if (page->objectName() == QLatin1String("tsConsultantOrganisation"))
            pcPrefs->setTabText(index,
                                TranslateKey("ConsultantTxt") + QLatin1Char('/') + TranslateKey("OrganisationTxt"));
    }
}

void TfrmPreferences::showEvent(QShowEvent *event)
{
    if (auto *consultant = findChild<TConsultantPage *>())
        consultant->LoadLogo();
    oversett();
    QWidget::showEvent(event);
}

void TfrmPreferences::btnPrinterSetupClick()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.setObjectName(QStringLiteral("VandrelPrinterSetupDialog"));
    dialog.exec();
}

void TfrmPreferences::ChangeRootFolder()
{
    DataRootRelocator::Steps steps;
    steps.SaveAndCloseObjectWindows = m_environment.SaveAndCloseObjectWindows;
    if (DataRootRelocator(std::move(steps)).ChangeRootFolder() == DataRootRelocator::Outcome::Moved
        && m_environment.DataRootMoved)
        m_environment.DataRootMoved();
    if (auto *diagnostics = findChild<TDiagnosticsPage *>())
        diagnostics->ListDataPaths();
}
