/*
 * Runs the web-horse centre: it loads the overview of web horses from the service, shows it
 * filtered and sorted, and gathers selected horses into stables that go into the tree or are
 * discarded. FOverview holds the entries, cbTimeScopeChange turns them into a list of keys, and
 * FRows shows those keys as rows. A new stable is ActiveStable while it is being prepared and
 * moves to FTransportStables on OK. Handlers that change this state finish through
 * ShowSelectionStatus, directly or by way of cbTimeScopeChange, so that the texts and the visible
 * controls match it again.
 */
#include "shell/web_horse_window.h"

#include "foundation/app_context.h"
#include "foundation/file_names.h"
#include "foundation/http_client.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_urls.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "horses/web_horse_import.h"
#include "presentation/command_state_rules.h"
#include "presentation/stable_name_check.h"
#include "presentation/web_horse_count_rules.h"
#include "presentation/web_horse_list_model.h"
#include "presentation/web_horse_quick_lists.h"
#include "shell/user_account.h"
#include "shell/web_horse_count.h"
#include "shell/web_horse_quick_list_area.h"
#include "shell/web_horse_reply_file.h"
#include "shell/web_horse_transfer.h"
#include "platform/named_control.h"
#include "widgets/picture_icons.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The client's own error text wins; without one the status number has to do, so a bare 404 becomes
// "HTTP 404".
QString WebHorseFailureText(const HttpResponse &reply)
{
    return reply.error.isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status) : reply.error;
}

} // namespace

TfrmWebHorse::TfrmWebHorse(TWebHorseServices services, QWidget *parent)
    : QWidget(parent), FServices(std::move(services))
{
    setObjectName(QStringLiteral("frmWebHorse"));
    buildControls();
    ShowWebHorseCounts();
    Oversett();
    if (HasUserID())
        memoStatus->setPlainText(
            QStringList{TranslateKey("WebHorseStartHelp1Txt"), TranslateKey("WebHorseStartHelp2Txt"),
                        TranslateKey("WebHorseStartHelp3Txt"), TranslateKey("WebHorseStartHelp4Txt")}
                .join(QLatin1Char('\n')));
    else
        memoStatus->setPlainText(UserIDOnlyNote(TranslateKey("WebHorsesTxt")));
    // ShowSelectionStatus would overwrite the start text just put into memoStatus, so the
    // constructor updates the controls alone.
    SetControlVisibility();
}

TfrmWebHorse::~TfrmWebHorse()
{
    // Closing discards the waiting stables also when the window goes without a close event.
    CancelTransportStables(FTransportStables);
}

