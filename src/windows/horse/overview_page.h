#pragma once

#include "horses/rich_text.h"
#include "windows/horse/horse_window_page.h"

#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class QTextEdit;
class QTreeWidget;
class TFeedList;

// The overview of the horse: status flag, name and last change, the information list, the short
// requirement and ration reports, a copy of the diary and the shortcut buttons to the other pages.
class THorseOverviewPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit THorseOverviewPage(QWidget *parent = nullptr);

    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // Whether the short requirement and ration reports still wait to be filled: for the page's first
    // paint, or for their turns after a change of language or of the requirement setup.
    bool TablesWaiting() const { return m_tables != TTables::Shown; }
    // The shortcut button of that name (btnEditHorseProperties, btnShowRequirements, ...).
    QPushButton *Shortcut(const char *name) const;
    // The feed list of the horse's stable, which takes imported analyses too; none without one.
    void SetStableFeedList(TFeedList *list) { m_stableList = list; }
    // The diary as the diary page holds it, typed text not yet stored included; without it, or
    // while it gives none, the short diary copies the horse's stored diary.
    void SetDiarySource(std::function<const QTextDocument *()> source) { m_diarySource = std::move(source); }

    // The web horse's attached documents: its PDF reports opened with the desktop's program, its
    // XML analyses imported as feeds of the owner.
    void ShowPDFFiles();
    void EnterFeedXML();
    // The contacts dialog on the horse's owner.
    void ShowHorseOwner();
    // The extended ration sheet, with its nutrient errors, in an info window of its own.
    void ShowRationSheet();

Q_SIGNALS:
    // The new-feed button: the stable list's feed-list window on its new-feed page.
    void NewFeedRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The short reports' tables: empty until the page is first shown, filled a turn each after
    // its first paint (the requirements first) and again after a change of language or of the
    // requirement setup, and each kept up to date by a refresh once it is filled.
    enum class TTables { BeforeFirstShow, Waiting, RequirementsShown, Shown };

    QPushButton *addShortcut(const char *name);
    // Whether the requirements table was filled since the page was first shown or since the last
    // change of language or requirement setup, so that a refresh keeps it up to date.
    bool requirementsTableFilled() const
    {
        return m_tables == TTables::RequirementsShown || m_tables == TTables::Shown;
    }
    // The requirements table and then the ration table filled, each in a turn of its own.
    void fillTablesInTurns();
    void fillInformation();
    // The name column's width by the lines shown and the list's present width.
    void fitInformationColumns();
    void fillRequirementsTable();
    // The ration's header, buttons and table.
    void fillRation();
    void fillRationTable();
    void fillWebControls();
    void fillShortDiary();

    THorse *m_horse = nullptr;
    TFeedList *m_stableList = nullptr;
    std::function<const QTextDocument *()> m_diarySource;
    TTables m_tables = TTables::BeforeFirstShow;
    bool m_rationShown = false;
    // What the flag and the short diary show: a refresh that finds them unchanged leaves them be,
    // so that they are not drawn again.
    int m_flagPicture = -1;
    std::optional<TRichText> m_shortDiary;
    // The information list's lines as "name=value": what it shows, and by which its name column
    // takes its width.
    QStringList m_informationLines;
    QLabel *imgHorseFlag;
    QLabel *lblHorseName;
    QLabel *lblHorseUpdate;
    QTreeWidget *lvHorseInformation;
    QTextEdit *reShortDiary;
    QTextBrowser *wbRequirementsShort;
    QLabel *paRationHeader;
    QTextBrowser *wbRationShort;
    QPushButton *btnShowRationSheet;
    QWidget *paRapidButtons;
    QWidget *paWebControls;
    QPushButton *btnShowPDFFiles;
    QPushButton *btnEnterFeedXML;
    QPushButton *btnMakeNewHorseFeed;
    QPushButton *btnShowHorseOwner;
};
