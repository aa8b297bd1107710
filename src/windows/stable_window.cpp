/*
 * Runs the window of one stable: a tab for each entry of Pages, a menu, and the upkeep of both.
 * The front page is refreshed by pcFormChange when it is chosen, so pages behind it may show older
 * data until then. Changes to horses, whether made here, on a page or reported by the change
 * notifier, go through UpdateHorseLists, which also decides which tabs are visible and may bring
 * the information page to the front. Captions start empty and are written by Oversett, which runs
 * again after renames and language changes. Text typed on the information and diary pages reaches
 * the stable through ControlsToStable, which closing the window calls too.
 */
#include "windows/stable_window.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "presentation/change_notifier.h"
#include "presentation/stable_archive.h"
#include "presentation/stable_page_visibility.h"
#include "widgets/picture_icons.h"
#include "widgets/scrolling_body.h"
#include "windows/stable_archive_page.h"
#include "windows/stable_diary_page.h"
#include "windows/stable_groups_page.h"
#include "windows/stable_report_commands.h"
#include "windows/stable_report_pages.h"
#include "windows/stable_reports_page.h"
#include "windows/stable_settings_page.h"
#include "windows/stable_treatments_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The pages in their order, with the key of each caption.
struct PageName
{
    // Becomes the page's object name, selects its class in MakePage and finds its tab in
    // UpdatePageVisibility, so a change here has to be made in those places too.
    const char *name;
    const char *captionKey;
};
// The order is the tab index. Oversett captions tab i from Pages[i], FormShow treats index 0 as
// the information page, and Oversett treats index 2 as the horses page. An entry put in before
// tsHorses would shift that 2.
constexpr PageName Pages[] = {
    {"tsInformation", "InformationTxt"},     {"tsStableSettings", "SettingsTxt"},
    {"tsHorses", "HorsesInStableTxt"},       {"tsStableDiary", "DiaryTxt"},
    {"tsFeeding", "FeedUseStableTxt"},       {"tsStableAndHorseReports", "ReportsTxt"},
    {"tsStableTreatments", "TreatmentsTxt"}, {"tsArchive", "ArchivedHorsesTxt"},
    {"tsDevelopment", "HorseGroupsTxt"},
};

// Looks among active horses, so an archived horse counts as absent. The list is held in a local so
// that begin and end belong to the same vector.
bool HasActiveHorse(const TStable &stable, quint64 horseID)
{
    const std::vector<THorse *> horses = stable.ActiveHorses();
    return std::any_of(horses.begin(), horses.end(),
                       [horseID](const THorse *horse) { return horse->Serial.Value() == horseID; });
}

} // namespace

TfrmStableInfo::TfrmStableInfo(TStable &stable, const StableWindowEnvironment &environment, QWidget *parent)
    : QWidget(parent), OS(stable), FEnvironment(environment)
{
    setObjectName(QStringLiteral("frmStableInfo"));
    setMinimumSize(650, 600);
    auto *layout = new QVBoxLayout(this);
    pcForm = new QTabWidget(this);
    pcForm->setObjectName(QStringLiteral("pcForm"));
    // The pages scroll where the window is smaller than they need.
    layout->addWidget(ScrollingBody(pcForm, this));
    // Has to exist before the pages, because MakePage dereferences it for several of them.
    FReportCommands = new TStableReportCommands(*this, stable);
    FInformation = new TStableInfoPage(stable, environment, pcForm);
    FInformation->setObjectName(QStringLiteral("tsInformation"));
    pcForm->addTab(FInformation, QString());
    // The information page is skipped as it was added above with the environment the other pages
    // do not take. Being added first gives it index 0.
    for (const PageName &page : Pages)
        if (qstrcmp(page.name, "tsInformation") != 0)
            AddPage(page.name);
    BuildMenu();
    // Connected after the tabs are in place: adding the first tab already makes it current and
    // emits this signal, and the handler would then reach for pages not yet created.
    connect(pcForm, &QTabWidget::currentChanged, this, &TfrmStableInfo::pcFormChange);
    connect(FInformation, &TStableInfoPage::StableRenamed, this, [this] {
        setWindowTitle(OS.StableName());
        Oversett();
    });
    // Besides the icon, a visibility change renews the captions and the lists, and through the
    // lists the set of visible tabs.
    connect(FInformation, &TStableInfoPage::VisibilityChanged, this, [this] {
        setWindowIcon(PictureIcon(OS.StableIcon20pix()));
        Oversett();
        UpdateHorseLists();
    });
    connect(FInformation, &TStableInfoPage::OpenHorseRequested, this, &TfrmStableInfo::OpenHorseRequested);
    connect(FInformation, &TStableInfoPage::HorseToArchiveRequested, this, &TfrmStableInfo::btnHorseToArchiveClick);
    connect(FInformation, &TStableInfoPage::DeleteHorseRequested, this, &TfrmStableInfo::btnDeleteHorseClick);
    // FArchive, FGroups and FSettings were set by MakePage in the loop above, so these connections
    // cannot move ahead of it.
    connect(FArchive, &TStableArchivePage::HorsesChanged, this, &TfrmStableInfo::UpdateHorseLists);
    connect(FGroups, &TStableGroupsPage::GroupsChanged, this, &TfrmStableInfo::UpdatePageVisibility);
    connect(FSettings, &TStableSettingsPage::CaptionsChanged, this, &TfrmStableInfo::Oversett);
    // Changing the tab emits currentChanged, so the information page is refreshed as well as
    // shown.
    connect(FSettings, &TStableSettingsPage::QuickFeedListChosen, this,
            [this] { pcForm->setCurrentWidget(FInformation); });
    FInformation->StableToControls();
    FDiary->StableToControls();
    setWindowTitle(stable.StableName());
}

