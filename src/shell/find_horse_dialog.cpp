/*
 * Lets the user find a horse or stable by its name or by its owner, on four tab pages, and open
 * it. FormShow takes a snapshot of the stables from FSource into FLists, and all filters and owner
 * lists work on that snapshot until the next FormShow. Each row carries the serial numbers of its
 * stable and horse. A double click, or Enter when a single row is left, leads to OpenEntry, which
 * passes these numbers to FSource.Open and then either closes the window or loads the lists
 * afresh.
 */
#include "shell/find_horse_dialog.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "platform/named_control.h"
#include "shell/child_windows.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Rows keep serial numbers and not pointers, because a horse or stable can be deleted while its
// row is still on screen. The two roles must differ, or one number would overwrite the other.
constexpr int FindStableSerialRole = Qt::UserRole + 1;
constexpr int FindHorseSerialRole = Qt::UserRole + 2;

// Puts the lines into the list, each with its handles, with none selected.
void ShowFindEntries(QListWidget &list, const std::vector<TFindEntry> &entries)
{
    // Deletes the previous items, so pointers to rows from before this call are no longer valid.
    list.clear();
    for (const TFindEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.Text, &list);
        item->setData(FindStableSerialRole, entry.StableSerial);
        item->setData(FindHorseSerialRole, entry.HorseSerial);
    }
    list.setCurrentRow(-1);
}

QString FindSectionHeading(const char *key)
{
    return QStringLiteral("----- ") + TranslateKey(key) + QStringLiteral(" -----");
}

} // namespace

