#pragma once

#include "windows/horse/horse_window_page.h"

class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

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

    // The shortcut button of that name (btnEditHorseProperties, btnShowRequirements, ...).
    QPushButton *Shortcut(const char *name) const;

private:
    QPushButton *addShortcut(const char *name);
    // The contacts dialog on the horse's owner.
    void ShowHorseOwner();
    void fillInformation();
    void fillRation();

    const THorse *m_horse = nullptr;
    QLabel *imgHorseFlag;
    QLabel *lblHorseName;
    QLabel *lblHorseUpdate;
    QTreeWidget *lvHorseInformation;
    QTextBrowser *wbRequirementsShort;
    QLabel *paRationHeader;
    QTextBrowser *wbRationShort;
    QPushButton *btnShowRationSheet;
    QWidget *paRapidButtons;
};
