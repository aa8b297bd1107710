/*
 * Lets the user set the amounts and prices of a feed mix and shows the resulting total, cost and
 * analysis. The mix list is the one shared state: table edits, spinner clicks and a typed total
 * change it, then go through one update routine that reads the controls back from it. Prepare is
 * where the table gets its height and first active cell, and where a mix without amounts may be
 * given a suggested feed type. That type stays in the combo box until StoreFeedType writes it to
 * the list.
 */
#include "windows/feed_mix_composition_page.h"

#include "foundation/feed_type_name_organizer.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "platform/report_printing.h"
#include "presentation/mix_composer.h"
#include "presentation/mix_report.h"
#include "presentation/mix_table_model.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/masked_number_delegate.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The table is as tall as its rows, at most this many rows with the heading.
constexpr int MixTableMostRows = 13;

// Enter on the table (an open cell editor takes its own keys) goes to the same column of the next row, from the last row to the first.
class TMixTableEnterFilter : public QObject
{
public:
    // The table is both parent and target of the filter, so the filter is deleted with the table
    // and its reference does not outlive it.
    explicit TMixTableEnterFilter(QTableView &table) : QObject(&table), FTable(table) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Return and the keypad's Enter are separate key codes in Qt. With no model or no rows
            // the key falls through to normal handling, which also keeps the modulo below from
            // dividing by zero.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && FTable.model()
                && FTable.model()->rowCount() > 0) {
                const QModelIndex current = FTable.currentIndex();
                const int rows = FTable.model()->rowCount();
                // The modulo wraps the last row to the first: with 5 rows, row 4 gives (4 + 1) % 5
                // = 0, and row 1 gives 2. Without a current cell the move starts at row 0, column
                // 3.
                const int next = current.isValid() ? (current.row() + 1) % rows : 0;
                FTable.setCurrentIndex(FTable.model()->index(next, current.isValid() ? current.column() : 3));
                // Returning true consumes the key, so the table does not also act on it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView &FTable;
};
} // namespace

