/*
 * Lets the user preselect a breed and a quick feed list for a stable. Both choices live on the
 * stable, and FormShow fills the widgets from it, so it has to be called before the page is of
 * use. Handlers change the stable and then refresh the page: ShowPreselectedBreed renews the breed
 * label, while ShowQuickFeedListState brings the label, the selected row and the buttons of the
 * quick lists into line. CaptionsChanged goes out after these changes so that listeners can
 * follow.
 */
#include "windows/stable_settings_page.h"

#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "horses/breeds.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "platform/html_info_window.h"
#include "platform/named_control.h"
#include "presentation/stable_settings_rules.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *StableSettingsButton(const char *name, QWidget *parent)
{
    auto *button = NewNamed<QToolButton>(name, parent);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Gives the user's own breeds when own is true and the general catalogue otherwise. Without user
// data the result is null, which callers must allow for.
const TBreeds *StableSettingsCatalogue(const TStable &stable, bool own)
{
    if (!stable.Services.UserData)
        return nullptr;
    return own ? stable.Services.UserData->UserBreeds() : stable.Services.UserData->Breeds();
}

// Null when the stable has no user data; callers treat that as having no lists.
TFeedListCollection *StableSettingsLists(const TStable &stable)
{
    return stable.Services.UserData ? stable.Services.UserData->UserFeedListCollection() : nullptr;
}

} // namespace

TStableSettingsPage::TStableSettingsPage(TStable &stable, QWidget *parent) : QWidget(parent), OS(stable)
{
    setObjectName(QStringLiteral("tsStableSettings"));
    pcStableSettings = new QTabWidget(this);
    pcStableSettings->setObjectName(QStringLiteral("pcStableSettings"));
    auto *breedPage = new QWidget(pcStableSettings);
    breedPage->setObjectName(QStringLiteral("tsPreselectBreed"));
    auto *quickPage = new QWidget(pcStableSettings);
    quickPage->setObjectName(QStringLiteral("tsPreselectQuickFeedList"));
    // The order fixes the tab numbers Oversett uses: 0 for breeds, 1 for quick feed lists.
    pcStableSettings->addTab(breedPage, QString());
    pcStableSettings->addTab(quickPage, QString());
    BuildBreedPage(breedPage);
    BuildQuickListPage(quickPage);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcStableSettings);
    // Must come last, because it sets texts on widgets that the two build methods create.
    Oversett();
}

void TStableSettingsPage::BuildBreedPage(QWidget *page)
{
    cbStandardBreed = new QComboBox(page);
    cbStandardBreed->setObjectName(QStringLiteral("cbStandardBreed"));
    // Must come before the uses of completer() and lineEdit() below, since a combo box has neither
    // until it is editable.
    cbStandardBreed->setEditable(true);
    // Keeps typed text from being added as an item on Enter, so the list holds only the names
    // FillBreedLists put there.
    cbStandardBreed->setInsertPolicy(QComboBox::NoInsert);
    cbStandardBreed->setMaxVisibleItems(16);
    cbStandardBreed->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cbUserBreeds = new QComboBox(page);
    cbUserBreeds->setObjectName(QStringLiteral("cbUserBreeds"));
    cbUserBreeds->setEditable(true);
    cbUserBreeds->setInsertPolicy(QComboBox::NoInsert);
    cbUserBreeds->setMaxVisibleItems(12);
    lblUserBreed = new QLabel(page);
    lblUserBreed->setObjectName(QStringLiteral("lblUserBreed"));
    btnCancelBreedPreselection = StableSettingsButton("btnCancelBreedPreselection", page);
    lblPreselectedStableFavouriteBreed = new QLabel(page);
    lblPreselectedStableFavouriteBreed->setObjectName(QStringLiteral("lblPreselectedStableFavouriteBreed"));
    // Names in the label are shown as they are, even when they contain characters that look like
    // markup.
    lblPreselectedStableFavouriteBreed->setTextFormat(Qt::PlainText);
    auto *grid = new QGridLayout(page);
    grid->addWidget(cbStandardBreed, 0, 0, 1, 2);
    grid->addWidget(lblUserBreed, 1, 0, 1, 2);
    grid->addWidget(cbUserBreeds, 2, 0, 1, 2);
    grid->addWidget(btnCancelBreedPreselection, 3, 0);
    grid->addWidget(lblPreselectedStableFavouriteBreed, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    // A name picked from the list, or typed and confirmed with Enter.
    for (QComboBox *list : {cbStandardBreed, cbUserBreeds}) {
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // filling the lists does not count as choosing a breed.
        connect(list, &QComboBox::activated, this, [this, list] { cbStandardBreedChange(list); });
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, [this, list] {
            // A listed name comes through activated; the prompt itself is no name.
            const QString text = list->currentText();
            if (list->findText(text) < 0 && text != FSelectBreedText && !text.isEmpty())
                cbStandardBreedChange(list);
        });
    }
    connect(btnCancelBreedPreselection, &QToolButton::clicked, this, [this] { btnCancelBreedPreselectionClick(); });
}

