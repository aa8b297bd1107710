/*
 * Turns the mix into a feed, adds it to the ticked feed lists and tries it in a horse's ration.
 * Prepare must run when the page becomes active, because it offers the sale price and lists the
 * stables. Saving gathers the fields into one request and records the feed's ID in the shared test
 * state; the stable and horse lists record their choices there too, and the test button reads all
 * three back. Each ID is looked up again at every use, so a stable, horse or feed that has gone
 * meanwhile is noticed and not reached through an old pointer.
 */
#include "windows/feed_mix_save_page.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "presentation/mix_composer.h"
#include "presentation/mix_feed_saver.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int MixHorseIDRole = Qt::UserRole;
} // namespace

// Builds the widgets and layouts once. Captions stay empty until Oversett runs, the feed lists
// until Reset and the stables until Prepare. The test state is held by reference, so it must
// outlive the page.
TFeedMixSavePage::TFeedMixSavePage(TFeedList &mix, const TFeedMixEnvironment &environment, TMixTestState &testState,
                                   QWidget *parent)
    : TFeedMixPage(mix, environment, parent), m_testState(testState)
{
    setObjectName(QStringLiteral("tsSaveMix"));
    paSaveAsFeedInFeedListHeader = NewNamed<QLabel>("paSaveAsFeedInFeedListHeader", this);
    const QFont bold = HeadingFont(*paSaveAsFeedInFeedListHeader);
    paSaveAsFeedInFeedListHeader->setFont(bold);
    lblFeedName = NewNamed<QLabel>("lblFeedName", this);
    edFeedName = NewNamed<QLineEdit>("edFeedName", this);
    lblUserText = NewNamed<QLabel>("lblUserText", this);
    edUsertext = NewNamed<QLineEdit>("edUsertext", this);
    cbIncludeFeedPriceForFeedMix = NewNamed<QCheckBox>("cbIncludeFeedPriceForFeedMix", this);
    lblOutPriceMixFeed = NewNamed<QLabel>("lblOutPriceMixFeed", this);
    nfOutPriceMixFeed = NewNamed<QDoubleSpinBox>("nfOutPriceMixFeed", this);
    nfOutPriceMixFeed->setRange(0.0, 100000.0);
    nfOutPriceMixFeed->setDecimals(2);
    nfOutPriceMixFeed->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Starts disabled to match the unticked check box; the toggled connection below keeps the two
    // in step from here on.
    nfOutPriceMixFeed->setEnabled(false);

    gbBroadcast = NewNamed<QGroupBox>("gbBroadcast", this);
    OvcCheckFeedlists = NewNamed<QListWidget>("OvcCheckFeedlists", gbBroadcast);
    btnSelectAll = NewNamed<QPushButton>("btnSelectAll", gbBroadcast);
    btnDeSelectAll = NewNamed<QPushButton>("btnDeSelectAll", gbBroadcast);
    cbShowOnlyStableFeedLists = NewNamed<QCheckBox>("cbShowOnlyStableFeedLists", gbBroadcast);
    btnSaveFeed = NewNamed<QPushButton>("btnSaveFeed", gbBroadcast);
    auto *broadcast = new QGridLayout(gbBroadcast);
    broadcast->addWidget(OvcCheckFeedlists, 0, 0, 4, 1);
    broadcast->addWidget(btnSelectAll, 0, 1);
    broadcast->addWidget(btnDeSelectAll, 1, 1);
    broadcast->addWidget(cbShowOnlyStableFeedLists, 4, 0);
    broadcast->addWidget(btnSaveFeed, 3, 1);

    auto *test = new QWidget(this);
    paTestOnHorseHeader = NewNamed<QLabel>("paTestOnHorseHeader", test);
    paTestOnHorseHeader->setFont(bold);
    lblSelectStable = NewNamed<QLabel>("lblSelectStable", test);
    lblSelectHorse = NewNamed<QLabel>("lblSelectHorse", test);
    lbFindStable = NewNamed<QListWidget>("lbFindStable", test);
    lbFindHorse = NewNamed<QListWidget>("lbFindHorse", test);
    btnOK = NewNamed<QPushButton>("btnOK", test);
    auto *testGrid = new QGridLayout(test);
    testGrid->addWidget(paTestOnHorseHeader, 0, 0, 1, 2);
    testGrid->addWidget(lblSelectStable, 1, 0);
    testGrid->addWidget(lblSelectHorse, 1, 1);
    testGrid->addWidget(lbFindStable, 2, 0);
    testGrid->addWidget(lbFindHorse, 2, 1);
    testGrid->addWidget(btnOK, 3, 0, 1, 2);

    auto *grid = new QGridLayout(this);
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
    // clicked fires for the user's own clicks and not for setChecked. That matters because the
    // handler flips m_onlyStableLists instead of reading the box.
    connect(cbShowOnlyStableFeedLists, &QCheckBox::clicked, this, [this] { cbShowOnlyStableFeedListsClick(); });
    // toggled, unlike clicked, also follows changes made by code, so the field's enabled state
    // cannot drift from the box.
    connect(cbIncludeFeedPriceForFeedMix, &QCheckBox::toggled, nfOutPriceMixFeed, &QWidget::setEnabled);
    connect(nfOutPriceMixFeed, &QDoubleSpinBox::editingFinished, this, [this] { nfOutPriceMixFeedExit(); });
    connect(btnSaveFeed, &QPushButton::clicked, this, [this] { btnSaveFeedClick(); });
    connect(lbFindStable, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbFindStableDblClick(item->text()); });
    connect(lbFindHorse, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbFindHorseDblClick(item->text()); });
    connect(btnOK, &QPushButton::clicked, this, [this] { cbHesteListeDblClick(); });
}

