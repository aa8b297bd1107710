#pragma once

#include "windows/horse/horse_window_page.h"

#include <array>
#include <utility>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QToolButton;
class TDiaryEditor;

// The horse's diary as rich text with its formatting tool bar, and three plain texts about the
// horse (markings, condition, owner). The diary is kept in the horse as RTF.
class TDiaryPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TDiaryPage(QWidget *parent = nullptr);

    // Reads the diary and the memos from the horse's streams the first time the page is opened for
    // the horse; later openings keep what the editors hold.
    void Load(THorse &horse) override;
    void Refresh() override {}
    void Clear() override;
    void Oversett() override;

    // Writes the diary and each memo the user changed back into its stream. A text the user did not
    // touch is left as it was read, so a stream written elsewhere keeps what this editor does not
    // show (pictures, tables) and its size, and raises no closing question.
    void WriteToHorse();
    // The diary and the memos typed so far into the horse, the editors left as they are (still
    // modified, so that WriteToHorse writes them again); true when the horse changed.
    bool TypedTextToHorse();

    // The diary as the editor holds it, stored or not; none before the page was loaded.
    const QTextDocument *LoadedDiary() const;

    // Inserts the horse's feeding at the top of the diary (also the ration page's command).
    void btnAddRationClick();

protected:
    // The page opens with its diary taking what the user types (not when its window is restored).
    void showEvent(QShowEvent *event) override;

private:
    void layOut();
    void connectControls();
    void btnAddDateClick();
    void btnAddHorseInfoClick();
    void btnClearDiaryClick();
    void btnPrintDiaryClick();
    // Each memo with the horse's stream it is kept in.
    std::array<std::pair<QPlainTextEdit *, QByteArray *>, 3> memoStreams() const;

    THorse *m_horse = nullptr;

    TDiaryEditor *m_diary;
    QPushButton *btnAddDate;
    QPushButton *btnAddRation;
    QPushButton *btnAddHorseInfo;
    QPushButton *btnClearDiary;
    QToolButton *imgDiaryReady;
    QGroupBox *gbHorseInformation;
    QPlainTextEdit *meAvtegn;
    QPlainTextEdit *meKondisjon;
    QPlainTextEdit *meEierOpplysninger;
};
