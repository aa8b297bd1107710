/*
 * Shows a horse's ration as a report sheet in a browser, a price grid with one row per feed and a
 * list of short facts. Refresh rebuilds all three from the horse, and showSheet writes a sheet to
 * its HTML file before the browser loads it. Prices and feeding advice edited here go straight
 * into the horse; the page is then shown anew and HorseEdited is sent. m_rowFeeds holds the feed
 * of each grid row and is renewed together with the rows, since a row number is how the methods
 * find a feed.
 */
#include "windows/horse/ration_page.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/masked_number_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/ration_reports.h"
#include "horses/status_report.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"
#include "widgets/feed_report_window.h"
#include "widgets/masked_number_delegate.h"
#include "widgets/picture_icons.h"
#include "widgets/report_browser.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TRationPage::TRationPage(QWidget *parent) : THorseWindowPage(parent)
{
    wbForplan = Named(new TReportBrowser(this), "wbForplan");
    // The browser follows links by itself; the sourceChanged handler below then keeps m_sheet and
    // the button's caption in step.
    wbForplan->setOpenLinks(true);
    btnSimpleRationsheet = Named(new QPushButton(this), "btnSimpleRationsheet");
    cbNutrientErrorsInPrint = Named(new QCheckBox(this), "cbNutrientErrorsInPrint");
    btnAddRationComments = Named(new QPushButton(this), "btnAddRationComments");
    btnClearRationComments = Named(new QPushButton(this), "btnClearRationComments");
    otRation = Named(new QTableWidget(0, 3, this), "otRation");
    otRation->verticalHeader()->hide();
    // One line per feed: the columns take the width of their texts, and the grid scrolls sideways
    // when the page is narrower than that.
    otRation->setWordWrap(false);
    otRation->setTextElideMode(Qt::ElideNone);
    otRation->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lbRationHorseInformation = Named(new QListWidget(this), "lbRationHorseInformation");
    btnToggleText_Percentage = Named(new QPushButton(this), "btnToggleText_Percentage");
    btnAddRationToDiary = Named(new QPushButton(this), "btnAddRationToDiary");
    btnShowGraphics = Named(new QPushButton(this), "btnShowGraphics");
    btnShowNutrientInfo = Named(new QPushButton(this), "btnShowNutrientInfo");
    btnShowtsMealChart = Named(new QPushButton(this), "btnShowtsMealChart");
    imgEPCalculation = Named(new QLabel(this), "imgEPCalculation");
    imgRationReady = MakeReadyImage("imgRationReady", this);

    // The commands lie in two columns, and the outputs in two rows of three, so that the page fits
    // the child-window area of a 1366 x 768 screen beside the tree without scrolling sideways.
    auto *side = new QVBoxLayout;
    side->addWidget(otRation, 1);
    side->addWidget(lbRationHorseInformation, 1);
    side->addWidget(cbNutrientErrorsInPrint);
    auto *commands = new QGridLayout;
    QWidget *const commandButtons[] = {btnAddRationComments, btnClearRationComments, btnToggleText_Percentage,
                                       btnAddRationToDiary,  btnShowGraphics,        btnShowNutrientInfo,
                                       btnShowtsMealChart};
    // Two buttons to a row: index 5 goes to row 2, column 1, and the seventh button, index 6,
    // stands alone in row 3.
    for (int i = 0; i < int(std::size(commandButtons)); ++i)
        commands->addWidget(commandButtons[i], i / 2, i % 2);
    side->addLayout(commands);
    auto *ready = new QHBoxLayout;
    ready->addWidget(imgEPCalculation);
    ready->addStretch();
    ready->addWidget(imgRationReady);
    side->addLayout(ready);
    auto *outputs = new QGridLayout;
    // Oversett sets the captions by position, so this order must match its outputKeys.
    const char *outputNames[] = {"btnPrint_Ration",           "btnCopyToClipboard_Ration", "btnSave_Ration",
                                 "btnSaveAsAdditionalRation", "btnEmail_Ration",           "btnRationHelp"};
    for (int i = 0; i < int(std::size(outputNames)); ++i) {
        auto *button = Named(new QPushButton(this), outputNames[i]);
        button->setEnabled(false); // until the window binds it to its output command
        outputs->addWidget(button, i / 3, i % 3);
        m_outputButtons << button;
    }
    // The buttons use columns 0 to 2. The empty column 3 takes the spare width, so the buttons
    // stay together on the left.
    outputs->setColumnStretch(3, 1);
    auto *sheet = new QVBoxLayout;
    sheet->addWidget(btnSimpleRationsheet, 0, Qt::AlignLeft);
    sheet->addWidget(wbForplan, 1);
    sheet->addLayout(outputs);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sheet, 3);
    layout->addLayout(side, 2);

    connect(btnSimpleRationsheet, &QPushButton::clicked, this, [this] { SwitchSheet(); });
    // showSheet sets m_sheet itself before it loads a file. This handler is for links followed
    // inside a sheet, after which the button would otherwise offer the wrong sheet.
    connect(wbForplan, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        const TRationSheet next = RationSheetAfterNavigation(m_sheet, url.toString());
        if (next != m_sheet) {
            m_sheet = next;
            btnSimpleRationsheet->setText(TranslateText(RationSheetButtonKey(m_sheet)));
        }
    });
    connect(cbNutrientErrorsInPrint, &QCheckBox::toggled, this, [this](bool checked) {
        // When the box merely comes into line with the flag, no sheet has to be written again.
        if (checked == NutrientErrorTextIncluded)
            return;
        NutrientErrorTextIncluded = checked;
        // The extended sheet is the one built with this flag, so it is the one brought up.
        showSheet(TRationSheet::Extended);
    });
    connect(btnAddRationComments, &QPushButton::clicked, this, [this] {
        if (!m_horse)
            return;
        // Without a value nothing is added. A memo of two lines becomes a list of two texts for
        // AddAdvice.
        if (const std::optional<QString> memo =
                UserPrompter().editMemo(TranslateText("FeedingAdviceTxt"), m_horse->AgentMessage, m_adviceDraft))
            AddAdvice(memo->split('\n'));
    });
    connect(btnClearRationComments, &QPushButton::clicked, this, [this] { ClearAdvice(); });
    connect(btnToggleText_Percentage, &QPushButton::clicked, this, [this] { TogglePercentage(); });
    connect(btnAddRationToDiary, &QPushButton::clicked, this, [this] {
        if (!m_horse)
            return;
        Q_EMIT AddToDiaryRequested();
        ShowClassicMessage(RationAddedToDiaryMessage());
    });
    // One signal serves two buttons: false asks for the graphics, true for the information about
    // nutrients.
    connect(btnShowGraphics, &QPushButton::clicked, this, [this] { Q_EMIT GraphicsRequested(false); });
    connect(btnShowNutrientInfo, &QPushButton::clicked, this, [this] { Q_EMIT GraphicsRequested(true); });
    connect(btnShowtsMealChart, &QPushButton::clicked, this, [this] { Q_EMIT MealChartRequested(); });
    // priceEdited reads the cell's text back with the same PriceInputMask, so the mask used for
    // typing and the one used for reading must stay the same.
    auto *priceDelegate = new TMaskedNumberDelegate([](const QModelIndex &) { return PriceInputMask(); }, otRation);
    otRation->setItemDelegateForColumn(2, priceDelegate);
    priceDelegate->MoveDownOnEnter(otRation);
    // itemChanged also fires for items that the code sets, which is why fillGrid raises m_filling
    // while it works.
    connect(otRation, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { priceEdited(item); });
    // The price is edited by a double click; the feed's name and cost show its nutrient report.
    connect(otRation, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The grid counts rows from 0 and ShowFeedReport from 1.
        if (column != 2)
            ShowFeedReport(row + 1);
    });
    // Leaving the grid and its cell editors for another control tells the user of a changed price.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // The signal covers the whole application. Moves between the grid and its cell editors do
        // not count as leaving, nor does a switch to another program, where the new widget is
        // null.
        if (old && now && (old == otRation || otRation->isAncestorOf(old)) && now != otRation
            && !otRation->isAncestorOf(now))
            leftPriceGrid();
    });
    // Comes last, because it sets texts on the controls and output buttons created above.
    Oversett();
}

