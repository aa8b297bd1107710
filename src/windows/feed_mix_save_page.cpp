// The feed-mix window's save page: the mix becomes one own feed, joins chosen feed lists, and is
// tried in a horse's ration. The stable, the horse and the last saved feed are kept as numbers
// and looked up each time they are used.
#include "windows/feed_mix_window.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "presentation/mix_composer.h"
#include "presentation/mix_feed_saver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int MixHorseIDRole = Qt::UserRole;
} // namespace

QWidget *TfrmFeedCalculator::buildSavePage()
{
    auto *page = new QWidget(pcForm);
    page->setObjectName(QStringLiteral("tsSaveMix"));
    auto label = [](QWidget *parent, const char *name) {
        auto *created = new QLabel(parent);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    auto button = [](QWidget *parent, const char *name) {
        auto *created = new QPushButton(parent);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    paSaveAsFeedInFeedListHeader = label(page, "paSaveAsFeedInFeedListHeader");
    QFont bold = paSaveAsFeedInFeedListHeader->font();
    bold.setBold(true);
    paSaveAsFeedInFeedListHeader->setFont(bold);
    lblFeedName = label(page, "lblFeedName");
    edFeedName = new QLineEdit(page);
    edFeedName->setObjectName(QStringLiteral("edFeedName"));
    lblUserText = label(page, "lblUserText");
    edUsertext = new QLineEdit(page);
    edUsertext->setObjectName(QStringLiteral("edUsertext"));
    cbIncludeFeedPriceForFeedMix = new QCheckBox(page);
    cbIncludeFeedPriceForFeedMix->setObjectName(QStringLiteral("cbIncludeFeedPriceForFeedMix"));
    lblOutPriceMixFeed = label(page, "lblOutPriceMixFeed");
    nfOutPriceMixFeed = new QDoubleSpinBox(page);
    nfOutPriceMixFeed->setObjectName(QStringLiteral("nfOutPriceMixFeed"));
    nfOutPriceMixFeed->setRange(0.0, 100000.0);
    nfOutPriceMixFeed->setDecimals(2);
    nfOutPriceMixFeed->setButtonSymbols(QAbstractSpinBox::NoButtons);
    nfOutPriceMixFeed->setEnabled(false);

    gbBroadcast = new QGroupBox(page);
    gbBroadcast->setObjectName(QStringLiteral("gbBroadcast"));
    OvcCheckFeedlists = new QListWidget(gbBroadcast);
    OvcCheckFeedlists->setObjectName(QStringLiteral("OvcCheckFeedlists"));
    btnSelectAll = button(gbBroadcast, "btnSelectAll");
    btnDeSelectAll = button(gbBroadcast, "btnDeSelectAll");
    cbShowOnlyStableFeedLists = new QCheckBox(gbBroadcast);
    cbShowOnlyStableFeedLists->setObjectName(QStringLiteral("cbShowOnlyStableFeedLists"));
    btnSaveFeed = button(gbBroadcast, "btnSaveFeed");
    auto *broadcast = new QGridLayout(gbBroadcast);
    broadcast->addWidget(OvcCheckFeedlists, 0, 0, 4, 1);
    broadcast->addWidget(btnSelectAll, 0, 1);
    broadcast->addWidget(btnDeSelectAll, 1, 1);
    broadcast->addWidget(cbShowOnlyStableFeedLists, 4, 0);
    broadcast->addWidget(btnSaveFeed, 3, 1);

    auto *test = new QWidget(page);
    paTestOnHorseHeader = label(test, "paTestOnHorseHeader");
    paTestOnHorseHeader->setFont(bold);
    lblSelectStable = label(test, "lblSelectStable");
    lblSelectHorse = label(test, "lblSelectHorse");
    lbFindStable = new QListWidget(test);
    lbFindStable->setObjectName(QStringLiteral("lbFindStable"));
    lbFindHorse = new QListWidget(test);
    lbFindHorse->setObjectName(QStringLiteral("lbFindHorse"));
    btnOK = button(test, "btnOK");
    auto *testGrid = new QGridLayout(test);
    testGrid->addWidget(paTestOnHorseHeader, 0, 0, 1, 2);
    testGrid->addWidget(lblSelectStable, 1, 0);
    testGrid->addWidget(lblSelectHorse, 1, 1);
    testGrid->addWidget(lbFindStable, 2, 0);
    testGrid->addWidget(lbFindHorse, 2, 1);
    testGrid->addWidget(btnOK, 3, 0, 1, 2);

    auto *grid = new QGridLayout(page);
    grid->addWidget(paSaveAsFeedInFeedListHeader, 0, 0, 1, 3);
    grid->addWidget(lblFeedName, 1, 0);
    grid->addWidget(edFeedName, 1, 1, 1, 2);
    grid->addWidget(lblUserText, 2, 0);
    grid->addWidget(edUsertext, 2, 1, 1, 2);
    grid->addWidget(cbIncludeFeedPriceForFeedMix, 3, 0);
    grid->addWidget(lblOutPriceMixFeed, 3, 1);
    grid->addWidget(nfOutPriceMixFeed, 3, 2);
    grid->addWidget(gbBroadcast, 4, 0, 1, 3);
    grid->addWidget(test, 0, 3, 5, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(true); });
    connect(btnDeSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(false); });
    connect(cbShowOnlyStableFeedLists, &QCheckBox::clicked, this, [this] { cbShowOnlyStableFeedListsClick(); });
    connect(cbIncludeFeedPriceForFeedMix, &QCheckBox::toggled, nfOutPriceMixFeed, &QWidget::setEnabled);
    connect(nfOutPriceMixFeed, &QDoubleSpinBox::editingFinished, this, [this] { nfOutPriceMixFeedExit(); });
    connect(btnSaveFeed, &QPushButton::clicked, this, [this] { btnSaveFeedClick(); });
    connect(lbFindStable, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbFindStableDblClick(item->text()); });
    connect(lbFindHorse, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbFindHorseDblClick(item->text()); });
    connect(btnOK, &QPushButton::clicked, this, [this] { cbHesteListeDblClick(); });
    return page;
}