TFeedMixCompositionPage::TFeedMixCompositionPage(TFeedList &mix, const TFeedMixEnvironment &environment,
                                                 std::function<QString()> analysisTitle, QWidget *parent)
    : TFeedMixPage(mix, environment, parent), m_analysisTitle(std::move(analysisTitle))
{
    setObjectName(QStringLiteral("tsFeedMixing"));
    lblKgFeed = NewNamed<QLabel>("lblKgFeed", this);
    lblFeedType = NewNamed<QLabel>("lblFeedType", this);
    paCompositionHeader = NewNamed<QLabel>("paCompositionHeader", this);
    paReportHeader = NewNamed<QLabel>("paReportHeader", this);
    lblFeedPrice = NewNamed<QLabel>("lblFeedPrice", this);
    lblFeedMixAnalysis = NewNamed<QLabel>("lblFeedMixAnalysis", this);
    const QFont bold = HeadingFont(*paCompositionHeader);
    paCompositionHeader->setFont(bold);
    paReportHeader->setFont(bold);

    nfTotalMengde = NewNamed<QDoubleSpinBox>("nfTotalMengde", this);
    nfTotalMengde->setRange(0.0, 10000000.0);
    nfTotalMengde->setDecimals(2);
    nfTotalMengde->setButtonSymbols(QAbstractSpinBox::NoButtons);
    nfTotalMengde->setKeyboardTracking(false);
    cbFeedType = NewNamed<QComboBox>("cbFeedType", this);
    FillFeedTypeComboBox(*cbFeedType, nullptr);

    // The model works directly on the mix list. The view does not take ownership of a model, so
    // the page keeps it in m_table.
    m_table = std::make_unique<TMixTableModel>(OFL, UserCurrencySymbol());
    otFeedMix = NewNamed<QTableView>("otFeedMix", this);
    otFeedMix->setModel(m_table.get());
    otFeedMix->verticalHeader()->hide();
    otFeedMix->horizontalHeader()->setSectionResizeMode(TMixTableModel::NameColumn, QHeaderView::Stretch);
    otFeedMix->setSelectionMode(QAbstractItemView::SingleSelection);
    otFeedMix->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    // One delegate serves both number columns. Setting a column delegate does not transfer
    // ownership, so the table is made its parent.
    auto *numbers =
        new TMaskedNumberDelegate([](const QModelIndex &) { return QStringLiteral("####.###"); }, otFeedMix);
    otFeedMix->setItemDelegateForColumn(TMixTableModel::PriceColumn, numbers);
    otFeedMix->setItemDelegateForColumn(TMixTableModel::KiloColumn, numbers);
    otFeedMix->installEventFilter(new TMixTableEnterFilter(*otFeedMix));
    otFeedMix->setMinimumWidth(460);

    OvcSpinner1 = NewNamed<QWidget>("OvcSpinner1", this);
    auto *spinner = new QVBoxLayout(OvcSpinner1);
    spinner->setContentsMargins(0, 0, 0, 0);
    spinUp = NewNamed<QToolButton>("OvcSpinner1Up", OvcSpinner1);
    spinUp->setArrowType(Qt::UpArrow);
    spinDown = NewNamed<QToolButton>("OvcSpinner1Down", OvcSpinner1);
    spinDown->setArrowType(Qt::DownArrow);
    spinner->addWidget(spinUp);
    spinner->addWidget(spinDown);
    spinner->addStretch();

    rgrDelta = NewNamed<QGroupBox>("rgrDelta", this);
    auto *deltas = new QVBoxLayout(rgrDelta);
    const char *deltaTexts[3] = {"1.0 kg", "0.1 kg", "0.01 kg"};
    for (int item = 0; item < 3; ++item) {
        deltaItems[item] = Named(new QRadioButton(QString::fromLatin1(deltaTexts[item]), rgrDelta),
                                 QStringLiteral("rgrDelta%1").arg(item));
        deltas->addWidget(deltaItems[item]);
        // The signal clicked comes from the user's click and not from setChecked, so rgrDeltaClick
        // can check the button itself without being called again.
        connect(deltaItems[item], &QRadioButton::clicked, this, [this, item] { rgrDeltaClick(item); });
    }

    wbAnalysis = NewNamed<QTextBrowser>("wbAnalysis", this);
    wbAnalysis->setMinimumWidth(380);

    auto *grid = new QGridLayout(this);
    grid->addWidget(paCompositionHeader, 0, 0, 1, 3);
    grid->addWidget(lblKgFeed, 1, 0);
    grid->addWidget(nfTotalMengde, 1, 1);
    grid->addWidget(lblFeedType, 2, 0);
    grid->addWidget(cbFeedType, 2, 1);
    grid->addWidget(otFeedMix, 3, 0, 1, 2);
    grid->addWidget(OvcSpinner1, 3, 2);
    grid->addWidget(rgrDelta, 4, 0, 1, 2);
    grid->addWidget(lblFeedPrice, 5, 0, 1, 3);
    grid->addWidget(paReportHeader, 0, 3);
    grid->addWidget(lblFeedMixAnalysis, 1, 3);
    grid->addWidget(wbAnalysis, 2, 3, 5, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);

    connect(m_table.get(), &TMixTableModel::LineEdited, this, [this] { otFeedMixDoneEdit(); });
    connect(spinUp, &QToolButton::clicked, this, [this] { OvcSpinner1Click(true); });
    connect(spinDown, &QToolButton::clicked, this, [this] { OvcSpinner1Click(false); });
    // editingFinished comes on Enter or when the box loses focus, so the mix is scaled once the
    // total is entered and not at each digit.
    connect(nfTotalMengde, &QDoubleSpinBox::editingFinished, this, [this] { nfTotalMengdeAfterExit(); });
}

// Defined here because the header only forward-declares TMixTableModel, and unique_ptr needs the
// complete type to delete it.
TFeedMixCompositionPage::~TFeedMixCompositionPage() = default;