bool TRationPage::SheetButtonShown() const
{
    // isHidden tells whether the button itself is hidden, not whether it can be seen now, so the
    // answer also holds while another page is in front.
    return m_horse && !btnSimpleRationsheet->isHidden();
}

void TRationPage::Oversett()
{
    const char *outputKeys[] = {"PrintTxt", "CopyToClipBoardTxt", "SaveTxt", "SaveAdditionalRationTxt", "EmailTxt",
                                "HelpTxt"};
    for (int i = 0; i < m_outputButtons.size(); ++i)
        m_outputButtons[i]->setText(TranslateText(outputKeys[i]));
    // The caption depends on the sheet being shown, so it is worked out from m_sheet and not from
    // a fixed key.
    btnSimpleRationsheet->setText(TranslateText(RationSheetButtonKey(m_sheet)));
    cbNutrientErrorsInPrint->setText(TranslateText("NutrientErrorsInPrintTxt"));
    btnAddRationComments->setText(TranslateText("FeedingAdviceTxt"));
    btnClearRationComments->setText(TranslateText("ResetFeedingAdviceTxt"));
    btnAddRationToDiary->setText(TranslateText("AddToDiaryTxt"));
    btnShowGraphics->setText(TranslateText("GraphicsTxt"));
    btnShowNutrientInfo->setText(TranslateText("InformationAboutNutrientsTxt"));
    btnShowtsMealChart->setText(TranslateText("MealChartTxt"));
    showPercentageCaption();
    if (m_horse)
        showRequirementFlag();
    otRation->setHorizontalHeaderLabels({TranslateText("FeedsTxt"), PriceGridCostHeading(UserCurrencySymbol()),
                                         PriceGridPriceHeading(UserCurrencySymbol())});
}

