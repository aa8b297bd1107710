#pragma once

#include "presentation/stable_report_choice.h"
#include "widgets/object_window.h"
#include "windows/stable_info_page.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class QTabWidget;
class TChangeNotifier;
class TStable;
class TStableArchivePage;
class TStableDiaryPage;
class TStableFeedingPage;
class TStableGroupsPage;
class TStableHorsesPage;
class TStableReportCommands;
class TStableReportsPage;
class TStableSettingsPage;
class TStableTreatmentsPage;

// The window of one stable: a frame of pages, of which the information page is built here and
// the others are hosted for their own classes to fill. The window shows or hides its pages by
// the stable's counts (StablePageVisibilityFor). It refers to the stable, which it does not own.
class TfrmStableInfo : public QWidget, public ObjectWindow
{
    Q_OBJECT
public:
    TfrmStableInfo(TStable &stable, const StableWindowEnvironment &environment, QWidget *parent = nullptr);

    TStable &OS;

    // Fills the window from the stable and makes the information page active.
    void FormShow();
    // The window became the active one: the visibility rules and the active page are renewed.
    void FormActivate();
    // The horse lists, the visibility and the information controls after a change of the horses.
    // A page that went away with the horses it showed gives way to the information page.
    void UpdateHorseLists();
    void UpdatePageVisibility();
    // Every caption from the user's language and the stable's name.
    void Oversett();
    // The edits of the window into the stable; a new owner joins the contacts register.
    void ControlsToStable();
    // Builds the page that is now active.
    void pcFormChange();
    // Shows changes announced elsewhere, until it closes: a change of its stable or of one of its
    // active horses (the horse lists and the page in front) or of the language (the captions).
    void Subscribe(TChangeNotifier &changes);

    // ObjectWindow.
    void WriteEdits() override { ControlsToStable(); }
    bool KeepEdits() override;
    bool WriteTypedText() override;
    // Opens the information page with the focus in the stable-name field.
    void FocusName() override;
    // The information page with the focus in the number of meals.
    void FocusMealCount();
    void TakeNewName(const QString &name) override;

    QMenu *MenuStable() const { return FMenuStable; }
    TStableInfoPage *InformationPage() const { return FInformation; }
    TStableReportCommands *ReportCommands() const { return FReportCommands; }
    TStableGroupsPage *GroupsPage() const { return FGroups; }
    const TStableReportChoice &ReportChoice() const { return FReportChoice; }

    // The horse selected on the information page goes to the archive.
    void btnHorseToArchiveClick();
    // The horse selected on the information page is deleted after the user's yes.
    void btnDeleteHorseClick();
    // The horse selected on the active page (information or archive) is written as an exchange
    // file; a horse file chosen by the user joins the stable.
    void miStableExportHorseClick();
    void miStableImportHorseClick();

Q_SIGNALS:
    // The user asked for the horse's window.
    void OpenHorseRequested(const QString &horseName);

protected:
    // A pending new name is registered and the edits are kept; closing is never refused.
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenu();
    // The captions of the stable menu.
    void TranslateMenu();
    QWidget *AddPage(const char *name);
    // The page of that name: one of the window's own page classes, else an empty page for
    // another class to fill.
    QWidget *MakePage(const char *name);
    // The horse lists and the page in front show the stable as it is now; the group page keeps the
    // user's selection, and the feeding page its report when keepFeedingReport.
    void ShowStableAnew(bool keepFeedingReport);

    StableWindowEnvironment FEnvironment;
    QTabWidget *pcForm = nullptr;
    TStableInfoPage *FInformation = nullptr;
    TStableDiaryPage *FDiary = nullptr;
    TStableReportsPage *FReports = nullptr;
    TStableTreatmentsPage *FTreatments = nullptr;
    TStableSettingsPage *FSettings = nullptr;
    TStableReportChoice FReportChoice;
    TStableReportCommands *FReportCommands = nullptr;
    TStableHorsesPage *FHorses = nullptr;
    TStableFeedingPage *FFeeding = nullptr;
    TStableArchivePage *FArchive = nullptr;
    TStableGroupsPage *FGroups = nullptr;
    QMenu *FMenuStable = nullptr;
    QPointer<TChangeNotifier> FChanges;
};