void TFeedMixCompositionPage::Reset()
{
    rgrDeltaClick(0);
    const QSignalBlocker blocker(cbFeedType);
    // The combo index is used as the numeric value of TFeedType. A stored type beyond the last
    // entry, such as 7 with 5 entries, selects -1, which HasFeedType reports as no type chosen.
    cbFeedType->setCurrentIndex(int(OFL.FeedMixFeedType) < cbFeedType->count() ? int(OFL.FeedMixFeedType) : -1);
}

void TFeedMixCompositionPage::Oversett()
{
    lblKgFeed->setText(TranslateKey("KiloFeedMixToBeMadeTxt"));
    lblFeedType->setText(TranslateKey("FeedTypeTxt"));
    paCompositionHeader->setText(TranslateKey("CompositionOfFeedMixTxt"));
    paReportHeader->setText(TranslateKey("NutrientsInFeedMixTxt"));
    OvcSpinner1->setToolTip(TranslateKey("ClickToChangeAmountsTxt"));
    rgrDelta->setTitle(TranslateKey("AdjustSensitivityTxt"));
    lblFeedMixAnalysis->setText(TranslateKey("FeedAnalysisTxt") + QStringLiteral(": ")
                                + TranslateKeyLowerFirst("FeedMixTxt"));
    // The cost line is composed text and not a single key, so it is built again together with the
    // captions.
    ShowTotalAndCost();
}

void TFeedMixCompositionPage::ShowTotalAndCost()
{
    {
        // The inner block limits the blocker to this one setValue; signals of the box work again
        // before the cost is shown.
        const QSignalBlocker blocker(nfTotalMengde);
        nfTotalMengde->setValue(OFL.TotalKiloFeed());
    }
    ShowMixCost();
}

void TFeedMixCompositionPage::Prepare()
{
    OFL.SelectAllFeeds();
    m_table->Refresh();
    // The count includes the heading and is taken after the refresh. Four components give min(5,
    // 13) = 5, so the height is the heading plus 4 rows; twenty give 13, so 12 rows are visible
    // and the rest scroll.
    const int rows = std::min(m_table->rowCount() + 1, MixTableMostRows);
    otFeedMix->setFixedHeight(otFeedMix->horizontalHeader()->height()
                              + (rows - 1) * otFeedMix->verticalHeader()->defaultSectionSize()
                              + 2 * otFeedMix->frameWidth());
    otFeedMix->setCurrentIndex(m_table->index(0, TMixTableModel::KiloColumn));
    ShowTotalAndCost();
    if (OFL.TotalKiloFeed() != 0.0) {
        ShowMixAnalysis();
        // Only an amount different from zero leads to an analysis here. With a zero total the
        // question below is asked only at combo index 0; any other index, -1 included, is left as
        // it is.
        otFeedMix->setFocus();
    } else if (cbFeedType->currentIndex() == 0) {
        const TFeedType suggested = MixComposer::SuggestMixFeedType(OFL);
        // The suggestion is selected before the question, so it stays selected whatever the
        // answer. An answer other than yes just opens the list for another choice.
        cbFeedType->setCurrentIndex(int(suggested));
        const int answer = YesNoDialog(TranslateKey("FeedTypeTxt"), QString(),
                                       TranslateKey("VandrelSuggestsFedTypeTxt") + QStringLiteral(" \"")
                                           + FeedTypeNames().GetDisplayName(suggested) + QLatin1Char('"') + CRLF
                                           + TranslateKey("CorrectInfoTxt"));
        if (answer == mrYes) {
            otFeedMix->setFocus();
        } else {
            cbFeedType->setFocus();
            cbFeedType->showPopup();
        }
    }
}

bool TFeedMixCompositionPage::HasFeedType() const
{
    return cbFeedType->currentIndex() >= 0;
}