void TStableSettingsPage::BuildQuickListPage(QWidget *page)
{
    lbQuickFeedLists = new QListWidget(page);
    lbQuickFeedLists->setObjectName(QStringLiteral("lbQuickFeedLists"));
    lblSelectedQuickList = new QLabel(page);
    lblSelectedQuickList->setObjectName(QStringLiteral("lblSelectedQuickList"));
    lblSelectedQuickList->setTextFormat(Qt::PlainText);
    lblSelectedQuickList->setWordWrap(true);
    btnSelectQuickFeedList = StableSettingsButton("btnSelectQuickFeedList", page);
    btnDeselectQuickFeedList = StableSettingsButton("btnDeselectQuickFeedList", page);
    btnEditQuickFeedLists = StableSettingsButton("btnEditQuickFeedLists", page);
    btnHelpQuickFeedLists = StableSettingsButton("btnHelpQuickFeedLists", page);
    btnShowQuickFeedPrices = StableSettingsButton("btnShowQuickFeedPrices", page);
    lbFeeds = new QListWidget(page);
    lbFeeds->setObjectName(QStringLiteral("lbFeeds"));
    auto *tools = new QHBoxLayout;
    for (QToolButton *button : {btnSelectQuickFeedList, btnDeselectQuickFeedList, btnEditQuickFeedLists,
                                btnShowQuickFeedPrices, btnHelpQuickFeedLists})
        tools->addWidget(button);
    tools->addStretch();
    auto *lists = new QHBoxLayout;
    lists->addWidget(lbQuickFeedLists);
    lists->addWidget(lbFeeds);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(tools);
    layout->addWidget(lblSelectedQuickList);
    layout->addLayout(lists, 1);
    // A single click only previews the feeds of a list. SetActiveQuickFeedList is called from the
    // double-click and the select button.
    connect(lbQuickFeedLists, &QListWidget::itemClicked, this, [this] {
        FillQuickListFeeds();
        ShowQuickFeedListState();
    });
    connect(lbQuickFeedLists, &QListWidget::itemDoubleClicked, this, [this] { lbQuickFeedListsDblClick(); });
    connect(btnSelectQuickFeedList, &QToolButton::clicked, this, [this] { btnSelectQuickFeedListClick(); });
    connect(btnDeselectQuickFeedList, &QToolButton::clicked, this, [this] { btnDeselectQuickFeedListClick(); });
    connect(btnEditQuickFeedLists, &QToolButton::clicked, this, [this] { btnEditQuickFeedListsClick(); });
    connect(btnShowQuickFeedPrices, &QToolButton::clicked, this, [this] { btnShowQuickFeedPricesClick(); });
    connect(btnHelpQuickFeedLists, &QToolButton::clicked, this, [this] { btnHelpQuickFeedListsClick(); });
    connect(lbFeeds, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { lbFeedsDblClick(item); });
}

void TStableSettingsPage::FormShow()
{
    // The window renews its captions itself once it is shown.
    const QSignalBlocker quiet(this);
    // Ends in ShowPreselectedBreed, whose CaptionsChanged is the signal held back here. The
    // blocker covers this object's own signals, not those of its child widgets.
    FillBreedLists();
    FillQuickFeedLists();
}

// Breeds.