// Leaves the sale price, its check box and the test state as they were. Ticks in the feed lists
// are lost, because the rows are built anew.
void TFeedMixSavePage::Reset()
{
    // The fields start afresh each time the window shows; a change of captions keeps what was typed.
    edFeedName->setText(TranslateKey("HorseFeedTxt"));
    edUsertext->clear();
    FillTargetFeedLists();
}

void TFeedMixSavePage::Oversett()
{
    btnSaveFeed->setText(TranslateKey("SaveFeedTxt"));
    btnSaveFeed->setToolTip(TranslateKey("SaveMixAsfeedTxt"));
    lblFeedName->setText(TranslateKey("FeedNameForMixTxt"));
    lblUserText->setText(TranslateKey("RecommendedUseTxt"));
    const QString myFeeds = m_environment.MyFeedsFeedListName ? m_environment.MyFeedsFeedListName() : QString();
    gbBroadcast->setTitle(TranslateKey("SelectFeedListsTxt") + QStringLiteral(" (")
                          + TranslateKey("FeedIsSavedAutomaticallyToTxt") + QLatin1Char(' ') + myFeeds
                          + QStringLiteral(") "));
    paTestOnHorseHeader->setText(TranslateKey("TestFeedWithHorseTxt"));
    lbFindStable->setToolTip(TranslateKey("DblClickToSelectTxt"));
    lbFindHorse->setToolTip(TranslateKey("DblClickToSelectTxt"));
    lblSelectStable->setText(TranslateKey("SelectAStableTxt"));
    lblSelectHorse->setText(TranslateKey("SelectAHorseTxt"));
    // Drops the horse's name that lbFindHorseDblClick may have put in this caption; the choice
    // itself stays in the test state.
    btnOK->setText(TranslateKey("TestTxt"));
    paSaveAsFeedInFeedListHeader->setText(TranslateKey("SaveMixAsfeedTxt"));
    btnSelectAll->setText(TranslateKey("SelectAllTxt"));
    btnDeSelectAll->setText(TranslateKey("ResetTxt"));
    cbShowOnlyStableFeedLists->setText(TranslateKey("ShowOnlyStableFeedListsTxt"));
    // The currency symbol is read afresh here, so a changed one shows at the next call.
    lblOutPriceMixFeed->setText(UserCurrencySymbol() + QStringLiteral("/kg"));
    cbIncludeFeedPriceForFeedMix->setText(TranslateKey("IncludeFeedPriceForMixTxt"));
}

// Read live from the field and not trimmed. The window also hands this to the composition page as
// a callback.
QString TFeedMixSavePage::FeedName() const
{
    return edFeedName->text();
}