void TfrmFeedCalculator::FillTargetFeedLists()
{
    {
        const QSignalBlocker blocker(cbShowOnlyStableFeedLists);
        cbShowOnlyStableFeedLists->setChecked(ShowOnlyStableFeedListForFeedSave);
    }
    OvcCheckFeedlists->clear();
    const QStringList names = m_environment.FeedListNames ? m_environment.FeedListNames() : QStringList();
    for (const QString &name : names) {
        const TFeedList *list = m_environment.FeedList ? m_environment.FeedList(name) : nullptr;
        if (!list || list == &OFL || list->IsGuarantyFeedList || list->IsUserFeedList)
            continue;
        if (ShowOnlyStableFeedListForFeedSave && !list->IsStableFeedList)
            continue;
        auto *item = new QListWidgetItem(name, OvcCheckFeedlists);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfrmFeedCalculator::btnSelectAllClick(bool select)
{
    for (int row = 0; row < OvcCheckFeedlists->count(); ++row)
        OvcCheckFeedlists->item(row)->setCheckState(select ? Qt::Checked : Qt::Unchecked);
}

void TfrmFeedCalculator::cbShowOnlyStableFeedListsClick()
{
    ShowOnlyStableFeedListForFeedSave = !ShowOnlyStableFeedListForFeedSave;
    FillTargetFeedLists();
}

void TfrmFeedCalculator::nfOutPriceMixFeedExit()
{
    OutPriceFeedMix = nfOutPriceMixFeed->value();
    OvcCheckFeedlists->setFocus();
}

void TfrmFeedCalculator::prepareSavePage()
{
    if (cbFeedType->currentIndex() < 0) {
        SetActivePage(MixingPage);
        cbFeedType->setCurrentIndex(int(MixComposer::SuggestMixFeedType(OFL)));
        ShowClassicMessage(TranslateKey("SelectMatcingFeedTypeTxt") + CRLF
                           + TranslateKey("ControlSuggestedFeedTypeTxt"));
        return;
    }
    OFL.FeedMixFeedType = TFeedType(cbFeedType->currentIndex());
    edFeedName->setFocus();
    const double price = MixComposer::MixPricePerKg(OFL);
    const bool priced = price != 0.0;
    if (priced) {
        if (OutPriceFeedMix == 0.0)
            OutPriceFeedMix = price;
        nfOutPriceMixFeed->setValue(OutPriceFeedMix);
    }
    cbIncludeFeedPriceForFeedMix->setVisible(priced);
    lblOutPriceMixFeed->setVisible(priced);
    nfOutPriceMixFeed->setVisible(priced);
    lbFindStable->clear();
    lbFindStable->addItems(m_environment.StableNames ? m_environment.StableNames() : QStringList());
    lblSelectHorse->hide();
    lbFindHorse->hide();
    btnOK->setEnabled(false);
    UpdateMixPages();
}

void TfrmFeedCalculator::btnSaveFeedClick()
{
    const QString name = edFeedName->text();
    const MixFeedSaver::TNameCheck check = MixFeedSaver::CheckName(name);
    if (check.Kind == MixFeedSaver::TNameKind::Empty) {
        ShowClassicMessage(TranslateKey("FeedNameTxt") + QStringLiteral(": ") + TranslateKey("NameMissingTxt"));
        edFeedName->setFocus();
        return;
    }
    MixFeedSaver::TRequest request;
    for (int row = 0; row < OvcCheckFeedlists->count(); ++row) {
        const QListWidgetItem *item = OvcCheckFeedlists->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        // A list gone from the tree meanwhile is passed over.
        if (TFeedList *list = m_environment.FeedList ? m_environment.FeedList(item->text()) : nullptr)
            request.Targets.push_back(list);
    }
    bool anyTicked = false;
    for (int row = 0; row < OvcCheckFeedlists->count(); ++row)
        anyTicked = anyTicked || OvcCheckFeedlists->item(row)->checkState() == Qt::Checked;
    if (!anyTicked
        && YesNoDialog(TranslateKey("SaveToTxt") + QLatin1Char('?'), QString(),
                       TranslateKey("SelectFeedListTxt") + QLatin1Char('?'))
            == mrYes)
        return;
    if (check.Kind == MixFeedSaver::TNameKind::WebFeed) {
        ShowClassicMessage(MixFeedSaver::WebFeedNameRefusal(name, check.ExistingID));
        edFeedName->setFocus();
        return;
    }
    if (check.Kind == MixFeedSaver::TNameKind::UserFeed) {
        if (YesNoDialog(MixFeedSaver::OverwriteCaption(), MixFeedSaver::OverwriteTitle(name, check.ExistingID),
                        MixFeedSaver::OverwriteText())
            != mrYes) {
            edFeedName->setFocus();
            return;
        }
        request.OverwriteID = check.ExistingID;
    }
    request.Name = name;
    request.Type = TFeedType(std::max(0, cbFeedType->currentIndex()));
    request.UserText = edUsertext->text();
    request.IncludePrice = cbIncludeFeedPriceForFeedMix->isChecked();
    request.SalePrice = OutPriceFeedMix;
    const MixFeedSaver::TOutcome outcome = MixFeedSaver::SaveMixAsFeed(OFL, request);
    if (!outcome.Saved)
        return;
    m_testState.LastSavedMixFeedID = outcome.FeedID;
    if (!outcome.Failure.isEmpty())
        return; // the failed save of the user's feeds has been told; no list names the feed
    ShowClassicMessage(MixFeedSaver::SavedMessage(
        name, m_environment.MyFeedsFeedListName ? m_environment.MyFeedsFeedListName() : QString(), outcome.AddedTo));
}

void TfrmFeedCalculator::lbFindStableDblClick(const QString &stableName)
{
    TStable *stable = m_environment.Stable ? m_environment.Stable(stableName) : nullptr;
    if (!stable)
        return;
    m_testState.TestStableID = stable->Serial.Value();
    m_testState.TestHorseID.reset();
    lbFindHorse->clear();
    if (stable->ActiveHorseCount() == 0) {
        ShowClassicMessage(stableName + QStringLiteral(": ") + TranslateKey("NoHorsesAvailableTxt"));
        lbFindHorse->hide();
        lblSelectHorse->hide();
        return;
    }
    for (THorse *horse : stable->HorseCollection.HorsesInNameOrder()) {
        if (horse->IsArchived())
            continue;
        auto *item = new QListWidgetItem(horse->HorseName, lbFindHorse);
        item->setData(MixHorseIDRole, stable->HorseCollection.GetHorseID(horse));
    }
    lbFindHorse->show();
    lblSelectHorse->show();
}

void TfrmFeedCalculator::lbFindHorseDblClick(const QString &horseName)
{
    TStable *stable = m_environment.StableByID ? m_environment.StableByID(m_testState.TestStableID) : nullptr;
    const THorse *horse = stable ? stable->GetHorse(horseName) : nullptr;
    if (!horse) {
        m_testState.TestHorseID.reset();
        btnOK->setText(TranslateKey("HorseNotSelectedTxt"));
        btnOK->setEnabled(false);
        return;
    }
    m_testState.TestHorseID = stable->GetHorseID(horseName);
    btnOK->setEnabled(true);
    btnOK->setText(TranslateKey("TestTxt") + QStringLiteral(": ") + horse->HorseName);
}

void TfrmFeedCalculator::cbHesteListeDblClick()
{
    if (!m_testState.LastSavedMixFeedID) {
        ShowClassicMessage(TranslateKey("SaveFeedMixBeforeTestingWithHorseTxt"));
        btnSaveFeed->setFocus();
        return;
    }
    const int feedID = *m_testState.LastSavedMixFeedID;
    if (!TFeedList::GetFeed(feedID)) {
        ShowClassicMessage(TranslateKey("FeedTxt") + QStringLiteral(" [ID=") + QString::number(feedID)
                           + QStringLiteral("]: ") + TranslateKey("NotFoundTxt"));
        m_testState.LastSavedMixFeedID.reset();
        return;
    }
    TStable *stable = m_environment.StableByID ? m_environment.StableByID(m_testState.TestStableID) : nullptr;
    THorse *horse =
        stable && m_testState.TestHorseID ? stable->HorseCollection.GetHorse(*m_testState.TestHorseID) : nullptr;
    if (!horse || !horse->FeedList()) {
        ShowClassicMessage(TranslateKey("HorseNotSelectedTxt"));
        m_testState.TestHorseID.reset();
        btnOK->setEnabled(false);
        return;
    }
    MixFeedSaver::AddToHorseFeedList(*horse->FeedList(), feedID, cbIncludeFeedPriceForFeedMix->isChecked(),
                                     OutPriceFeedMix);
    if (m_environment.OpenHorseAllocation)
        m_environment.OpenHorseAllocation(*horse);
}