// Each branch also stores the page in its typed member. Oversett and other methods use those
// members without a null test, so a name removed from Pages would leave a pointer unset, and a
// name without a branch gets an empty page.
QWidget *TfrmStableInfo::MakePage(const char *name)
{
    if (qstrcmp(name, "tsHorses") == 0)
        return FHorses = new TStableHorsesPage(OS, FReportChoice, *FReportCommands, pcForm);
    if (qstrcmp(name, "tsFeeding") == 0)
        return FFeeding = new TStableFeedingPage(OS, FReportChoice, *FReportCommands, pcForm);
    if (qstrcmp(name, "tsArchive") == 0)
        return FArchive = new TStableArchivePage(OS, pcForm);
    if (qstrcmp(name, "tsDevelopment") == 0)
        return FGroups = new TStableGroupsPage(OS, pcForm);
    if (qstrcmp(name, "tsStableDiary") == 0)
        return FDiary = new TStableDiaryPage(OS, *FReportCommands, pcForm);
    if (qstrcmp(name, "tsStableAndHorseReports") == 0)
        return FReports = new TStableReportsPage(OS, pcForm);
    if (qstrcmp(name, "tsStableTreatments") == 0)
        return FTreatments = new TStableTreatmentsPage(OS, *FReportCommands, pcForm);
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
    // The window is the connection's context object, so an entry's command is disconnected when
    // the window is destroyed. The text stays empty until TranslateMenu finds the entry by its
    // object name.
    const auto addEntry = [this](QMenu *menu, const char *name, auto command) {
        QAction *entry = menu->addAction(QString());
        entry->setObjectName(QString::fromLatin1(name));
        connect(entry, &QAction::triggered, this, command);
        return entry;
    };
    addEntry(FMenuStable, "miStableEmail", [this] { FInformation->EmailStable(); });
    addEntry(FMenuStable, "miStableHelp", [this] { FInformation->ShowManualPage(QStringLiteral("/3stable")); });
    FMenuStable->addSeparator();
    addEntry(FMenuStable, "miStableFeedlist", [this] { FInformation->ShowStableFeedList(); });
    addEntry(FMenuStable, "miNewStableFeed", [this] { FInformation->ShowStableFeedList(true); });
    FMenuStable->addSeparator();
    QMenu *horses = FMenuStable->addMenu(QString());
    horses->setObjectName(QStringLiteral("miStableHorses"));
    // The information page's new-horse button is the way to a new horse.
    addEntry(horses, "miStableCreateHorse", [this] { FInformation->CreateNewHorse(); })->setVisible(false);
    addEntry(horses, "miStableImportHorse", [this] { miStableImportHorseClick(); });
    addEntry(horses, "miStableExportHorse", [this] { miStableExportHorseClick(); });
    FMenuStable->addSeparator();
}

void TfrmStableInfo::FormShow()
{
    FInformation->Load();
    FTreatments->FormShow();
    FSettings->FormShow();
    setWindowTitle(OS.StableName());
    setWindowIcon(PictureIcon(OS.StableIcon20pix()));
    pcForm->setTabIcon(0, PictureIcon(OS.StableIcon20pix()));
    // setCurrentIndex emits a signal just when the index changes. Coming from tab 3 the signal
    // does the refresh; on tab 0 already, nothing would be emitted, so the handler is called
    // directly.
    if (pcForm->currentIndex() != 0)
        pcForm->setCurrentIndex(0); // builds the page through pcFormChange
    else
        pcFormChange();
    Oversett();
}

// With the information page in front, pcFormChange does the whole job. With another page,
// visibility comes first and may bring the information page forward, so the second test asks for
// the current page again.
void TfrmStableInfo::FormActivate()
{
    // The information page renews the visibility with its horse lists.
    if (pcForm->currentWidget() != FInformation)
        UpdatePageVisibility();
    // The group page keeps its selection and the activity being edited while the user works in
    // the activity horse's window.
    if (pcForm->currentWidget() != FGroups)
        pcFormChange();
}