void TStableSettingsPage::FillBreedLists()
{
    // Set before the lists are filled, because ClearBreedSelection writes it as the prompt and the
    // Enter handler compares with it.
    FSelectBreedText = TranslateKey("SelectTxt") + u' ' + TranslateKeyLowerFirst("BreedTxt");
    const TBreeds *catalogue = StableSettingsCatalogue(OS, false);
    const TBreeds *own = StableSettingsCatalogue(OS, true);
    // Null when no breed is found for the stable's stored name; both lists then show the prompt.
    FSelectedBreed = PreselectedBreedOf(OS.PreselectedBreedName(), catalogue, own);
    // The user's own list and its label are hidden when there is nothing in it to pick.
    const bool hasOwn = own && own->Count() > 0;
    lblUserBreed->setVisible(hasOwn);
    cbUserBreeds->setVisible(hasOwn);
    const int country = TPreferences::ActiveCountry();
    const std::pair<QComboBox *, const TBreeds *> lists[] = {{cbStandardBreed, catalogue}, {cbUserBreeds, own}};
    for (const auto &[list, breeds] : lists) {
        const QSignalBlocker quiet(list);
        list->clear();
        if (breeds)
            list->addItems(breeds->GetBreedNames(country));
        // A list shows the breed only when the breed is one of its own.
        const bool ofList = FSelectedBreed && breeds && breeds->GetBreed(FSelectedBreed->GlobalName) == FSelectedBreed;
        // The test above compares the breed objects and not just the names, so an equal global
        // name in the other catalogue does not match. The item is then looked up by its display
        // name for the active country, and -1 leads to the prompt.
        const int at = ofList ? list->findText(FSelectedBreed->DisplayName(country)) : -1;
        if (at >= 0)
            list->setCurrentIndex(at);
        else
            ClearBreedSelection(list);
    }
    ShowPreselectedBreed();
}

void TStableSettingsPage::ClearBreedSelection(QComboBox *list)
{
    const QSignalBlocker quiet(list);
    // Removing the current item also empties the edit field, so the prompt has to be written
    // afterwards.
    list->setCurrentIndex(-1);
    list->setEditText(FSelectBreedText);
}

void TStableSettingsPage::ShowPreselectedBreed()
{
    lblPreselectedStableFavouriteBreed->setText(
        PreselectedBreedLabel(OS.StableName(), FSelectedBreed, TPreferences::ActiveCountry()));
    // Sent on each refresh of the label; during FormShow the blocker there swallows it.
    Q_EMIT CaptionsChanged();
}

// Serves both lists; the one passed in decides which catalogue the name is looked up in.
void TStableSettingsPage::cbStandardBreedChange(QComboBox *list)
{
    const bool own = list == cbUserBreeds;
    // The stable has one preselected breed, so the other list returns to its prompt and at most
    // one list shows a name.
    ClearBreedSelection(own ? cbStandardBreed : cbUserBreeds);
    const TBreeds *breeds = StableSettingsCatalogue(OS, own);
    // The text is matched for the active country, the same one the list was filled for. A refused
    // name puts this list back to its prompt and asks for a new one.
    if (!ChoosePreselectedBreed(OS, breeds, list->currentText(), TPreferences::ActiveCountry())) {
        FSelectedBreed = nullptr;
        ClearBreedSelection(list);
        ShowClassicMessage(TranslateKey("InvalidTxt") + u' ' + TranslateKeyLowerFirst("BreedTxt") + u'\n'
                           + TranslateKey("SelectNewTxt") + u' ' + TranslateKeyLowerFirst("BreedTxt"));
        return;
    }
    // Read back through the name now on the stable, so the label shows what was stored and not the
    // typed text.
    FSelectedBreed = breeds->GetBreed(OS.PreselectedBreedName());
    ShowPreselectedBreed();
}

void TStableSettingsPage::btnCancelBreedPreselectionClick()
{
    // The pointer and the stored name are cleared together, before ShowPreselectedBreed, because
    // the label is made from the pointer.
    FSelectedBreed = nullptr;
    OS.FPreSelectedBreedGlobalName.clear();
    ClearBreedSelection(cbStandardBreed);
    ClearBreedSelection(cbUserBreeds);
    ShowPreselectedBreed();
}

// Quick feed lists.