void TRationPage::Load(THorse &horse)
{
    // The draft of the advice belongs to one horse: loading the same object again keeps it,
    // another horse drops it.
    if (m_horse != &horse)
        m_adviceDraft.clear();
    m_horse = &horse;
    if (const AppContext *context = AppContext::current(); context && context->UserPreferences)
        cbNutrientErrorsInPrint->setChecked(context->UserPreferences->NutrientErrorsInPrint);
    // Set from the box even if setChecked changed nothing and its handler did not run, so that box
    // and flag agree before Refresh writes the sheet.
    NutrientErrorTextIncluded = cbNutrientErrorsInPrint->isChecked();
    // A price change not yet told belongs to the earlier load and must not be announced under this
    // horse's name.
    MeldingOmPrisEndret = false;
    showRequirementFlag();
    showPercentageCaption();
    Refresh();
}

void TRationPage::showRequirementFlag()
{
    const T3UserRequirementSetup &setup = Nutrition().UserRequirementSetup;
    const int country = setup.SelectedRequirementsCountry();
    // Country 0 falls back to the active country of the preferences; any other number is used as
    // it is.
    imgEPCalculation->setPixmap(
        CountryFlagPixmap(GetCountryEPFlagID(country != 0 ? country : TPreferences::ActiveCountry())));
    imgEPCalculation->setToolTip(setup.ReportUserRequirementSetup());
}

void TRationPage::showPercentageCaption()
{
    const AppContext *context = AppContext::current();
    // Without a context or preferences the caption is the one for percentages switched off.
    const bool percentages =
        context && context->UserPreferences && context->UserPreferences->ShowPercentageDeviationInRation;
    btnToggleText_Percentage->setText(PercentageToggleCaption(percentages));
}