void TfrmStableInfo::UpdatePageVisibility()
{
    // Remembered before tabs are hidden, since hiding the current tab makes Qt select another one,
    // and the check at the end has to concern the page the user was on.
    QWidget *const shownPage = pcForm->currentWidget();
    const StablePageVisibility shown = StablePageVisibilityFor(CountsOfStable(OS));
    // Looks the tab up by object name, so it does not depend on the order in Pages.
    const auto show = [this](const char *name, bool visible) {
        const int index = pcForm->indexOf(pcForm->findChild<QWidget *>(QString::fromLatin1(name)));
        pcForm->setTabVisible(index, visible);
    };
    show("tsHorses", shown.Horses);
    show("tsStableTreatments", shown.Treatments);
    show("tsStableAndHorseReports", shown.Reports);
    show("tsArchive", shown.Archive);
    FInformation->UpdateInformationControls(shown);
    // A page that went away leaves the information page in front.
    if (!pcForm->isTabVisible(pcForm->indexOf(shownPage)))
        pcForm->setCurrentWidget(FInformation);
}

// Both steps read the stable as it is now, so call this after the change to the horses has been
// made. If archiving takes the last horse that kept a tab visible, the tab disappears here.
void TfrmStableInfo::UpdateHorseLists()
{
    FInformation->FillActiveHorseTree();
    UpdatePageVisibility();
}

// The settings and diary pages have no branch, so choosing them reloads nothing and leaves their
// controls as they were. A new page whose contents depend on the horses needs a branch here.
void TfrmStableInfo::pcFormChange()
{
    QWidget *page = pcForm->currentWidget();
    if (page == FInformation)
        UpdateHorseLists();
    else if (page == FReports)
        FReports->FillReportsTree();
    else if (page == FTreatments)
        FTreatments->Activate();
    else if (page == FHorses)
        FHorses->ShowHorseOverview();
    else if (page == FFeeding)
        FFeeding->ShowFeedUse();
    else if (page == FArchive)
        FArchive->FillArchivedHorses();
    else if (page == FGroups)
        FGroups->ResetHorseGroupPage();
}

void TfrmStableInfo::btnHorseToArchiveClick()
{
    // An empty selection is not tested here: the name is passed on as it is, and a refusal comes
    // back as the message. The lists are left alone in that case.
    if (const OperationResult archived = ArchiveStableHorse(OS, FInformation->SelectedHorseName()); !archived) {
        ShowClassicMessage(archived.message);
        return;
    }
    UpdateHorseLists();
}

void TfrmStableInfo::btnDeleteHorseClick()
{
    // The name is copied before the question is asked, so the horse deleted is the one named in
    // the dialog even if the selection moves meanwhile.
    const QString name = FInformation->SelectedHorseName();
    if (name.isEmpty()) {
        ShowClassicMessage(TranslateKey("HorseNotSelectedTxt"));
        return;
    }
    if (!ConfirmObjectDeletion(name))
        return;
    OS.DeleteHorse(name);
    UpdateHorseLists();
}

void TfrmStableInfo::miStableExportHorseClick()
{
    // The archive page's selection counts while that page is in front. From any other tab, such as
    // feeding, the horse is the one selected on the information page, though that page is not
    // visible.
    const QString name =
        pcForm->currentWidget() == FArchive ? FArchive->SelectedHorseName() : FInformation->SelectedHorseName();
    THorse *horse = name.isEmpty() ? nullptr : OS.GetHorse(name);
    if (!horse) {
        ShowClassicMessage(TranslateKey("HorseNotSelectedTxt"));
        return;
    }
    // Told where the file went, or why it was not written.
    (void)SaveAsExportFile(*horse, false);
}

void TfrmStableInfo::miStableImportHorseClick()
{
    const QString file = UserPrompter().chooseFileToOpen(TranslateKey("SearchHorseObjectFileTxt"),
                                                         TPreferences::ExportImportFolder(), HorseImportFilter());
    if (file.isEmpty())
        return;
    // A failed import shows its message and still goes on to refresh the lists.
    if (const OperationResult imported = ImportStableHorse(OS, file); !imported)
        ShowClassicMessage(imported.message);
    UpdateHorseLists();
}

void TfrmStableInfo::Oversett()
{
    // Runs over the tabs but reads Pages, so a tab added outside that table would read past its
    // end.
    for (int i = 0; i < pcForm->count(); ++i)
        pcForm->setTabText(i, TranslateKey(Pages[i].captionKey));
    // Has to follow the loop, which has just given tab 2 the plain translation of the same key.
    pcForm->setTabText(2, TranslateTextUpperFirst(QStringLiteral("HorsesInStableTxt")));
    TranslateMenu();
    FInformation->Oversett();
    FDiary->Oversett();
    FReports->Oversett();
    FTreatments->Oversett();
    FSettings->Oversett();
    FHorses->Oversett();
    FFeeding->Oversett();
    FArchive->Oversett();
    FGroups->Oversett();
}