// Lists the feed lists that may take the mix feed, all unticked. It runs on Reset and whenever the
// stable filter changes, so earlier ticks do not survive either.
void TFeedMixSavePage::FillTargetFeedLists()
{
    {
        // m_onlyStableLists holds the truth and the box follows it; with signals blocked, setting
        // the box wakes no listener.
        const QSignalBlocker blocker(cbShowOnlyStableFeedLists);
        cbShowOnlyStableFeedLists->setChecked(m_onlyStableLists);
    }
    OvcCheckFeedlists->clear();
    const QStringList names = m_environment.FeedListNames ? m_environment.FeedListNames() : QStringList();
    for (const QString &name : names) {
        const TFeedList *list = m_environment.FeedList ? m_environment.FeedList(name) : nullptr;
        // The mix cannot be a target of its own feed, and guaranty and user feed lists are not
        // offered. A name that finds no list is passed over.
        if (!list || list == &OFL || list->IsGuarantyFeedList || list->IsUserFeedList)
            continue;
        if (m_onlyStableLists && !list->IsStableFeedList)
            continue;
        // Giving the list widget as parent both appends the item and makes the widget its owner,
        // so the clear() above deletes it.
        auto *item = new QListWidgetItem(name, OvcCheckFeedlists);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flag alone shows no check box; the item also needs a check state in its data.
        item->setCheckState(Qt::Unchecked);
    }
}

// Works on the rows listed now. With the stable filter on, the lists it leaves out are not ticked.
void TFeedMixSavePage::btnSelectAllClick(bool select)
{
    for (int row = 0; row < OvcCheckFeedlists->count(); ++row)
        OvcCheckFeedlists->item(row)->setCheckState(select ? Qt::Checked : Qt::Unchecked);
}

void TFeedMixSavePage::cbShowOnlyStableFeedListsClick()
{
    m_onlyStableLists = !m_onlyStableLists;
    FillTargetFeedLists();
}

// The typed price counts only once editing ends, by Enter or by leaving the field. Until then
// m_salePrice keeps its former value, and saving and testing use m_salePrice, not the field.
void TFeedMixSavePage::nfOutPriceMixFeedExit()
{
    m_salePrice = nfOutPriceMixFeed->value();
    OvcCheckFeedlists->setFocus();
}

void TFeedMixSavePage::Prepare()
{
    edFeedName->setFocus();
    // A price of 0 is taken as no price: the three price widgets are hidden and m_salePrice is
    // left alone.
    const double price = MixComposer::MixPricePerKg(OFL);
    const bool priced = price != 0.0;
    if (priced) {
        // The mix price is only a first suggestion. With a mix price of 3.50, m_salePrice goes
        // from 0 to 3.50; if the user then enters 4.20 and returns after the mix price rose to
        // 3.80, 4.20 still stands. An entered 0 is replaced by the mix price the next time.
        if (m_salePrice == 0.0)
            m_salePrice = price;
        // The field rounds to two decimals while m_salePrice does not: 3.456 shows as 3.46, and
        // m_salePrice becomes 3.46 only when editing of the field finishes.
        nfOutPriceMixFeed->setValue(m_salePrice);
    }
    cbIncludeFeedPriceForFeedMix->setVisible(priced);
    lblOutPriceMixFeed->setVisible(priced);
    nfOutPriceMixFeed->setVisible(priced);
    lbFindStable->clear();
    lbFindStable->addItems(m_environment.StableNames ? m_environment.StableNames() : QStringList());
    // The horse list appears after a stable is double-clicked, and the button comes on after a
    // horse is. The test state is not cleared here, but the disabled button keeps an earlier
    // choice from being used.
    lblSelectHorse->hide();
    lbFindHorse->hide();
    btnOK->setEnabled(false);
}