// Creates the controls and connects them, but sets almost no texts; those come from Oversett. It
// has to run before the other steps of the constructor, since they use these controls.
void TfrmWebHorse::buildControls()
{
    auto *top = new QVBoxLayout(this);
    auto *strip = new QHBoxLayout;
    imgCounts = NewNamed<QLabel>("imgCounts", this);
    imgCounts->setFixedSize(40, 40);
    lblCounts = NewNamed<QLabel>("lblCounts", this);
    memoStatus = NewNamed<QPlainTextEdit>("memoStatus", this);
    memoStatus->setReadOnly(true);
    memoStatus->setMaximumHeight(110);
    strip->addWidget(imgCounts);
    strip->addWidget(lblCounts);
    strip->addWidget(memoStatus, 1);
    top->addLayout(strip);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    btnLoadOverview = NewNamed<QPushButton>("btnLoadOverview", this);
    cbAddRoughage = NewNamed<QCheckBox>("cbAddRoughage", this);
    cbAddRoughage->setChecked(true);
    // The box is hidden yet checked, and its state still counts: GetWebHorse and btnStableOKClick
    // read it, so roughage is asked for unless code unchecks it.
    cbAddRoughage->hide();
    pnlStable = NewNamed<QWidget>("pnlStable", this);
    auto *stable = new QVBoxLayout(pnlStable);
    btnMakeTransportStable = NewNamed<QPushButton>("btnMakeTransportStable", pnlStable);
    lblStableName = NewNamed<QLabel>("lblStableName", pnlStable);
    edStableName = NewNamed<QLineEdit>("edStableName", pnlStable);
    pnlQuickFeedList = new TWebHorseQuickListArea(FServices.UserData, pnlStable);
    btnStableOK = NewNamed<QPushButton>("btnStableOK", pnlStable);
    btnStableCancel = NewNamed<QPushButton>("btnStableCancel", pnlStable);
    for (QWidget *w : {static_cast<QWidget *>(btnMakeTransportStable), static_cast<QWidget *>(lblStableName),
                       static_cast<QWidget *>(edStableName), static_cast<QWidget *>(pnlQuickFeedList),
                       static_cast<QWidget *>(btnStableOK), static_cast<QWidget *>(btnStableCancel)})
        stable->addWidget(w);
    pnlTransfer = NewNamed<QWidget>("pnlTransfer", this);
    auto *transfer = new QVBoxLayout(pnlTransfer);
    btnTransferTotvAll = NewNamed<QPushButton>("btnTransferTotvAll", pnlTransfer);
    btnCancelTransfer = NewNamed<QPushButton>("btnCancelTransfer", pnlTransfer);
    transfer->addWidget(btnTransferTotvAll);
    transfer->addWidget(btnCancelTransfer);
    left->addWidget(btnLoadOverview);
    left->addWidget(cbAddRoughage);
    left->addWidget(pnlStable);
    left->addWidget(pnlTransfer);
    left->addStretch();
    body->addLayout(left);

    pnlSelection = NewNamed<QWidget>("pnlSelection", this);
    auto *right = new QVBoxLayout(pnlSelection);
    auto *boxes = new QHBoxLayout;
    lblListCount = NewNamed<QLabel>("lblListCount", pnlSelection);
    cbShowNewHorseCases = NewNamed<QCheckBox>("cbShowNewHorseCases", pnlSelection);
    cbShowNewHorseCases->setChecked(true);
    btnSelectAll = NewNamed<QPushButton>("btnSelectAll", pnlSelection);
    btnDeselect = NewNamed<QPushButton>("btnDeselect", pnlSelection);
    btnResetSelections = NewNamed<QPushButton>("btnResetSelections", pnlSelection);
    cbRegions = NewNamed<QComboBox>("cbRegions", pnlSelection);
    cbTimeScope = NewNamed<QComboBox>("cbTimeScope", pnlSelection);
    lblCustomers = NewNamed<QLabel>("lblCustomers", pnlSelection);
    cbCustomers = NewNamed<QComboBox>("cbCustomers", pnlSelection);
    cbCustomers->setMaxVisibleItems(20);
    lblConsultants = NewNamed<QLabel>("lblConsultants", pnlSelection);
    cbConsultants = NewNamed<QComboBox>("cbConsultants", pnlSelection);
    cbConsultants->setMaxVisibleItems(10);
    // Two rows, so that the texts keep their width beside the stable area at 1366 pixels.
    auto *commands = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{cbShowNewHorseCases, btnSelectAll, btnDeselect, btnResetSelections})
        commands->addWidget(w);
    commands->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{cbRegions, cbTimeScope, lblCustomers, cbCustomers, lblConsultants,
                                                       cbConsultants})
        boxes->addWidget(w);
    boxes->addStretch();
    right->addWidget(lblListCount);
    right->addLayout(commands);
    right->addLayout(boxes);
    lvWebHorses = NewNamed<QTableView>("lvWebHorses", pnlSelection);
    // The view is the model's parent, so Qt deletes the model together with it.
    FRows = new TWebHorseListModel(lvWebHorses);
    FRows->SetFlagPictures(CountryFlagPixmap);
    // setModel gives the view a new selection model, so the selectionChanged connection below has
    // to be made after this line.
    lvWebHorses->setModel(FRows);
    lvWebHorses->setIconSize(QSize(20, 14));
    lvWebHorses->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvWebHorses->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvWebHorses->setShowGrid(true);
    lvWebHorses->verticalHeader()->hide();
    lvWebHorses->setContextMenuPolicy(Qt::CustomContextMenu);
    right->addWidget(lvWebHorses, 1);
    body->addWidget(pnlSelection, 1);
    top->addLayout(body, 1);

    connect(btnLoadOverview, &QPushButton::clicked, this, &TfrmWebHorse::btnLoadOverviewClick);
    // The activated signal of a combo box and the clicked signal of a check box come from the
    // user, not from setCurrentIndex, clear or setChecked. That is why FillSelectionBoxes can
    // refill the boxes from within cbTimeScopeChange without starting it again.
    connect(cbTimeScope, &QComboBox::activated, this, [this] { cbTimeScopeChange(cbTimeScope); });
    connect(cbShowNewHorseCases, &QCheckBox::clicked, this, [this] { cbTimeScopeChange(cbShowNewHorseCases); });
    // The region is remembered as text because FillSelectionBoxes empties the box and then looks
    // the text up again to restore the choice.
    connect(cbRegions, &QComboBox::activated, this, [this] {
        RegionSelectionText = cbRegions->currentText();
        cbTimeScopeChange(cbRegions);
    });
    connect(cbCustomers, &QComboBox::activated, this, [this] { cbTimeScopeChange(cbCustomers); });
    connect(cbConsultants, &QComboBox::activated, this, [this] { cbTimeScopeChange(cbConsultants); });
    connect(btnResetSelections, &QPushButton::clicked, this, &TfrmWebHorse::btnResetSelectionsClick);
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { lvWebHorses->selectAll(); });
    connect(btnDeselect, &QPushButton::clicked, this, [this] { lvWebHorses->clearSelection(); });
    connect(lvWebHorses->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmWebHorse::ShowSelectionStatus);
    connect(lvWebHorses->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmWebHorse::lvWebHorsesColumnClick);
    // Qt reports this position in viewport coordinates for a scroll area, which is what rowAt
    // expects. Below the last row rowAt gives -1, and ResetHandledBy then depends on finding no
    // entry for it.
    connect(lvWebHorses, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { ResetHandledBy(lvWebHorses->rowAt(at.y())); });
    connect(btnMakeTransportStable, &QPushButton::clicked, this, &TfrmWebHorse::btnMakeTransportStableClick);
    connect(btnStableOK, &QPushButton::clicked, this, &TfrmWebHorse::btnStableOKClick);
    connect(btnStableCancel, &QPushButton::clicked, this, &TfrmWebHorse::btnStableCancelClick);
    // Qt calls slots in the order of connection. These two handlers therefore finish their work
    // before ShowWebHorseCounts, connected to the same buttons below, asks the service for new
    // counts.
    connect(btnTransferTotvAll, &QPushButton::clicked, this, &TfrmWebHorse::btnTransferTotvAllClick);
    connect(btnCancelTransfer, &QPushButton::clicked, this, &TfrmWebHorse::btnCancelTransferClick);
    // The counts change once stables went over or were given up.
    for (QPushButton *button : {btnTransferTotvAll, btnCancelTransfer})
        connect(button, &QPushButton::clicked, this, &TfrmWebHorse::ShowWebHorseCounts);
}