TfrmFindHorse_Child::TfrmFindHorse_Child(TFindHorseSource source, QWidget *parent)
    : QWidget(parent), FSource(std::move(source))
{
    setObjectName(QStringLiteral("frmFindHorse_Child"));
    // Closing the window also deletes it, so no one may keep a plain pointer to it past that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *headings = new QHBoxLayout;
    lblFindByName = Named(new QLabel(this), "lblFindByName");
    lblFindByOwner = Named(new QLabel(this), "lblFindByOwner");
    lblFindByName->setAlignment(Qt::AlignCenter);
    lblFindByOwner->setAlignment(Qt::AlignCenter);
    headings->addWidget(lblFindByName, 1);
    headings->addWidget(lblFindByOwner, 1);
    layout->addLayout(headings);
    pcSearch = Named(new QTabWidget(this), "pcSearch");
    pcSearch->tabBar()->setExpanding(true);
    // Needed for the line above to have effect: outside document mode QTabWidget gives its tab bar
    // only the width it asks for, and the tabs cannot spread over the window.
    pcSearch->setDocumentMode(true);
    layout->addWidget(pcSearch, 1);
    lblErrorNoHorses = Named(new QLabel(this), "lblErrorNoHorses");
    lblErrorNoHorses->setWordWrap(true);
    // Stays hidden until FormShow finds that there are no horses.
    lblErrorNoHorses->hide();
    layout->addWidget(lblErrorNoHorses);

    const auto page = [this](const char *name) {
        auto *widget = Named(new QWidget(pcSearch), name);
        // A layout built with a widget as parent installs itself there and is owned by it, so the
        // pointer need not be kept.
        new QVBoxLayout(widget);
        return widget;
    };
    tsHorseName = page("tsHorseName");
    lblHorseNameSearch = new QLabel(tsHorseName);
    edHorseNameSearch = Named(new QLineEdit(tsHorseName), "edHorseNameSearch");
    lbFindHorse = Named(new QListWidget(tsHorseName), "lbFindHorse");
    // The element type is spelled out because the controls have different classes and the compiler
    // could not deduce a common one.
    for (QWidget *control : std::initializer_list<QWidget *>{lblHorseNameSearch, edHorseNameSearch, lbFindHorse})
        tsHorseName->layout()->addWidget(control);

    tsStableName = page("tsStableName");
    lblStableNameSearch = new QLabel(tsStableName);
    edStableNameSearch = Named(new QLineEdit(tsStableName), "edStableNameSearch");
    lbFindStables = Named(new QListWidget(tsStableName), "lbFindStables");
    for (QWidget *control : std::initializer_list<QWidget *>{lblStableNameSearch, edStableNameSearch, lbFindStables})
        tsStableName->layout()->addWidget(control);

    tsHorseOwner = page("tsHorseOwner");
    lblSelectHorseOwner = new QLabel(tsHorseOwner);
    cbHorseOwners = Named(new QComboBox(tsHorseOwner), "cbHorseOwners");
    lblOwnerHorses = Named(new QLabel(tsHorseOwner), "lblOwnerHorses");
    lbOwnerHorses = Named(new QListWidget(tsHorseOwner), "lbOwnerHorses");
    for (QWidget *control :
         std::initializer_list<QWidget *>{lblSelectHorseOwner, cbHorseOwners, lblOwnerHorses, lbOwnerHorses})
        tsHorseOwner->layout()->addWidget(control);
    // The owner's list takes the page's height; without it the controls keep to the top.
    static_cast<QVBoxLayout *>(tsHorseOwner->layout())->setStretchFactor(lbOwnerHorses, 100);
    // With the list visible, the spare height is shared 100 to 1, so the spacer gets about one per
    // cent. While the list is hidden the spacer takes all of it. The cast holds because page gives
    // every tab a QVBoxLayout.
    static_cast<QVBoxLayout *>(tsHorseOwner->layout())->addStretch(1);

    tsStableOwner = page("tsStableOwner");
    lblSelectStableOwner = new QLabel(tsStableOwner);
    cbStableOwners = Named(new QComboBox(tsStableOwner), "cbStableOwners");
    lblStablesOwnedBySelectedOwner = Named(new QLabel(tsStableOwner), "lblStablesOwnedBySelectedOwner");
    lbStablesOwnedBySelectedOwner = Named(new QListWidget(tsStableOwner), "lbStablesOwnedBySelectedOwner");
    for (QWidget *control : std::initializer_list<QWidget *>{
             lblSelectStableOwner, cbStableOwners, lblStablesOwnedBySelectedOwner, lbStablesOwnedBySelectedOwner})
        tsStableOwner->layout()->addWidget(control);
    static_cast<QVBoxLayout *>(tsStableOwner->layout())->setStretchFactor(lbStablesOwnedBySelectedOwner, 100);
    static_cast<QVBoxLayout *>(tsStableOwner->layout())->addStretch(1);

    // The titles stay empty here; Oversett fills them in.
    for (QWidget *tab : {tsHorseName, tsStableName, tsHorseOwner, tsStableOwner})
        pcSearch->addTab(tab, QString());
    pcSearch->setCurrentWidget(tsHorseName);

    // Connected only now, because adding the tabs can already emit currentChanged, and
    // pcSearchChange would then run during construction.
    connect(pcSearch, &QTabWidget::currentChanged, this, &TfrmFindHorse_Child::pcSearchChange);
    // Filters at each keystroke. When there are no lists yet, or FilterHorses gives no value, the
    // rows on screen stay as they are.
    connect(edHorseNameSearch, &QLineEdit::textChanged, this, [this](const QString &typed) {
        if (const auto entries = FLists ? FLists->FilterHorses(typed) : std::nullopt)
            ShowFindEntries(*lbFindHorse, *entries);
    });
    connect(edStableNameSearch, &QLineEdit::textChanged, this, [this](const QString &typed) {
        if (const auto entries = FLists ? FLists->FilterStables(typed) : std::nullopt)
            ShowFindEntries(*lbFindStables, *entries);
    });
    // The filter is what lets Enter in these two fields open a single remaining row.
    edHorseNameSearch->installEventFilter(this);
    edStableNameSearch->installEventFilter(this);
    // activated comes only from a choice by the user, not from filling the box in code. FormShow
    // and pcSearchChange therefore call the handler themselves.
    connect(cbHorseOwners, &QComboBox::activated, this, &TfrmFindHorse_Child::cbHorseOwnersCloseUp);
    connect(cbStableOwners, &QComboBox::activated, this, &TfrmFindHorse_Child::cbStableOwnersCloseUp);
    for (QListWidget *list : {lbFindHorse, lbFindStables, lbOwnerHorses, lbStablesOwnedBySelectedOwner})
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { OpenEntry(item); });
    Oversett();
    // Room for the four tabs side by side and a list of some lines.
    setMinimumSize(460, 380);
}

TfrmFindHorse_Child::~TfrmFindHorse_Child() = default;

