#pragma once

#include <QWidget>

class QPushButton;
class TDiaryEditor;
class TStable;
class TStableReportCommands;

// The stable's diary as rich text with its formatting tool bar. The diary is kept in the stable as
// RTF, as the horses' diaries are, and written back only when the user changed it. Its print is
// one of the window's report commands (page "tsStableDiary"), which prints the editor's document.
class TStableDiaryPage : public QWidget
{
    Q_OBJECT
public:
    TStableDiaryPage(TStable &stable, TStableReportCommands &commands, QWidget *parent = nullptr);

    // The diary from the stable, the editor unmodified.
    void StableToControls();
    // The diary into the stable when the user changed it.
    void ControlsToStable();
    // The diary typed so far into the stable, the editor left as it is; true when it changed.
    bool TypedTextToStable();
    void Oversett();

private:
    void btnAddNotesClick();

    TStable &OS;
    TDiaryEditor *m_diary;
    QPushButton *btnAddNotes;
};
