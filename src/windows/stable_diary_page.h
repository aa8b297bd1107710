#pragma once

#include <QWidget>

class QPushButton;
class TDiaryEditor;
class TStable;

// The stable's diary as rich text with its formatting tool bar. The diary is kept in the stable as
// RTF, as the horses' diaries are, and written back only when the user changed it.
class TStableDiaryPage : public QWidget
{
    Q_OBJECT
public:
    TStableDiaryPage(TStable &stable, QWidget *parent = nullptr);

    // The diary from the stable, the editor unmodified.
    void StableToControls();
    // The diary into the stable when the user changed it.
    void ControlsToStable();
    // The diary as a page to print.
    QString DiaryReportHtml() const;
    void Oversett();

private:
    void btnAddNotesClick();
    void btnPrintDiaryClick();

    TStable &OS;
    TDiaryEditor *m_diary;
    QPushButton *btnAddNotes;
};