// Sets every fixed text and can be repeated at any time. The two labels above the owners' lists
// are left out, as their text contains the chosen owner and is written when one is shown.
void TfrmFindHorse_Child::Oversett()
{
    setWindowTitle(TranslateKey("SearchHorseTxt"));
    lblFindByName->setText(FindSectionHeading("FindByNameTxt"));
    lblFindByOwner->setText(FindSectionHeading("FindByOwnerTxt"));
    // Tabs are addressed through their page, so the titles stay right if the order changes. Two
    // tabs read as horses and two as stables; the headings above tell the search by name from the
    // search by owner.
    pcSearch->setTabText(pcSearch->indexOf(tsHorseName), TranslateKey("HorseTxt"));
    pcSearch->setTabText(pcSearch->indexOf(tsStableName), TranslateKey("StableTxt"));
    pcSearch->setTabText(pcSearch->indexOf(tsHorseOwner), TranslateKey("HorseTxt"));
    pcSearch->setTabText(pcSearch->indexOf(tsStableOwner), TranslateKey("StableTxt"));
    lblHorseNameSearch->setText(TranslateKey("HorseNameTxt"));
    lblStableNameSearch->setText(TranslateKey("StableNameTxt"));
    lblSelectHorseOwner->setText(TranslateKey("SelectTxt") + QLatin1Char(' ')
                                 + TranslateKeyLowerFirst("HorseOwnerTxt"));
    lblSelectStableOwner->setText(TranslateKey("StableOwnerTxt"));
    for (QListWidget *list : {lbFindHorse, lbFindStables, lbOwnerHorses, lbStablesOwnedBySelectedOwner})
        list->setToolTip(TranslateKey("DblClickToShowTxt"));
    lblErrorNoHorses->setText(TranslateKey("SearchImpossibleNoDataTxt"));
}

void TfrmFindHorse_Child::showEvent(QShowEvent *event)
{
    // The lists are loaded before the base class handles the event.
    FormShow();
    QWidget::showEvent(event);
}

void TfrmFindHorse_Child::FormShow()
{
    Oversett();
    // The old snapshot is replaced as a whole. Without a Stables callback it is empty, which leads
    // to the message about missing data.
    FLists = std::make_unique<TFindHorseLists>(FSource.Stables ? FSource.Stables() : std::vector<TFindStable>{});
    const bool noHorses = FLists->HorseEntries().empty();
    // Horses alone decide: stables without any horse also hide the search and show the message.
    // The return below then leaves the hidden controls unfilled.
    pcSearch->setVisible(!noHorses);
    lblFindByName->setVisible(!noHorses);
    lblFindByOwner->setVisible(!noHorses);
    lblErrorNoHorses->setVisible(noHorses);
    if (noHorses)
        return;

    // FLists must already be the new one here, since clearing a field that held text runs its
    // filter at once. Clearing an empty field emits nothing, so the full lists are also filled in
    // explicitly below.
    edHorseNameSearch->clear();
    edStableNameSearch->clear();
    ShowFindEntries(*lbFindHorse, FLists->HorseEntries());
    ShowFindEntries(*lbFindStables, FLists->StableEntries());

    cbHorseOwners->clear();
    cbHorseOwners->addItems(FLists->HorseOwners());
    // -1 means no choice and applies when the box is empty. The owner's tab is then hidden as
    // well, since it would have nothing to offer.
    cbHorseOwners->setCurrentIndex(cbHorseOwners->count() > 0 ? 0 : -1);
    pcSearch->setTabVisible(pcSearch->indexOf(tsHorseOwner), cbHorseOwners->count() > 0);
    cbStableOwners->clear();
    cbStableOwners->addItems(FLists->StableOwners());
    cbStableOwners->setCurrentIndex(cbStableOwners->count() > 0 ? 0 : -1);
    pcSearch->setTabVisible(pcSearch->indexOf(tsStableOwner), cbStableOwners->count() > 0);

    // The owners' lists stay out of sight until an owner is shown. If the horses have just one
    // owner, the call below shows that owner's horses at once; with two or more it waits.
    lblOwnerHorses->hide();
    lbOwnerHorses->hide();
    lblStablesOwnedBySelectedOwner->hide();
    lbStablesOwnedBySelectedOwner->hide();
    if (cbHorseOwners->count() == 1)
        cbHorseOwnersCloseUp();
    pcSearch->setCurrentWidget(tsHorseName);
    // Set explicitly, because setCurrentWidget emits no currentChanged when the horse page is
    // already in front, and pcSearchChange then does not set the focus.
    edHorseNameSearch->setFocus();
}

