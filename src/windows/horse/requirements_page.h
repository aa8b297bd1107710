#pragma once

#include "windows/horse/horse_window_page.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QTextBrowser;
class QToolButton;

// What the horse needs per day: the user's requirement setup and every nutrient of the
// requirement list as HTML, with the output buttons and the ready image.
class TRequirementsPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TRequirementsPage(QWidget *parent = nullptr);

    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // What the output commands print and the buttons they are bound to.
    QTextBrowser *Browser() const { return wbRequirements; }
    QList<QAbstractButton *> OutputButtons() const;

private:
    const THorse *m_horse = nullptr;
    QLabel *lblRequirementCalculation;
    QTextBrowser *wbRequirements;
    QPushButton *btnPrint_Requirement;
    QPushButton *btnCopyToClipboard_Requirement;
    QPushButton *btnSave_Requirement;
    QPushButton *btnEmail_Requirement;
    QToolButton *imgRequirementsReady;
};