QString TStableSettingsPage::SelectedListName() const
{
    // Qt keeps the current row and the selected rows apart, so a row can be current without being
    // selected. Such a row counts as no choice, and callers test for the empty name.
    const QListWidgetItem *item = lbQuickFeedLists->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TStableSettingsPage::FillQuickFeedLists()
{
    lbQuickFeedLists->clear();
    if (TFeedListCollection *collection = StableSettingsLists(OS); collection && collection->Count() > 0) {
        QStringList names;
        collection->GetFeedListNameList(names);
        lbQuickFeedLists->addItems(names);
    }
    // Runs before the state is shown, so that the state is worked out from the stable as this call
    // leaves it.
    RenewStableQuickFeedList(OS);
    // Cleared before ShowQuickFeedListState, which fills the feeds when it moves the selection;
    // clearing afterwards would empty them again.
    lbFeeds->clear();
    ShowQuickFeedListState();
}

void TStableSettingsPage::ShowQuickFeedListState()
{
    const TFeedListCollection *collection = StableSettingsLists(OS);
    // No collection counts as 0 lists. The selected row's name goes in too, so a caller that
    // changes the selection must do so before calling this.
    const TQuickFeedListState state =
        QuickFeedListStateFor(OS, collection ? collection->Count() : 0, SelectedListName());
    lblSelectedQuickList->setText(state.Label);
    // There are three cases. With a list on the stable, the row of the state's name becomes
    // current. Without one and with an empty name, the selection is cleared. Without one but with
    // a name, the clicked row stays as it is.
    if (OS.HasQuickFeedlist()) {
        const QList<QListWidgetItem *> found = lbQuickFeedLists->findItems(state.SelectedName, Qt::MatchExactly);
        // Nothing is done when the row is already current, so the feeds are not filled a second
        // time. A move made here sends no itemClicked, so the feeds have to be filled by hand.
        if (!found.isEmpty() && lbQuickFeedLists->currentItem() != found.first()) {
            lbQuickFeedLists->setCurrentItem(found.first());
            FillQuickListFeeds();
        }
    } else if (state.SelectedName.isEmpty()) {
        // The current row and the selection are separate in Qt, so both are reset.
        lbQuickFeedLists->setCurrentItem(nullptr);
        lbQuickFeedLists->clearSelection();
    }
    btnSelectQuickFeedList->setEnabled(state.SelectEnabled);
    btnDeselectQuickFeedList->setEnabled(state.DeselectEnabled);
    btnEditQuickFeedLists->setEnabled(state.EditEnabled);
    btnShowQuickFeedPrices->setEnabled(state.PricesEnabled);
}

void TStableSettingsPage::FillQuickListFeeds()
{
    // Cleared before the checks, so a missing or unknown list leaves no feeds of the previous one
    // behind.
    lbFeeds->clear();
    const TFeedListCollection *collection = StableSettingsLists(OS);
    const QString name = SelectedListName();
    // GetFeedList is used directly below, so the name has to be known to the collection first.
    if (!collection || name.isEmpty() || !collection->HasFeedList(name))
        return;
    // Each row carries its feed's ID, by which a double-click finds the feed.
    for (int ID : collection->GetFeedList(name)->TypeSortedFeedIDs()) {
        const TFeed *feed = TFeedList::GetFeed(ID);
        // A feed that cannot be found still gets a row showing its number: ID 412 appears as
        // "412". Passing lbFeeds adds the item to that list, which then owns it.
        auto *item = new QListWidgetItem(feed ? feed->FeedName : QString::number(ID), lbFeeds);
        item->setData(Qt::UserRole, ID);
    }
}

// Takes the list without a question and, unlike the select button, does not send
// QuickFeedListChosen.
void TStableSettingsPage::lbQuickFeedListsDblClick()
{
    const QString name = SelectedListName();
    if (name.isEmpty())
        return;
    OS.SetActiveQuickFeedList(name);
    FillQuickListFeeds();
    ShowQuickFeedListState();
    Q_EMIT CaptionsChanged();
}

void TStableSettingsPage::btnSelectQuickFeedListClick()
{
    const QString name = SelectedListName();
    if (name.isEmpty())
        return;
    const int answer =
        YesCancelDialog(TranslateKey("QuickFeedListTxt"),
                        u'"' + name + QStringLiteral("\" ") + TranslateKeyLowerFirst("SelectedTxt"), QString());
    // An answer other than yes leaves the stable's list alone. CaptionsChanged goes out either
    // way, while QuickFeedListChosen follows only a yes, after the list is set.
    if (answer == mrYes) {
        OS.SetActiveQuickFeedList(name);
        Q_EMIT CaptionsChanged();
        Q_EMIT QuickFeedListChosen();
    } else {
        Q_EMIT CaptionsChanged();
    }
    ShowQuickFeedListState();
}

void TStableSettingsPage::btnDeselectQuickFeedListClick()
{
    // The row is given up before ShowQuickFeedListState runs, because that method reads the
    // selected name and would otherwise still see the old one.
    lbQuickFeedLists->setCurrentItem(nullptr);
    lbQuickFeedLists->clearSelection();
    // The stable holds the list and its name separately, so both are cleared.
    OS.SetQuickFeedList(nullptr);
    OS.QuickFeedListName.clear();
    // ShowQuickFeedListState does not empty the feeds when no list is left, so it is done here.
    lbFeeds->clear();
    Q_EMIT CaptionsChanged();
    ShowQuickFeedListState();
}

void TStableSettingsPage::btnEditQuickFeedListsClick()
{
    // Checked before use, because the list's name is read through the pointer when the preferences
    // page is opened.
    if (!OS.HasQuickFeedlist()) {
        ShowClassicMessage(TranslateKey("QuickFeedListTxt") + u' ' + TranslateKeyLowerFirst("NotSelectedTxt"));
        return;
    }
    ShellWindows *windows = CurrentShellWindows();
    if (!windows) {
        ShowClassicMessage(TranslateKey("CommandNotAvailableTxt").arg(TranslateKey("SettingsTxt")));
        return;
    }
    windows->ShowPreferencesPage(QStringLiteral("tsQuickFeedLists"), OS.QuickFeedList()->FeedListName);
    // The stable and the collection are read again after the call, so the label and buttons show
    // their present state.
    ShowQuickFeedListState();
}

void TStableSettingsPage::btnShowQuickFeedPricesClick()
{
    TFeedList *list = OS.QuickFeedList();
    // There are three outcomes: a list with priced feeds opens the table, a list without them
    // gives a message with its name, and no list at all shows nothing. The state is renewed in
    // each case.
    if (list && list->PricedFeedCount(-1) > 0)
        ShowHTMLInInfoWindow(list->GetAllFeedPricesAsHTML(), TranslateKey("FeedPricesTxt"), 1, false);
    else if (list)
        ShowClassicMessage(TranslateKey("FeedPricesTxt") + u' ' + TranslateKeyLowerFirst("MissingTxt")
                           + QStringLiteral(": ") + list->FeedListName);
    ShowQuickFeedListState();
}

// When the link cannot be opened, the message shows the address instead.
void TStableSettingsPage::btnHelpQuickFeedListsClick()
{
    // The help page opens in the user's browser.
    if (!OpenMailOrWebLink(TPreferences::QuickFeedsHelpStableURL()))
        ShowClassicMessage(TranslateKey("HelpTxt") + QStringLiteral(": ") + TPreferences::QuickFeedsHelpStableURL());
}

void TStableSettingsPage::lbFeedsDblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // The row's own feed of the quick list, found by the ID it carries.
    const TFeed *feed = TFeedList::GetFeed(item->data(Qt::UserRole).toInt());
    // A row that shows only a number because its feed was not found opens nothing.
    if (feed)
        ShowHTMLInInfoWindow(feed->ReportComplete_NutrientValuesAsHTML(), feed->FeedName, 0, false);
    lbFeeds->clearSelection();
}

// Sets the fixed captions only. The two state labels and the breed prompt are made while the lists
// are filled, so a change of language needs FormShow as well.
void TStableSettingsPage::Oversett()
{
    pcStableSettings->setTabText(0, TranslateKey("PreselectedBreedTxt"));
    pcStableSettings->setTabText(1, TranslateKey("QuickFeedListTxt"));
    lblUserBreed->setText(TranslateKey("MyBreedsTxt"));
    btnCancelBreedPreselection->setText(TranslateKey("ResetTxt"));
    // The buttons show text only, so a new one without an entry here would appear blank.
    const std::pair<QToolButton *, const char *> buttons[] = {
        {btnSelectQuickFeedList, "SelectTxt"},     {btnDeselectQuickFeedList, "DeselectTxt"},
        {btnEditQuickFeedLists, "EditTxt"},        {btnHelpQuickFeedLists, "HelpTxt"},
        {btnShowQuickFeedPrices, "FeedPricesTxt"},
    };
    for (const auto &[button, key] : buttons)
        button->setText(TranslateKey(key));
}