// A stable called "Hill & Dale" gets the title "Hill && Dale", which Qt draws with a single
// ampersand. The replacement works in place, so it is done on a copy and the stable's own name is
// unchanged.
void TfrmStableInfo::TranslateMenu()
{
    // The name as typed: an "&" in it is no mnemonic.
    FMenuStable->setTitle(QString(OS.StableName()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // These searches rely on the object names given in BuildMenu and descend into the submenu,
    // which is why the horse entries are found from the top menu. A name without a match would
    // give a null pointer that is used at once.
    FMenuStable->findChild<QMenu *>(QStringLiteral("miStableHorses"))->setTitle(TranslateKey("HorsesTxt"));
    const std::pair<const char *, const char *> entries[] = {
        {"miStableEmail", "SendInfoWithEmailTxt"}, {"miStableHelp", "HelpTxt"},
        {"miStableFeedlist", "StableFeedListTxt"}, {"miNewStableFeed", "NewFeedTxt"},
        {"miStableCreateHorse", "NewHorseTxt"},    {"miStableImportHorse", "ImportHorseTxt"},
        {"miStableExportHorse", "ExportHorseTxt"},
    };
    for (const auto &[name, key] : entries)
        FMenuStable->findChild<QAction *>(QString::fromLatin1(name))->setText(TranslateKey(key));
    // The bar that shows the menu gives it its mnemonics again.
    if (FEnvironment.MenuBar && FEnvironment.MenuBarChanged
        && FEnvironment.MenuBar->actions().contains(FMenuStable->menuAction()))
        FEnvironment.MenuBarChanged();
}

void TfrmStableInfo::ControlsToStable()
{
    FInformation->ControlsToStable();
    FDiary->ControlsToStable();
}

// The controls are written first so that the checksum covers the typed values. In the reverse
// order it would describe the stable without them.
bool TfrmStableInfo::KeepEdits()
{
    ControlsToStable();
    OS.StartChecksum = OS.CheckSumNow();
    return true;
}

bool TfrmStableInfo::WriteTypedText()
{
    // Both results are stored before they are combined: with the calls inside the ||, a true from
    // the information page would skip writing the diary's text.
    const bool owner = FInformation->TypedTextToStable();
    const bool diary = FDiary->TypedTextToStable();
    return owner || diary;
}

void TfrmStableInfo::FocusName()
{
    // The page comes to the front first because a control on a hidden tab cannot take the keyboard
    // focus. Switching also refreshes the page before the focus is set.
    pcForm->setCurrentWidget(FInformation);
    FInformation->FocusName();
}

void TfrmStableInfo::FocusMealCount()
{
    pcForm->setCurrentWidget(FInformation);
    FInformation->FocusMealCount();
}

// Does not rename the stable. The title comes from the argument but the menu title from
// OS.StableName(), so the stable should carry the name already.
void TfrmStableInfo::TakeNewName(const QString &name)
{
    setWindowTitle(name);
    Oversett();
}

// Meant to be called once per window, as a second call would connect the handlers again and repeat
// each refresh. The notifier is remembered for closeEvent.
void TfrmStableInfo::Subscribe(TChangeNotifier &changes)
{
    FChanges = &changes;
    // Changes carry a serial number, and those of other stables are ignored.
    connect(&changes, &TChangeNotifier::StableChanged, this, [this](quint64 stableID) {
        if (OS.Serial.Value() == stableID)
            ShowStableAnew(false);
    });
    // A horse edited in its window: its costs and amounts show here, on the report the user chose.
    connect(&changes, &TChangeNotifier::HorseChanged, this, [this](quint64 horseID) {
        if (HasActiveHorse(OS, horseID))
            ShowStableAnew(true);
    });
    connect(&changes, &TChangeNotifier::LanguageChanged, this, &TfrmStableInfo::Oversett);
}

// The information page needs nothing more, as UpdateHorseLists has done what its tab change would
// do, and the group page is left alone to keep its selection. With keepFeedingReport true the
// feeding page renews the report in view; with false it goes through pcFormChange to ShowFeedUse.
void TfrmStableInfo::ShowStableAnew(bool keepFeedingReport)
{
    UpdateHorseLists();
    // As when the window is activated.
    QWidget *page = pcForm->currentWidget();
    if (page == FFeeding && keepFeedingReport)
        FFeeding->ShowFeedingAnew();
    else if (page != FInformation && page != FGroups)
        pcFormChange();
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
