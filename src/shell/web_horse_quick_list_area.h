#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class StableUserData;

// The quick feed-list area of the web-horse centre: a label, the box of the user's quick feed lists
// (15 dashes while none is chosen), the info button and the button that cancels the choice.
class TWebHorseQuickListArea : public QWidget
{
    Q_OBJECT

public:
    explicit TWebHorseQuickListArea(StableUserData *userData, QWidget *parent = nullptr);

    void Oversett();
    // Refills the box with the names of the user's quick feed lists; no list is chosen afterwards.
    void FillQuickFeedLists();
    int QuickFeedListCount() const { return int(FNames.size()); }
    // The name of the chosen list; empty when none is chosen.
    QString ChosenQuickFeedList() const;
    void ClearQuickFeedListChoice();

    void btnQuickFeedListsInfoClick();
    void btnCancelQuickFeedListChoiceClick() { ClearQuickFeedListChoice(); }

private:
    StableUserData *FUserData;
    QStringList FNames;
    QLabel *lblQuickFeedList = nullptr;
    QComboBox *cbQuickFeedLists = nullptr;
    QPushButton *btnQuickFeedListsInfo = nullptr;
    QPushButton *btnCancelQuickFeedListChoice = nullptr;
};