bool TfrmWebHorse::HasUserID() const
{
    return FServices.UserID != 0;
}

// True means refused, and the user has then been told. Callers put it last in their conditions, so
// that the message appears just when everything else would have let the action go on.
bool TfrmWebHorse::RefusedWithoutUserID()
{
    if (HasUserID())
        return false;
    UserPrompter().showMessage(UserIDOnlyNote(TranslateKey("WebHorsesTxt")));
    return true;
}

// Without a client or a user ID no request is made, and a default-constructed reply takes the same
// path through WebHorseCountsOf. The constructor calls this, and so does each click that transfers
// or cancels the waiting stables.
void TfrmWebHorse::ShowWebHorseCounts()
{
    const HttpResponse reply =
        FServices.Http && HasUserID() ? FServices.Http->get(QUrl(WebHorseCountURL(FServices.UserID))) : HttpResponse();
    if (reply.complete())
        KeepWebHorseReply(reply.body);
    const TWebHorseCounts counts = WebHorseCountsOf(reply);
    lblCounts->setText(WebHorseHint(counts.Total, counts.New));
    const int picture = WebHorseIcon(counts.New);
    // The index is kept as a property because the pixmap itself does not tell which picture it was
    // made from.
    imgCounts->setProperty("ImageIndex", picture);
    imgCounts->setPixmap(PictureIcon(picture).pixmap(40, 40));
    // Without a value the box stays as the user left it. Setting it here does not refill the
    // table, since setChecked sends no clicked signal.
    if (const std::optional<bool> onlyUnhandled = WebHorseUnhandledOnlyAfterCounts(counts.Total, counts.New))
        cbShowNewHorseCases->setChecked(*onlyUnhandled);
}