// Asks its questions in a fixed order: empty name, no ticked list, name of a web feed, name of a
// user feed. Each can end the save, and SaveMixAsFeed is reached only when all are passed.
void TFeedMixSavePage::btnSaveFeedClick()
{
    const QString name = edFeedName->text();
    // Checked once up front; the web feed and user feed branches further down reuse the same Kind
    // and ExistingID.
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
    // Counts ticks, not request.Targets. If the one ticked list has gone from the tree, Targets is
    // empty, yet the user did choose and is not asked again.
    bool anyTicked = false;
    for (int row = 0; row < OvcCheckFeedlists->count(); ++row)
        anyTicked = anyTicked || OvcCheckFeedlists->item(row)->checkState() == Qt::Checked;
    // Yes means the user wants to choose a list first, so the save stops; any other answer goes on
    // without extra targets.
    if (!anyTicked
        && YesNoDialog(TranslateKey("SaveToTxt") + QLatin1Char('?'), QString(),
                       TranslateKey("SelectFeedListTxt") + QLatin1Char('?'))
            == mrYes)
        return;
    // A web feed's name is refused outright, whereas a user feed's name can be kept if the user
    // agrees to overwrite that feed.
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
        // Set only after a Yes; otherwise the request keeps its default and names no feed to
        // replace.
        request.OverwriteID = check.ExistingID;
    }
    request.Name = name;
    // Relies on the window, which calls StoreFeedType on the composition page before it prepares
    // this page.
    request.Type = OFL.FeedMixFeedType;
    request.UserText = edUsertext->text();
    request.IncludePrice = cbIncludeFeedPriceForFeedMix->isChecked();
    request.SalePrice = m_salePrice;
    const MixFeedSaver::TOutcome outcome = MixFeedSaver::SaveMixAsFeed(OFL, request);
    if (!outcome.Saved)
        return;
    // Recorded before Failure is looked at: an outcome can be Saved and still carry a Failure, and
    // such a feed can be tested although no success message follows.
    m_testState.LastSavedMixFeedID = outcome.FeedID;
    if (!outcome.Failure.isEmpty())
        return; // the failed save of the user's feeds has been told; no list names the feed
    ShowClassicMessage(MixFeedSaver::SavedMessage(
        name, m_environment.MyFeedsFeedListName ? m_environment.MyFeedsFeedListName() : QString(), outcome.AddedTo));
}

void TFeedMixSavePage::lbFindStableDblClick(const QString &stableName)
{
    TStable *stable = m_environment.Stable ? m_environment.Stable(stableName) : nullptr;
    if (!stable)
        return;
    m_testState.TestStableID = stable->Serial.Value();
    // The horse's ID is looked up within the chosen stable, so one from the previous stable must
    // not survive the change. It is cleared before the check for an empty stable, so that path
    // leaves no horse behind either.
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

// Finds the stable through TestStableID, so lbFindStableDblClick must have run first. If the
// stable or the horse is gone, the choice is cleared and the test button turned off.
void TFeedMixSavePage::lbFindHorseDblClick(const QString &horseName)
{
    TStable *stable = m_environment.StableByID ? m_environment.StableByID(m_testState.TestStableID) : nullptr;
    const THorse *horse = stable ? stable->GetHorse(horseName) : nullptr;
    if (!horse) {
        m_testState.TestHorseID.reset();
        btnOK->setText(TranslateKey("HorseNotSelectedTxt"));
        btnOK->setEnabled(false);
        return;
    }
    // A non-null horse implies a non-null stable, so the pointer can be used here without another
    // check.
    m_testState.TestHorseID = stable->GetHorseID(horseName);
    btnOK->setEnabled(true);
    btnOK->setText(TranslateKey("TestTxt") + QStringLiteral(": ") + horse->HorseName);
}

// Runs from the test button. It makes sure that a mix feed was saved, that the feed still exists
// and that the horse can be found, then adds the feed to the horse's own feed list and opens the
// horse's window.
void TFeedMixSavePage::cbHesteListeDblClick()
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
        // Forgets the missing feed, so the next press asks for a save instead of repeating this
        // message.
        m_testState.LastSavedMixFeedID.reset();
        return;
    }
    TStable *stable = m_environment.StableByID ? m_environment.StableByID(m_testState.TestStableID) : nullptr;
    THorse *horse =
        stable && m_testState.TestHorseID ? stable->HorseCollection.GetHorse(*m_testState.TestHorseID) : nullptr;
    // Choosing another stable clears the horse but leaves the button enabled, so a missing choice
    // is caught here. A horse without a feed list counts as none, as there is nothing to add the
    // feed to.
    if (!horse || !horse->FeedList()) {
        ShowClassicMessage(TranslateKey("HorseNotSelectedTxt"));
        m_testState.TestHorseID.reset();
        btnOK->setEnabled(false);
        return;
    }
    // Takes the check box and the price as they stand now, which may differ from those the feed
    // was saved with.
    MixFeedSaver::AddToHorseFeedList(*horse->FeedList(), feedID, cbIncludeFeedPriceForFeedMix->isChecked(),
                                     m_salePrice);
    if (m_environment.OpenHorseAllocation)
        m_environment.OpenHorseAllocation(*horse);
}
