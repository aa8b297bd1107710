// The feed-mix window is spread over these files in src/windows/:
//   feed_mix_window.cpp             frame, captions, page switching, saving and copying the list, closing
//   feed_mix_page.h                 the base of its pages
//   feed_mix_selection_page.cpp     choosing the components from a donor list
//   feed_mix_composition_page.cpp   amounts, prices, cost, feed type, analysis and printing
//   feed_mix_save_page.cpp          saving the mix as an own feed and trying it on a horse
#pragma once

#include "presentation/mix_window_rules.h"
#include "widgets/object_window.h"
#include "windows/feed_mix_environment.h"

#include <QWidget>

class QPushButton;
class QTabWidget;
class TFeedList;
class TFeedMixCompositionPage;
class TFeedMixSavePage;
class TFeedMixSelectionPage;
struct TMixTestState;

// The feed-mix window: one mix list, whose lines are the components of a mix the user composes,
// on three pages: choosing the components from another feed list, setting their amounts and
// prices, and saving the mix as one own feed to try on a horse. The window edits the list's lines
// in place and does not own the list; a snapshot taken when it opened lets "No" at closing drop
// the changes.
class TFeedMixWindow : public QWidget, public ObjectWindow
{
    Q_OBJECT

public:
    enum Page { SelectionPage, MixingPage, SavePage };

    TFeedMixWindow(TFeedList &mix, const TFeedMixEnvironment &environment, TMixTestState &testState,
                   QWidget *parent = nullptr);

    void Oversett();
    Page ActivePage() const;
    // The window became the active one: its list's node becomes the current one of the tree.
    void FormActivate();

    // ObjectWindow. The table writes the list as it is edited.
    void WriteEdits() override {}
    bool KeepEdits() override;
    void FocusName() override;
    void TakeNewName(const QString &name) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    // Makes the page active and prepares it.
    void SetActivePage(Page page);
    // Shows the pages and buttons the mix is ready for.
    void UpdateMixPages();
    // Prepares the page that became the active one, or gives way to the page the mix needs first.
    void pcFormChange();
    // btnSaveList (copy false) and btnCopyList (copy true).
    void btnSaveListClick(bool copy);
    bool writeMixList(TFeedList &list);
    // The list was saved: it counts as unchanged from here.
    void markSaved();

    TFeedList &OFL;
    TFeedMixEnvironment m_environment;
    // The list as it was when the window opened or last saved it: "No" at closing goes back to it.
    // Kept by the window, since showing the list again resets the list's own start checksum.
    TFeedListSnapshot m_snapshot;
    int m_startChecksum = 0;

    QTabWidget *pcForm = nullptr;
    QPushButton *btnSaveList = nullptr;
    QPushButton *btnCopyList = nullptr;
    QPushButton *btnPrint = nullptr;
    TFeedMixSelectionPage *m_selection = nullptr;
    TFeedMixCompositionPage *m_composition = nullptr;
    TFeedMixSavePage *m_save = nullptr;
};