void TfrmWebHorse::Oversett()
{
    setWindowTitle(TranslateKey("WebHorsesTxt"));
    cbShowNewHorseCases->setText(TranslateKey("ShowUnhandledHorsesTxt"));
    lblCustomers->setText(TranslateKey("CustomerTxt"));
    lblConsultants->setText(TranslateKey("ConsultantTxt"));
    btnLoadOverview->setText(TranslateKey("LoadFromServerTxt"));
    btnMakeTransportStable->setText(TranslateKey("PrepareTransportStableTxt"));
    lblStableName->setText(TranslateKey("StableNameTxt") + QStringLiteral(" (") + TranslateKeyLowerFirst("ChangeTxt") +
                           QLatin1Char(' ') + TranslateKeyLowerFirst("OptionalTxt") + QLatin1Char(')'));
    btnStableOK->setText(TranslateTextUpperFirst(QStringLiteral("StableTxt")) + QStringLiteral(" OK"));
    btnStableCancel->setText(TranslateKey("CancelTxt"));
    btnCancelTransfer->setText(TranslateKey("CancelTxt"));
    btnTransferTotvAll->setText(TranslateKey("TransferTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("StablesTxt"));
    cbAddRoughage->setText(TranslateKey("AddRoughageTxt"));
    btnSelectAll->setText(TranslateKey("SelectAllTxt"));
    btnDeselect->setText(TranslateKey("DeSelectTxt"));
    btnResetSelections->setText(TranslateKey("ResetTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("SelectionsTxt"));
    // The position of each text is cast to TTimeScope in cbTimeScopeChange, so the order here has
    // to follow that enumeration: today is index 0, yesterday 1, and so on to all data at 6.
    // Setting the texts again also puts the scope back to tsAll.
    cbTimeScope->clear();
    for (const char *key :
         {"TodayTxt", "YesterdayTxt", "ThisWeekTxt", "LastWeekTxt", "ThisMonthTxt", "LastMonthTxt", "AllDataTxt"})
        cbTimeScope->addItem(TranslateKey(key));
    cbTimeScope->setCurrentIndex(tsAll);
    pnlQuickFeedList->Oversett();
    RegionSelectionText = QString::fromLatin1(AllWebHorseRegionsText);
    ShowRegionHeading();
}

void TfrmWebHorse::ShowRegionHeading()
{
    // FOverview is null until the first load, and the heading is asked for even then. A width of 0
    // or less leaves the column as it is.
    const TWebHorseRegionColumn column = WebHorseRegionColumn(FOverview.get());
    FRows->SetRegionHeading(column.Heading);
    if (column.Width > 0)
        lvWebHorses->setColumnWidth(whcRegion, column.Width);
}

void TfrmWebHorse::btnLoadOverviewClick()
{
    if (RefusedWithoutUserID())
        return;
    pnlSelection->hide();
    // A new empty collection replaces the old one before the request. If loading fails, FOverview
    // is thus empty rather than null, and cbTimeScopeChange below goes on to show no old entries.
    FOverview = std::make_unique<TWebHorseInfoCollection>();
    // The model was last given a pointer to the collection that the line above destroyed, so it is
    // detached before anything else happens.
    FRows->SetRows(nullptr, {});
    const HttpResponse reply = FServices.Http->get(QUrl(WebHorseListURL(FServices.UserID)));
    if (!reply.complete()) {
        UserPrompter().showMessage(TranslateKey("WebHorseUpdateFailureTxt") +
                                   QStringLiteral("\n\n") + WebHorseFailureText(reply));
    } else {
        KeepWebHorseReply(reply.body);
        // A failure is reported but does not end the method; the table is filled from what the
        // collection holds after the attempt.
        const QString failure = FOverview->ReadOverview(reply.body);
        if (!failure.isEmpty())
            UserPrompter().showMessage(TranslateKey("ErrorInWebHorseOverviewDataTxt").arg(failure));
    }
    ShowRegionHeading();
    // No sender means that no customer, consultant or region filter is applied.
    cbTimeScopeChange(nullptr);
}

// Rebuilds the rows from FOverview: the time scope and the check box choose the keys, and the box
// given as sender may narrow them. Other callers pass nullptr or another control to get the list
// without such a filter.
void TfrmWebHorse::cbTimeScopeChange(QObject *sender)
{
    if (!FOverview) {
        FRows->SetRows(nullptr, {});
        pnlSelection->hide();
        return;
    }
    QList<int> keys = FOverview->GetWebHorseInfoCollectionIDList(TTimeScope(cbTimeScope->currentIndex()),
                                                                 cbShowNewHorseCases->isChecked());
    // Filters do not add up. If the user picks a region and then a customer, the second call
    // starts again from the time scope and applies the customer alone. The current texts have to
    // be read here, because FillSelectionBoxes clears the boxes further down.
    if (sender == cbCustomers)
        keys = FilterWebHorseKeys(*FOverview, keys, TWebHorseFilter::wfCustomer, cbCustomers->currentText());
    else if (sender == cbConsultants)
        keys = FilterWebHorseKeys(*FOverview, keys, TWebHorseFilter::wfConsultant, cbConsultants->currentText());
    else if (sender == cbRegions)
        keys = FilterWebHorseKeys(*FOverview, keys, TWebHorseFilter::wfRegion, RegionSelectionText);
    // The rows come before the boxes, since FillSelectionBoxes takes the customers from
    // FRows->Keys().
    FRows->SetRows(FOverview.get(), keys);
    FillSelectionBoxes();
    ShowSelectionStatus();
}

void TfrmWebHorse::FillSelectionBoxes()
{
    // Regions and consultants are gathered from the whole overview, so the user can switch from
    // one to another. The customers further down come from the rows now shown.
    const QStringList regions = WebHorseRegions(*FOverview);
    cbRegions->clear();
    if (!regions.isEmpty()) {
        cbRegions->addItem(QString::fromLatin1(AllWebHorseRegionsText));
        cbRegions->addItems(regions);
        // findText gives -1 when the remembered region is not in this overview, and max turns that
        // into 0, the item for all regions. MatchFixedString compares without regard to case.
        cbRegions->setCurrentIndex(std::max(0, cbRegions->findText(RegionSelectionText, Qt::MatchFixedString)));
    }
    cbRegions->setVisible(!regions.isEmpty());
    cbConsultants->clear();
    cbConsultants->addItems(WebHorseConsultants(*FOverview));
    // Qt makes the first item current when an empty box is filled. Index -1 undoes that, so that
    // no consultant seems to be chosen; the customer box below gets the same treatment.
    cbConsultants->setCurrentIndex(-1);
    cbCustomers->clear();
    cbCustomers->addItems(WebHorseCustomers(*FOverview, FRows->Keys()));
    cbCustomers->setCurrentIndex(-1);
}

void TfrmWebHorse::btnResetSelectionsClick()
{
    // The region goes back to all, while the time scope and the check box keep their settings.
    RegionSelectionText = QString::fromLatin1(AllWebHorseRegionsText);
    cbTimeScopeChange(nullptr);
}

void TfrmWebHorse::lvWebHorsesColumnClick(int column)
{
    if (!FOverview || column == whcKey)
        return;
    // Sorts the keys now shown, so an active filter stays in force. The order lives in that list
    // of keys, which the next cbTimeScopeChange replaces.
    FRows->SetRows(FOverview.get(), SortWebHorseKeys(*FOverview, FRows->Keys(), column));
    lvWebHorses->resizeColumnsToContents();
    ShowSelectionStatus();
}

QList<int> TfrmWebHorse::SelectedKeys() const
{
    QList<int> rows;
    for (const QModelIndex &index : lvWebHorses->selectionModel()->selectedRows())
        rows.append(index.row());
    // Qt does not promise selected rows in table order. Sorting them makes btnStableOKClick fetch
    // and add the horses in the order the user sees.
    std::sort(rows.begin(), rows.end());
    QList<int> keys;
    for (const int row : rows)
        keys.append(FRows->KeyOfRow(row));
    return keys;
}

// Builds the count and status texts anew from the current state, so it has to be called after a
// change and replaces whatever memoStatus showed. It also runs on every change of the selection,
// through the connection in buildControls.
void TfrmWebHorse::ShowSelectionStatus()
{
    TWebHorseStatusInput input;
    input.EntryCount = FOverview ? FOverview->Count() : 0;
    input.RowCount = FRows->rowCount();
    input.SelectedCount = int(lvWebHorses->selectionModel()->selectedRows().size());
    input.OnlyUnhandled = cbShowNewHorseCases->isChecked();
    input.PreparedStable = ActiveStable ? ActiveStable->StableName() : QString();
    for (const auto &stable : FTransportStables)
        input.TransportStables.append({stable->StableName(), int(stable->ActiveHorseList().size())});
    lblListCount->setText(WebHorseListCountText(input));
    memoStatus->setPlainText(WebHorseStatusLines(input).join(QLatin1Char('\n')));
    SetControlVisibility();
}

// Collects the facts and lets WebHorseControlStates decide, so a new rule for the controls mostly
// belongs there. The item counts are read from the boxes, which is why cbTimeScopeChange fills
// them first.
void TfrmWebHorse::SetControlVisibility()
{
    TWebHorseControlInput input;
    input.HasOverview = FOverview != nullptr;
    input.EntryCount = FOverview ? FOverview->Count() : 0;
    input.RowCount = FRows->rowCount();
    input.SelectedCount = int(lvWebHorses->selectionModel()->selectedRows().size());
    input.StableUnderPreparation = ActiveStable != nullptr;
    input.TransportStableCount = int(FTransportStables.size());
    input.CustomerItems = cbCustomers->count();
    input.ConsultantItems = cbConsultants->count();
    input.QuickFeedListCount = pnlQuickFeedList->QuickFeedListCount();
    const TWebHorseControlStates states = WebHorseControlStates(input);
    btnLoadOverview->setEnabled(HasUserID());
    pnlSelection->setVisible(states.SelectionArea);
    cbAddRoughage->setEnabled(states.AddRoughage);
    btnSelectAll->setEnabled(states.SelectAll);
    btnDeselect->setEnabled(states.Deselect);
    // A child widget cannot be seen while its parent is hidden, so the panel has to show as soon
    // as either the stable area or the name and buttons are wanted.
    pnlStable->setVisible(states.StableArea || states.StableNameAndButtons);
    // Disabled during preparation, since another click would replace ActiveStable.
    btnMakeTransportStable->setEnabled(!ActiveStable);
    for (QWidget *w : std::initializer_list<QWidget *>{lblStableName, edStableName, btnStableOK, btnStableCancel})
        w->setVisible(states.StableNameAndButtons);
    pnlQuickFeedList->setVisible(states.QuickFeedListArea);
    pnlTransfer->setVisible(states.TransferArea);
    lblCustomers->setVisible(states.CustomerBox);
    cbCustomers->setVisible(states.CustomerBox);
    lblConsultants->setVisible(states.ConsultantBox);
    cbConsultants->setVisible(states.ConsultantBox);
}

void TfrmWebHorse::btnMakeTransportStableClick()
{
    // The selection is merely checked for being non-empty here. The horses are taken from the
    // selection as it stands when btnStableOKClick runs, so the user can still change it.
    if (SelectedKeys().isEmpty()) {
        UserPrompter().showMessage(TranslateKey("HorseTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("NotSelectedTxt"));
        return;
    }
    // Names in the tree and names of waiting stables both count as taken, as the waiting ones are
    // meant for the same tree.
    QStringList taken = FServices.StableNames ? FServices.StableNames() : QStringList();
    for (const auto &stable : FTransportStables)
        taken.append(stable->StableName());
    auto stable = std::make_unique<TStable>();
    stable->FStableType = TStableType::stWebStable;
    stable->Services.UserData = FServices.UserData;
    stable->SetStableName(NextTransportStableName(
        WebStableNo, [&taken](const QString &name) { return taken.contains(name, Qt::CaseInsensitive); }));
    edStableName->setText(stable->StableName());
    // The user may have changed the quick feed lists since the window opened.
    pnlQuickFeedList->FillQuickFeedLists();
    stable->SetFeedListName();
    stable->InitializeMealhours();
    stable->InitializeFeedListWithGuarantyFeeds();
    // The stable becomes ActiveStable once it is fully set up; ShowSelectionStatus then finds it
    // and shows its name and buttons.
    ActiveStable = std::move(stable);
    ShowSelectionStatus();
}

// Fetches one horse and gives the caller ownership. Null means that the request failed, the XML
// could not be parsed or the root element is not "Horse", and the user has already been told.
// FOverview has to exist, because the error message looks the horse's name up there.
std::unique_ptr<THorse> TfrmWebHorse::GetWebHorse(const QString &ID)
{
    const HttpResponse reply = FServices.Http->get(QUrl(WebHorseGetURL(ID)));
    QString failure;
    if (!reply.ok()) {
        failure = WebHorseFailureText(reply);
    } else {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(reply.body.constData(), size_t(reply.body.size()));
        const pugi::xml_node element = document.document_element();
        if (!parsed)
            failure = QString::fromUtf8(parsed.description());
        else if (QLatin1String(element.name()) != QLatin1String("Horse"))
            failure = TranslateKey("WebHorseReplyHasNoHorseElementTxt");
        else {
            std::unique_ptr<THorse> horse = THorse::Create();
            TWebHorseImportOptions options;
            options.AddTemplateRoughageFeed = cbAddRoughage->isChecked();
            const OperationResult read = LoadFromWebHorseNode(*horse, element, options);
            // A failed import is reported, but the horse is still returned with what was read.
            if (!read.ok)
                UserPrompter().showMessage(horse->HorseName + QStringLiteral(": ") + read.message);
            return horse;
        }
    }
    UserPrompter().showMessage(TranslateKey("ErrorLoadingWebHorseFromServerTxt").arg(FOverview->GetWebHorseName(ID))
                               + QStringLiteral("\r\n") + TranslateKey("ContactVandrelForHelpTxt") + QStringLiteral("\r\n")
                               + TranslateKey("ErrorMessageTxt") + QStringLiteral("\r\n\r\n") + failure);
    return nullptr;
}

// Completes the stable under preparation. Until the name is accepted nothing but the text in the
// name box changes, so after a refusal the user can correct the name and press OK again.
void TfrmWebHorse::btnStableOKClick()
{
    if (!ActiveStable || RefusedWithoutUserID())
        return;
    // Gathered again instead of kept from btnMakeTransportStableClick, since the tree may have
    // changed while the stable was being prepared.
    QStringList taken = FServices.StableNames ? FServices.StableNames() : QStringList();
    for (const auto &stable : FTransportStables)
        taken.append(stable->StableName());
    const QString typed = edStableName->text().trimmed();
    const StableNameVerdict verdict = CheckStableName(QString(), typed, taken);
    if (verdict == StableNameVerdict::Exists) {
        UserPrompter().showMessage(StableNameExistsMessage());
        return;
    }
    if (verdict == StableNameVerdict::Illegal) {
        IsLegalFileName(typed); // tells which characters are illegal
        // The corrected name is offered, not used: the user has to confirm it with another OK.
        edStableName->setText(LegalizeFileName(typed));
        return;
    }
    if (verdict == StableNameVerdict::Empty)
        return;
    ActiveStable->SetStableName(typed);
    ActiveStable->SetFeedListName();
    // The keys are read once, before entries are removed and the selection is cleared; both loops
    // below need the same list.
    const QList<int> keys = SelectedKeys();
    int counter = 0;
    for (const int key : keys) {
        const TWebHorseInfo *entry = FOverview->GetWebHorseInfo(key);
        if (!entry)
            continue;
        std::unique_ptr<THorse> horse = GetWebHorse(entry->ID);
        if (!horse)
            continue;
        // The name is made free among the horses already in the stable, so this has to happen
        // before AddHorse. The counter is shared by the whole loop.
        horse->HorseName = FreeWebHorseName(horse->HorseName, ActiveStable->ActiveHorseList(), counter);
        ActiveStable->AddHorse(std::move(horse));
    }
    // The entries go in a loop of their own because GetWebHorse needs them in FOverview to name a
    // horse in its error message.
    for (const int key : keys)
        FOverview->RemoveWebHorseInfo(key);
    // Applied once the horses have been added, as it is given the whole stable.
    const QString quickList = pnlQuickFeedList->ChosenQuickFeedList();
    if (!quickList.isEmpty())
        GiveWebStableQuickFeedList(*ActiveStable, quickList, cbAddRoughage->isChecked());
    pnlQuickFeedList->ClearQuickFeedListChoice();
    // Moving leaves ActiveStable null, which the status and the controls read as no stable under
    // preparation.
    FTransportStables.push_back(std::move(ActiveStable));
    lvWebHorses->clearSelection();
    // FRows still lists the keys just removed, so the rows are built again from what is left in
    // FOverview.
    cbTimeScopeChange(nullptr);
}

void TfrmWebHorse::btnStableCancelClick()
{
    // Horses are added in btnStableOKClick, which also moves the stable away, so a stable dropped
    // here has no web horses or pictures to discard, and their entries are still in the overview.
    ActiveStable.reset();
    pnlQuickFeedList->ClearQuickFeedListChoice();
    lvWebHorses->clearSelection();
    ShowSelectionStatus();
}

// Tells the service who handles the horse and reports a failure to the user, so callers need no
// message of their own for it. With user ID 57 the field holds "57", or "0" when unhandled is set.
bool TfrmWebHorse::UpdateWebHorseConsultant(const THorse &horse, bool unhandled)
{
    std::vector<MultipartField> fields{
        {QStringLiteral("HorseID"), horse.WebHorseVarnokID.toUtf8(), {}, {}},
        {QStringLiteral("UserID"), unhandled ? QByteArray("0") : QByteArray::number(FServices.UserID), {}, {}},
    };
    const HttpResponse reply = FServices.Http->postMultipart(QUrl(WebHorseUpdateConsultantURL()), fields);
    if (reply.ok())
        return true;
    UserPrompter().showMessage(TranslateKey("ServerDidNotReceiveHorseTxt").arg(horse.HorseName)
                               + QStringLiteral("\r\n\r\n") + WebHorseFailureText(reply) + QStringLiteral("\r\n\r\n")
                               + QString::fromUtf8(reply.body));
    return false;
}

void TfrmWebHorse::btnTransferTotvAllClick()
{
    // The service reads the user ID 0 as "unhandled": the horses stay waiting.
    if (RefusedWithoutUserID())
        return;
    TWebHorseTransferSteps steps;
    steps.TreeStableNames = FServices.StableNames;
    steps.TellHandledBy = [this](const THorse &horse) { return UpdateWebHorseConsultant(horse, false); };
    // Without contacts the step stays empty, and the transfer then skips it.
    if (FServices.Contacts)
        steps.AddContact = [this](const THorse &horse) { AddWebHorseContactInfo(horse, *FServices.Contacts); };
    steps.AddStableToTree = FServices.AddStableToTree;
    // Stables whose renaming the user ended are still in FTransportStables after this call, and
    // the status below lists them.
    TransferTransportStables(FTransportStables, steps);
    ShowSelectionStatus();
}

void TfrmWebHorse::btnCancelTransferClick()
{
    // The entries of these horses left FOverview when their stable was completed, and cancelling
    // does not put them back into the list.
    CancelTransportStables(FTransportStables);
    ShowSelectionStatus();
}

void TfrmWebHorse::closeEvent(QCloseEvent *event)
{
    // This empties the vector, so the same call in the destructor then finds nothing more to do.
    CancelTransportStables(FTransportStables);
    QWidget::closeEvent(event);
}

// Sets a handled horse back to unhandled, at the service first and then in the overview. Rows
// without an entry or without a consultant are ignored silently.
void TfrmWebHorse::ResetHandledBy(int row)
{
    const int key = FRows->KeyOfRow(row);
    const TWebHorseInfo *entry = FOverview ? FOverview->GetWebHorseInfo(key) : nullptr;
    if (!entry || entry->Consultant.isEmpty() || RefusedWithoutUserID())
        return;
    std::unique_ptr<THorse> horse = GetWebHorse(entry->ID);
    if (!horse)
        return;
    // The horse was fetched only to be told about: the picture it brought along goes with it.
    const auto discardPicture = qScopeGuard([&horse] {
        // Runs on every way out from here on, whether the user declines, the service refuses or
        // all goes well. The guard is declared after horse and so is destroyed before it, which
        // keeps the reference valid.
        if (const QString picture = WebHorsePictureToDiscard(*horse); !picture.isEmpty())
            QFile::remove(picture);
    });
    if (YesNoDialog(entry->Horsename, QString(), TranslateKey("SetHorseToUnhandledTxt") + QStringLiteral(" ?")) != mrYes)
        return;
    horse->WebConsultantUserID.clear();
    horse->WebConsultantName.clear();
    // The overview changes just when the service took the update, so after a failure the list goes
    // on showing the consultant.
    if (UpdateWebHorseConsultant(*horse, true))
        FOverview->ClearConsultant(key);
    // This sender matches none of the filter boxes, so the time scope and the check box alone
    // choose the rows.
    cbTimeScopeChange(cbTimeScope);
}
