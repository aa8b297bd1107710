/*
 * Lets the user pick one of their quick feed lists from a box whose item 0 means no choice, see
 * information on the lists, and cancel the choice. FillQuickFeedLists reads the names into FNames,
 * and the box, the count and the information text all work from that copy, so it has to run again
 * after the user's lists change. The constructor fills the box but sets no label or tooltip texts;
 * the owner gets those by calling Oversett.
 */
#include "shell/web_horse_quick_list_area.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/stable_services.h"
#include "nutrition/feed_list_collection.h"
#include "presentation/web_horse_quick_lists.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWebHorseQuickListArea::TWebHorseQuickListArea(StableUserData *userData, QWidget *parent)
    : QWidget(parent), FUserData(userData)
{
    setObjectName(QStringLiteral("pnlQuickFeedList"));
    lblQuickFeedList = new QLabel(this);
    lblQuickFeedList->setObjectName(QStringLiteral("lblQuickFeedList"));
    cbQuickFeedLists = new QComboBox(this);
    cbQuickFeedLists->setObjectName(QStringLiteral("cbQuickFeedLists"));
    btnQuickFeedListsInfo = new QPushButton(QStringLiteral("?"), this);
    btnQuickFeedListsInfo->setObjectName(QStringLiteral("btnQuickFeedListsInfo"));
    btnCancelQuickFeedListChoice = new QPushButton(QStringLiteral("X"), this);
    btnCancelQuickFeedListChoice->setObjectName(QStringLiteral("btnCancelQuickFeedListChoice"));
    for (QPushButton *button : {btnQuickFeedListsInfo, btnCancelQuickFeedListChoice})
        button->setFixedWidth(28);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(cbQuickFeedLists, 1);
    row->addWidget(btnQuickFeedListsInfo);
    row->addWidget(btnCancelQuickFeedListChoice);
    column->addWidget(lblQuickFeedList);
    column->addLayout(row);

    connect(btnQuickFeedListsInfo, &QPushButton::clicked, this, &TWebHorseQuickListArea::btnQuickFeedListsInfoClick);
    connect(btnCancelQuickFeedListChoice, &QPushButton::clicked, this,
            &TWebHorseQuickListArea::btnCancelQuickFeedListChoiceClick);
    FillQuickFeedLists();
}

void TWebHorseQuickListArea::Oversett()
{
    lblQuickFeedList->setText(TranslateKey("QuickFeedListAvailableTxt"));
    btnQuickFeedListsInfo->setToolTip(TranslateKey("ShowQuickFeedListsAndFeedsTxt"));
    btnCancelQuickFeedListChoice->setToolTip(TranslateKey("CancelSelectionTxt"));
}

void TWebHorseQuickListArea::FillQuickFeedLists()
{
    // Emptied before the user data is looked at, so that without user data or a collection the
    // count is 0 and the box offers just the no-choice item.
    FNames.clear();
    if (TFeedListCollection *lists = FUserData ? FUserData->UserFeedListCollection() : nullptr)
        lists->GetFeedListNameList(FNames);
    cbQuickFeedLists->clear();
    // The first item stands for "no list chosen"; the names follow it.
    cbQuickFeedLists->addItem(NoWebHorseQuickListText());
    cbQuickFeedLists->addItems(FNames);
    ClearQuickFeedListChoice();
}

QString TWebHorseQuickListArea::ChosenQuickFeedList() const
{
    const int index = cbQuickFeedLists->currentIndex();
    // Index 0 is the no-choice item and -1 is Qt's value for no current item, so both give an
    // empty name; the first real list is at index 1.
    return index > 0 ? cbQuickFeedLists->itemText(index) : QString();
}

void TWebHorseQuickListArea::ClearQuickFeedListChoice()
{
    cbQuickFeedLists->setCurrentIndex(0);
}

void TWebHorseQuickListArea::btnQuickFeedListsInfoClick()
{
    const QString chosen = ChosenQuickFeedList();
    TFeedListCollection *lists = FUserData ? FUserData->UserFeedListCollection() : nullptr;
    // The lookup happens just when a list is chosen and a collection exists; otherwise list is
    // null and WebHorseQuickListInfo works from the names alone. Keeping the pointer in a local
    // lets list.get() be used in the call below.
    const TFeedListCollection::FeedListPtr list = chosen.isEmpty() || !lists ? nullptr : lists->GetFeedList(chosen);
    const QString info = WebHorseQuickListInfo(FNames, chosen, list.get());
    if (!info.isEmpty())
        UserPrompter().showMessage(info);
}