void TRationPage::TogglePercentage()
{
    const AppContext *context = AppContext::current();
    if (!m_horse || !context || !context->UserPreferences)
        return;
    // A reference, so the flip changes the user's preference itself and not a copy. It must come
    // before the caption and the sheet are renewed, as the caption reads the same value.
    bool &percentages = context->UserPreferences->ShowPercentageDeviationInRation;
    percentages = !percentages;
    showPercentageCaption();
    showSheet(TRationSheet::Extended);
}

// Rows count from 1, so row 1 is m_rowFeeds[0]. A row outside the list is ignored.
void TRationPage::ShowFeedReport(int row)
{
    if (row < 1 || row > int(m_rowFeeds.size()))
        return;
    ShowFeedReportWindow(m_rowFeeds[size_t(row - 1)]);
}

void TRationPage::leftPriceGrid()
{
    if (!MeldingOmPrisEndret || !m_horse)
        return;
    // Cleared before the message opens, so that focus changes while it is open cannot bring it up
    // a second time.
    MeldingOmPrisEndret = false;
    ShowClassicMessage(PriceChangedMessage(m_horse->HorseName));
}

// Returns to the extended sheet even if the simple one was in front, and writes both files so that
// neither keeps older figures.
void TRationPage::Refresh()
{
    if (!m_horse)
        return;
    fillGrid();
    fillHorseInformation();
    showSheet(TRationSheet::Extended, true);
}

void TRationPage::Clear()
{
    m_horse = nullptr;
    m_adviceDraft.clear();
    // Emptied together with the grid's rows; after that every row number is out of range for
    // ShowFeedReport and SetPrice.
    m_rowFeeds.clear();
    otRation->setRowCount(0);
    lbRationHorseInformation->clear();
    wbForplan->clear();
}

// Uses m_horse without a test, so callers check it first. It is also how a refused price is
// undone, since the cells are filled from the feed list again.
void TRationPage::fillGrid()
{
    m_filling = true;
    const TFeedList &list = *m_horse->FeedList();
    m_rowFeeds = list.TypeSortedFeedIDs();
    otRation->setRowCount(int(m_rowFeeds.size()));
    for (int row = 0; row < int(m_rowFeeds.size()); ++row) {
        const int id = m_rowFeeds[size_t(row)];
        // The feed may be missing for an ID in the ration. Its row is then still shown, as hay and
        // with the ID in place of a name, so that the rows match m_rowFeeds.
        const TFeed *feed = TFeedList::GetFeed(id);
        const double kilos = list.GetKilo(id);
        const double price = list.GetPrice(id);
        auto *name = new QTableWidgetItem(PriceGridFeedText(feed ? feed->FeedType : TFeedType::hay, kilos,
                                                            feed ? feed->FeedName : QString::number(id)));
        auto *cost = new QTableWidgetItem(PriceGridCostText(kilos, price));
        // The cost is worked out from kilos and price, so the price is the one cell of the row
        // that can be edited.
        for (QTableWidgetItem *locked : {name, cost})
            locked->setFlags(locked->flags() & ~Qt::ItemIsEditable);
        auto *priceItem = new QTableWidgetItem(PriceGridPriceText(price));
        priceItem->setBackground(QColor(Qt::yellow));
        // The amounts of money line up on their last digit, a cost without price ("0") included.
        for (QTableWidgetItem *money : {cost, priceItem})
            money->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        otRation->setItem(row, 0, name);
        otRation->setItem(row, 1, cost);
        otRation->setItem(row, 2, priceItem);
    }
    m_filling = false;
}

void TRationPage::fillHorseInformation()
{
    lbRationHorseInformation->clear();
    QStringList lines{m_horse->HorseName};
    StatusInfo(*m_horse, lines);
    // The empty string sets a blank line between the facts about the horse and the cost of the
    // ration.
    lines << BodyWeightInfoLine(m_horse->GetLastBW()) << QString();
    const TFeedList &list = *m_horse->FeedList();
    lines << RationCostInfoLine(list.RationPrice(), list.RationPriceInfo(), UserCurrencySymbol());
    lbRationHorseInformation->addItems(lines);
}