void TfrmFindHorse_Child::pcSearchChange(int page)
{
    // widget gives null for a page number of -1, and then no branch applies.
    QWidget *tab = pcSearch->widget(page);
    if (tab == tsHorseName) {
        // Clearing the field runs the filter again, so the page starts with an empty search text.
        edHorseNameSearch->clear();
        edHorseNameSearch->setFocus();
    } else if (tab == tsStableName) {
        edStableNameSearch->setFocus();
    } else if (tab == tsHorseOwner) {
        // The page shows what the owner in the box owns, so that a single owner needs no choice.
        cbHorseOwners->setFocus();
        cbHorseOwnersCloseUp();
    } else if (tab == tsStableOwner) {
        cbStableOwners->setFocus();
        cbStableOwnersCloseUp();
    }
}

void TfrmFindHorse_Child::cbHorseOwnersCloseUp()
{
    // There is nothing to look up before the first FormShow.
    if (!FLists)
        return;
    // The owner is looked up by the text in the box, which works because FormShow fills the box
    // from the same snapshot.
    const QString owner = cbHorseOwners->currentText();
    const std::vector<TFindEntry> entries = FLists->HorsesOfOwner(owner);
    ShowFindEntries(*lbOwnerHorses, entries);
    if (entries.empty())
        return;
    lblOwnerHorses->setText(TranslateKey("HorsesOwnedByTxt") + QStringLiteral(": ") + owner);
    lblOwnerHorses->show();
    lbOwnerHorses->show();
}

void TfrmFindHorse_Child::cbStableOwnersCloseUp()
{
    if (!FLists)
        return;
    const QString owner = cbStableOwners->currentText();
    const std::vector<TFindEntry> entries = FLists->StablesOfOwner(owner);
    if (entries.empty())
        return;
    ShowFindEntries(*lbStablesOwnedBySelectedOwner, entries);
    // The owner's name goes into the label, so it must be rewritten for each choice.
    lblStablesOwnedBySelectedOwner->setText(TranslateKey("StablesOwnedByTxt") + QStringLiteral(": ") + owner);
    lblStablesOwnedBySelectedOwner->show();
    lbStablesOwnedBySelectedOwner->show();
}

// Only an accepted entry closes the window. A refused one leaves it open with fresh lists, so the
// user can go on searching.
void TfrmFindHorse_Child::OpenEntry(const QListWidgetItem *item)
{
    // Without a row or an Open callback there is nothing to do.
    if (!item || !FSource.Open)
        return;
    const quint64 stable = item->data(FindStableSerialRole).toULongLong();
    const quint64 horse = item->data(FindHorseSerialRole).toULongLong();
    if (FSource.Open(stable, horse)) {
        // Closing sets off the deletion of this window, so the method returns at once and touches
        // no member afterwards.
        CloseChildWindowOf(*this);
        return;
    }
    // The object went from the tree while the window was open: the lists show the tree as it is.
    ShowClassicMessage(item->text() + QStringLiteral(": ") + TranslateKey("NotFoundTxt"));
    // Must come after the message, because refilling the lists deletes their rows and item would
    // then point to nothing.
    FormShow();
}

void TfrmFindHorse_Child::OpenSingleEntry(QListWidget &list)
{
    // If the typed text leaves three rows, Enter does nothing, as it is not clear which one is
    // meant; with exactly one it opens that row. An empty list is ignored too.
    if (list.count() != 1)
        return;
    list.setCurrentRow(0);
    OpenEntry(list.item(0));
}

bool TfrmFindHorse_Child::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main key and the one on the number pad as two different keys, so both are
        // tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edHorseNameSearch)
                OpenSingleEntry(*lbFindHorse);
            else if (watched == edStableNameSearch)
                OpenSingleEntry(*lbFindStables);
            // The key counts as handled even when nothing was opened, so it does not travel on to
            // the field or its parents.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