// Call this only when HasFeedType is true: the index is cast unchecked, and -1 would be stored as
// a feed type.
void TFeedMixCompositionPage::StoreFeedType()
{
    OFL.FeedMixFeedType = TFeedType(cbFeedType->currentIndex());
}

// Only the combo box changes here; the list gets the type when StoreFeedType is called.
void TFeedMixCompositionPage::SuggestMissingFeedType()
{
    cbFeedType->setCurrentIndex(int(MixComposer::SuggestMixFeedType(OFL)));
    ShowClassicMessage(TranslateKey("SelectMatcingFeedTypeTxt") + CRLF + TranslateKey("ControlSuggestedFeedTypeTxt"));
}

// Makes the first row current when no cell is, so the table then shows which component is changed.
// In an empty table the index stays invalid and the row is -1, so callers check for rows first.
int TFeedMixCompositionPage::activeFeedID()
{
    if (!otFeedMix->currentIndex().isValid())
        otFeedMix->setCurrentIndex(m_table->index(0, TMixTableModel::KiloColumn));
    return m_table->FeedIDOfRow(otFeedMix->currentIndex().row());
}

void TFeedMixCompositionPage::OvcSpinner1Click(bool up)
{
    if (m_table->rowCount() == 0)
        return;
    // The list is changed by StepKilo itself; when it returns false the page is not refreshed and
    // no signal is sent.
    if (MixComposer::StepKilo(OFL, activeFeedID(), m_kiloStep, up))
        otFeedMixDoneEdit();
}

void TFeedMixCompositionPage::rgrDeltaClick(int item)
{
    m_kiloStep = MixComposer::StepOfItem(item);
    if (item >= 0 && item < 3)
        deltaItems[item]->setChecked(true);
}

// The common end of every amount or price change, run after the list already holds the new value.
// The signal goes out before the analysis, so directly connected listeners have reacted by the
// time the analysis asks for its title.
void TFeedMixCompositionPage::otFeedMixDoneEdit()
{
    ShowTotalAndCost();
    m_table->Refresh();
    Q_EMIT AmountsChanged();
    ShowMixAnalysis();
}

void TFeedMixCompositionPage::nfTotalMengdeAfterExit()
{
    // The typed total goes to the list first; the update that follows then refills the box from
    // the list's own total.
    MixComposer::ScaleToTotal(OFL, nfTotalMengde->value());
    otFeedMixDoneEdit();
    otFeedMix->setFocus();
}

void TFeedMixCompositionPage::ShowMixCost()
{
    lblFeedPrice->setText(MixComposer::MixCostText(OFL, TPreferences::ActiveCountry(), UserCurrencySymbol()));
}

void TFeedMixCompositionPage::ShowMixAnalysis()
{
    const QString page = MixAnalysisPage(OFL, m_analysisTitle());
    if (page.isEmpty()) {
        wbAnalysis->clear();
        return;
    }
    // A failed write is reported, but the analysis is still shown, because the browser takes the
    // HTML from memory and not from the written report.
    ShowFailure(WriteMixReport(page));
    wbAnalysis->setHtml(page);
}

void TFeedMixCompositionPage::PrintAnalysis()
{
    const QString html = OFL.FeedMixRecipeAndFeedAnalysisAsHTML(m_analysisTitle());
    ShowFailure(WriteMixReport(html));
    wbAnalysis->setHtml(html);
    // Printing uses its own document, separate from the one in the browser. It is local, so a
    // Print function from the environment must be done with it before returning.
    QTextDocument document;
    document.setHtml(html);
    // When the environment supplies Print, it replaces both the printer dialog and the printing
    // below.
    if (m_environment.Print) {
        m_environment.Print(document);
        return;
    }
    const std::unique_ptr<TReportPrinter> printer = MakeReportPrinter(OFL.FeedListName);
    // No printer or a cancelled dialog ends the printing quietly; the report is by then already
    // written and shown.
    if (printer && printer->ExecPrintDialog(this, QString()))
        PrintDocument(document, *printer, OFL.FeedListName);
}