// A call with Extended alone writes one file; with writeSimpleSheet set it writes the simple sheet
// too. The simple sheet is also written whenever it is the one to be shown.
void TRationPage::showSheet(TRationSheet sheet, bool writeSimpleSheet)
{
    if (!m_horse)
        return;
    const int file = RationSheetFileNumber(sheet);
    OperationResult written = OperationResult::success();
    if (writeSimpleSheet || file == hrSimpleRation)
        written = LagRationSimpleAsHtmlFil(*m_horse);
    if (file == hrRationExtended) {
        // Written even when the simple sheet could not be, so that no older sheet stays on file;
        // the first failure is the one told.
        const OperationResult extended = LagForplanExtendedAsHTMLFil(*m_horse, NutrientErrorTextIncluded);
        if (written)
            written = extended;
    }
    // Set before the browser gets its source, so that the sourceChanged handler compares with the
    // sheet now being loaded.
    m_sheet = sheet;
    btnSimpleRationsheet->setText(TranslateText(RationSheetButtonKey(m_sheet)));
    if (written) {
        wbForplan->setSource(QUrl::fromLocalFile(PathHorseInfoFileName(*m_horse, file)));
        // setSource does not read the file again when the address is the same as before, so
        // without the reload a rewritten sheet would still show its old content.
        wbForplan->reload();
    } else {
        // A horse outside a stable has no report folder: the sheet is shown without a file. Any
        // other horse's sheet is shown all the same, and the user is told why the file is missing.
        if (!HorseReportsFolder(*m_horse).isEmpty())
            ShowFailure(written);
        wbForplan->setHtml(file == hrSimpleRation
                               ? RationSimpleAsHTML(*m_horse)
                               : QString::fromUtf8(ForplanExtendedAsHTML(*m_horse, NutrientErrorTextIncluded)));
    }
}

void TRationPage::SwitchSheet()
{
    // The sheet to be shown is written anew before it appears, so it includes changes made since
    // it was last in front.
    showSheet(RationSheetAfterClick(m_sheet), true);
}

void TRationPage::priceEdited(QTableWidgetItem *item)
{
    // Items set by fillGrid and changes in the first two columns are not the user's prices.
    if (m_filling || !item || item->column() != 2)
        return;
    const std::optional<double> price = MaskedNumberOf(item->text(), PriceInputMask());
    if (!price) {
        // A text that is no price is refused: the line keeps its price and the cell shows it.
        if (m_horse)
            fillGrid();
        return;
    }
    // The row is read from the item before SetPrice runs, because its Refresh puts new items in
    // the grid and the old ones are deleted. The item must not be used after this call.
    SetPrice(item->row() + 1, *price);
}

void TRationPage::SetPrice(int row, double price)
{
    if (!m_horse || row < 1 || row > int(m_rowFeeds.size()))
        return;
    // A negative price is stored as 0, so -5 becomes 0.
    m_horse->FeedList()->SetPrice(m_rowFeeds[size_t(row - 1)], price < 0.0 ? 0.0 : price);
    Refresh();
    // The change is noted here and told when the focus leaves the grid, so several prices changed
    // in a row give one message.
    MeldingOmPrisEndret = true;
    Q_EMIT HorseEdited();
}

void TRationPage::AddAdvice(const QStringList &lines)
{
    if (!m_horse)
        return;
    // The horse takes the advice first, because the sheet is then built from the horse.
    m_horse->AgentMessage = AdviceWithLines(m_horse->AgentMessage, lines);
    showSheet(TRationSheet::Extended);
    Q_EMIT HorseEdited();
}

void TRationPage::ClearAdvice()
{
    if (!m_horse)
        return;
    // Only the horse's stored advice is emptied; m_adviceDraft is left as it is.
    m_horse->AgentMessage.clear();
    showSheet(TRationSheet::Extended);
    Q_EMIT HorseEdited();
}
