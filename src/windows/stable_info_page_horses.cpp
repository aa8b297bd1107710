/*
 * Builds and fills the meal, treatment and horse controls of the stable page, and keeps buttons
 * and captions in step with the stable. BuildMealPanel runs before BuildHorsePanel, which takes
 * the row it returns, and both must run before the filling methods, which use the control pointers
 * unchecked. Edits of the meals go straight into FStable, and the table is then filled from what
 * the stable answers. FVisibility keeps the last rules received, so that a new selection in the
 * tree can run UpdateInformationControls again without the window. Opening, archiving and deleting
 * a horse leave the page as signals.
 */
#include "windows/stable_info_page.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"
#include "horses/stable.h"
#include "platform/named_control.h"
#include "presentation/stable_feed_prices.h"
#include "presentation/stable_horse_tree.h"
#include "presentation/stable_info_header.h"
#include "presentation/stable_meals.h"
#include "widgets/picture_icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A cell that can be selected but not typed in, as the editable flag is left out. The caller hands
// it to a table, which then owns it.
QTableWidgetItem *FixedCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The last day of the treatments the stable shows as pending: today plus the user's forward days.
TDateTime TreatmentHorizon()
{
    // Without an application context or user preferences the horizon is today itself. With 7
    // forward days and today the 10th it is the 17th.
    const AppContext *context = AppContext::current();
    return Today() + (context && context->UserPreferences ? context->UserPreferences->ForwardReportingDays : 0);
}

// Row 0 of the meal table.
void FillMealHeading(QTableWidget &table)
{
    // A table without rows takes no item (and would not free it): the heading comes with the rows.
    if (table.rowCount() == 0)
        return;
    // setItem deletes the item it replaces, so the heading can be written again whenever the
    // language changes.
    table.setItem(0, 0,
                  FixedCell(TranslateTextUpperFirst(QStringLiteral("FeedingTxt")) + QLatin1Char(' ')
                            + TranslateKey("NumberTxt")));
    table.setItem(0, 1, FixedCell(TranslateKey("TimeTxt")));
}

} // namespace

QHBoxLayout *TStableInfoPage::BuildMealPanel()
{
    auto *panel = new QVBoxLayout;
    paMealsHeader = Named(new QLabel(this), QStringLiteral("paMealsHeader"));
    auto *count = new QHBoxLayout;
    lblNoOfMeals = Named(new QLabel(this), QStringLiteral("lblNoOfMeals"));
    nfNoMeals = Named(new QSpinBox(this), QStringLiteral("nfNoMeals"));
    // The range is set before the signal is connected. Raising the minimum can change the value,
    // and MealCountChanged would then write that count into the stable and use otMealTimes, which
    // is still null here.
    nfNoMeals->setRange(MinStableMeals, MaxStableMeals);
    connect(nfNoMeals, &QSpinBox::valueChanged, this, &TStableInfoPage::MealCountChanged);
    count->addWidget(lblNoOfMeals);
    count->addWidget(nfNoMeals);
    count->addStretch();
    otMealTimes = Named(new QTableWidget(this), QStringLiteral("otMealTimes"));
    otMealTimes->setColumnCount(2);
    // Row 0 of the table serves as the heading, so the table's own headers stay hidden. The
    // vertical one still supplies the row height in FillMealTable.
    otMealTimes->horizontalHeader()->hide();
    otMealTimes->verticalHeader()->hide();
    otMealTimes->horizontalHeader()->setStretchLastSection(true);
    panel->addWidget(paMealsHeader);
    panel->addLayout(count);
    panel->addWidget(otMealTimes);

    paPendingTreatments = Named(new QWidget(this), QStringLiteral("paPendingTreatments"));
    auto *pending = new QVBoxLayout(paPendingTreatments);
    pending->setContentsMargins(0, 0, 0, 0);
    lblTreatmentsUntil = Named(new QLabel(paPendingTreatments), QStringLiteral("lblTreatmentsUntil"));
    lbWaitingTreatments = Named(new QListWidget(paPendingTreatments), QStringLiteral("lbWaitingTreatments"));
    // Long lines wrap inside the panel instead of running off its side.
    lbWaitingTreatments->setWordWrap(true);
    lbWaitingTreatments->setTextElideMode(Qt::ElideNone);
    lbWaitingTreatments->setResizeMode(QListView::Adjust);
    lbWaitingTreatments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horse's name is what stands before the first colon: "Bella: vaccination" gives "Bella".
    // A line without a colon comes back whole, so HasHorse decides whether there is a horse to
    // open.
    connect(lbWaitingTreatments, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString horse = item->text().section(QLatin1Char(':'), 0, 0);
        if (FStable.HasHorse(horse))
            Q_EMIT OpenHorseRequested(horse);
    });
    pending->addWidget(lblTreatmentsUntil);
    pending->addWidget(lbWaitingTreatments);
    panel->addWidget(paPendingTreatments);
    panel->addStretch();

    auto *row = new QHBoxLayout;
    row->addLayout(panel, 1);
    // The cast is unchecked: the page must already have a QVBoxLayout as its layout when this
    // runs. The row joins that layout before the horse panel is added to it.
    static_cast<QVBoxLayout *>(layout())->addLayout(row, 1);
    return row;
}

void TStableInfoPage::BuildHorsePanel(QHBoxLayout &row)
{
    auto *panel = new QVBoxLayout;
    auto *buttons = new QHBoxLayout;
    imgActiveHorses = Named(new QLabel(this), QStringLiteral("imgActiveHorses"));
    paActiveHorsesHeader = Named(new QLabel(this), QStringLiteral("paActiveHorsesHeader"));
    btnNewHorse = Named(new QPushButton(this), QStringLiteral("btnNewHorse"));
    btnDeleteHorse = Named(new QPushButton(this), QStringLiteral("btnDeleteHorse"));
    btnHorseToArchive = Named(new QPushButton(this), QStringLiteral("btnHorseToArchive"));
    btnSortAlpha_Category = Named(new QPushButton(this), QStringLiteral("btnSortAlpha_Category"));
    connect(btnNewHorse, &QPushButton::clicked, this, &TStableInfoPage::CreateNewHorse);
    connect(btnSortAlpha_Category, &QPushButton::clicked, this, &TStableInfoPage::ToggleHorseSort);
    // The archive and delete buttons are tied to signals and change nothing here; whoever listens
    // asks for SelectedHorseName and does the work.
    connect(btnHorseToArchive, &QPushButton::clicked, this, &TStableInfoPage::HorseToArchiveRequested);
    connect(btnDeleteHorse, &QPushButton::clicked, this, &TStableInfoPage::DeleteHorseRequested);
    buttons->addWidget(imgActiveHorses);
    buttons->addWidget(paActiveHorsesHeader, 1);
    buttons->addWidget(btnNewHorse);
    buttons->addWidget(btnDeleteHorse);
    buttons->addWidget(btnHorseToArchive);
    buttons->addWidget(btnSortAlpha_Category);
    tvActiveHorses = Named(new QTreeWidget(this), QStringLiteral("tvActiveHorses"));
    tvActiveHorses->setHeaderHidden(true);
    // A selection only affects which buttons are enabled, so the stored visibility is passed in
    // again unchanged.
    connect(tvActiveHorses, &QTreeWidget::itemSelectionChanged, this,
            [this] { UpdateInformationControls(FVisibility); });
    // A category has an empty horse name, so a double click on it requests no window.
    connect(tvActiveHorses, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!SelectedHorseName().isEmpty())
            Q_EMIT OpenHorseRequested(SelectedHorseName());
    });
    panel->addLayout(buttons);
    panel->addWidget(tvActiveHorses);
    // Stretch 2 against the meal panel's 1 gives the horses about two thirds of the width to share
    // out.
    row.addLayout(panel, 2);
}

void TStableInfoPage::CreateNewHorse()
{
    // A failure is told to the user, and VisibilityChanged follows on either outcome.
    if (const OperationResult created = FStable.CreateNewHorse(); !created)
        ShowClassicMessage(created.message);
    Q_EMIT VisibilityChanged();
}

// The meals.

void TStableInfoPage::MealCountChanged(int count)
{
    // The stable must take the count first, because FillMealTable reads NumberOfMeals back instead
    // of using count. The table then already has the right number of rows when an
    // UpdateInformationControls follows the signal, and is not built a second time.
    ChangeNumberOfMeals(FStable, count);
    FillMealTable();
    otMealTimes->setFocus();
    Q_EMIT VisibilityChanged();
}

void TStableInfoPage::FillMealTable()
{
    const int meals = FStable.NumberOfMeals();
    otMealTimes->clearContents();
    // One row more than the meals, for the heading: 3 meals give 4 rows. Without meals the heading
    // row remains but the table is hidden.
    otMealTimes->setRowCount(meals + 1);
    otMealTimes->setVisible(meals > 0);
    FillMealHeading(*otMealTimes);
    const QStringList hours = FStable.MealHours();
    for (int row = 1; row <= meals; ++row) {
        // Table rows count from 1 and the stable's hours from 0, so row 1 shows hour 0. value()
        // gives an empty string where the list of hours is shorter than the number of meals.
        otMealTimes->setItem(row, 0, FixedCell(QString::number(row)));
        auto *time = Named(new QTimeEdit(MealTime(hours.value(row - 1))), QStringLiteral("edMealTime%1").arg(row));
        time->setDisplayFormat(QStringLiteral("HH:mm"));
        time->setProperty("mealRow", row);
        time->installEventFilter(this);
        // The time is stored when the field loses focus or Enter is pressed, not at each
        // keystroke. The connection ends with the field that sends it, so the captured pointer
        // does not outlive it.
        connect(time, &QTimeEdit::editingFinished, this,
                [this, row, time] { SetMealTime(FStable, row - 1, time->time()); });
        otMealTimes->setCellWidget(row, 1, time);
    }
    const int rowHeight = otMealTimes->verticalHeader()->defaultSectionSize();
    // The height stops growing at six rows, heading included. With rows of 30 pixels, 3 meals give
    // 4 * 30 + 5 = 125, and 5 meals or more give 185; further rows are reached by scrolling.
    otMealTimes->setMaximumHeight(rowHeight * std::min(meals + 1, 6) + 5);
    // Wide enough for its numbers and times beside the horse list.
    otMealTimes->resizeColumnsToContents();
    // The scroll bar's width is counted even while the bar is hidden, so that its appearance does
    // not cover the times.
    otMealTimes->setMinimumWidth(otMealTimes->columnWidth(0) + otMealTimes->columnWidth(1)
                                 + otMealTimes->verticalScrollBar()->sizeHint().width()
                                 + 2 * otMealTimes->frameWidth());
}

// The horses.

void TStableInfoPage::FillActiveHorseTree()
{
    // The horses (or their categories) are the top nodes: the stable's name heads the page already.
    tvActiveHorses->clear();
    // The latest row without a horse name, under which deeper rows are placed. "Mares" at depth 1
    // becomes a top node and the category, and "Bella" at depth 2 then goes under it. A row that
    // comes before any category is a top node whatever its depth.
    QTreeWidgetItem *category = nullptr;
    for (const HorseTreeRow &node : ActiveHorseTreeRows(FStable, SortHorsesByCategory())) {
        auto *item = node.Depth == 1 || !category ? new QTreeWidgetItem(tvActiveHorses, QStringList{node.Text})
                                                  : new QTreeWidgetItem(category, QStringList{node.Text});
        item->setIcon(0, FHorseIcons.Icon(node.ImageIndex));
        // The name is kept apart from the shown text, and SelectedHorseName reads it from here. An
        // empty name is what marks a category.
        item->setData(0, Qt::UserRole, node.HorseName);
        if (node.HorseName.isEmpty())
            category = item;
    }
    tvActiveHorses->expandAll();
}

QString TStableInfoPage::SelectedHorseName() const
{
    // This is the tree's current item. After the tree is cleared there is none, and the name is
    // empty until a row becomes current again.
    const QTreeWidgetItem *item = tvActiveHorses->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void TStableInfoPage::ToggleHorseSort()
{
    // The function returns a reference, so this flips a setting kept outside the page. Only this
    // page's tree is refilled here.
    SortHorsesByCategory() = !SortHorsesByCategory();
    FillActiveHorseTree();
}

void TStableInfoPage::SyncFeedPrices()
{
    SyncHorseFeedPrices(FStable);
    ShowClassicMessage(TranslateKey("FeedPricesTxt") + QLatin1Char(' ')
                       + TranslateTextLowerFirst(QStringLiteral("UpdatedTxt")));
}

// Called from both UpdateInformationControls and Oversett, since the texts depend on the feed
// lists as well as on the language.
void TStableInfoPage::ShowFeedListInfo()
{
    lblStableAndFeedListUpdate->setText(
        StableFeedListUpdateText(FStable, StablePreselectedBreed(FStable), TPreferences::ActiveCountry()));
    lblFeedListNumberOfFeeds->setText(StableFeedListCountText(FStable));
}

// Also runs at each new selection in the tree. The meal table is therefore rebuilt only when its
// row count differs from the meals plus one, which leaves the time fields alone otherwise. A new
// table has 0 rows, so it is filled the first time even for a stable without meals.
void TStableInfoPage::UpdateInformationControls(const StablePageVisibility &visibility)
{
    FVisibility = visibility;
    // The feed lists may have changed in their windows meanwhile.
    ShowFeedListInfo();
    const int archived = FStable.ArchivedHorseCount();
    lblArchiveInfo->setVisible(archived > 0);
    lblArchiveInfo->setText(TranslateKey("ArchivedHorsesTxt") + QStringLiteral(": ") + QString::number(archived));
    const bool model = FStable.StableType() == TStableType::stModelStable;
    const bool horseSelected = !SelectedHorseName().isEmpty();
    // One horse or none has no order to change.
    btnSortAlpha_Category->setEnabled(FStable.ActiveHorseCount() > 1);
    imgQuarantine->setVisible(visibility.Quarantine);
    imgQuarantine->setToolTip(TranslateKey("QuarantineTxt") + QStringLiteral(": ")
                              + QString::number(FStable.QuarantinedHorseCount()) + QLatin1Char(' ')
                              + TranslateKey("HorsesTxt"));
    imgHorseGroupsPresent->setVisible(visibility.HorseGroupsPresent);
    imgHorseGroupsPresent->setToolTip(QString::number(FStable.HorseGroups.Count()) + QLatin1Char(' ')
                                      + TranslateKey("HorseGroupsTxt"));
    btnDeleteHorse->setVisible(visibility.DeleteHorse);
    btnDeleteHorse->setEnabled(horseSelected);
    // In a model stable the archive button stays disabled even with a horse selected, while the
    // delete button follows the selection alone.
    btnHorseToArchive->setEnabled(!model && horseSelected);
    QStringList pending;
    if (visibility.Treatments)
        FStable.GetPlannedHorseTreatmentsInfo(pending);
    lbWaitingTreatments->clear();
    for (const QString &line : pending) {
        // Passing the list as parent adds the item to it.
        auto *item = new QListWidgetItem(line, lbWaitingTreatments);
        item->setToolTip(line);
    }
    // Both conditions are needed: with Treatments off no lines are fetched, and the panel stays
    // hidden whatever PendingTreatments says.
    paPendingTreatments->setVisible(visibility.PendingTreatments && !pending.isEmpty());
    // The list stays in place also when empty, under its header and beside the new-horse button.
    if (otMealTimes->rowCount() != FStable.NumberOfMeals() + 1)
        FillMealTable();
}

// Sets every caption from the current language, so it must run again after a language change. It
// needs the controls of the whole page, not just those built here.
void TStableInfoPage::Oversett()
{
    // A model stable gets its kind in parentheses after the name; any other stable shows the name
    // alone.
    lblStableName->setText(FStable.StableName()
                           + (FStable.StableType() == TStableType::stModelStable
                                  ? QStringLiteral(" (") + TranslateKey("ModelStableTxt") + QLatin1Char(')')
                                  : QString()));
    lblEdStableName->setText(TranslateKey("StableNameTxt"));
    lblStableOwner->setText(TranslateKey("StableOwnerTxt"));
    cbStableOwner->setToolTip(TranslateKey("DblClickToEditTxt"));
    btnRegistrer->setText(TranslateKey("ContactsTxt"));
    btnRegistrer->setToolTip(TranslateKey("SaveOwnerInfoTxt"));
    btnSyncFeedPrices->setText(TranslateKey("UpdateFeedPricesForHorsesTxt"));
    btnEmailStableinfo->setText(TranslateKey("EmailTxt") + QLatin1Char(' ') + TranslateKey("StableTxt"));
    btnShowStableFeedList->setText(TranslateKey("FeedListTxt"));
    btnModelStableHelp->setToolTip(TranslateKey("HelpTxt"));
    cbIsModelHorseStable->setText(TranslateKey("ModelStableTxt"));
    paMealsHeader->setText(TranslateKey("FeedingHoursTxt"));
    lblNoOfMeals->setText(TranslateKey("NoOfMealsTxt"));
    paActiveHorsesHeader->setText(TranslateKey("ActiveHorsesTxt"));
    btnNewHorse->setText(TranslateKey("NewHorseTxt"));
    btnDeleteHorse->setText(TranslateKey("DeleteTxt") + QLatin1Char(' ')
                            + TranslateTextLowerFirst(QStringLiteral("HorseTxt")));
    btnHorseToArchive->setText(TranslateKey("ArchiveSelectedTxt"));
    btnSortAlpha_Category->setText(TranslateKey("SortTxt"));
    tvActiveHorses->setToolTip(TranslateKey("DblClickToShowTxt") + QLatin1Char(' ') + TranslateKey("HorseTxt"));
    lbWaitingTreatments->setToolTip(TranslateKey("DblClickToShowTxt") + QLatin1Char(' ')
                                    + TranslateTextLowerFirst(QStringLiteral("TreatmentsTxt")));
    lblTreatmentsUntil->setText(TranslateKey("TreatmentsPlannedUptoDateTxt") + QLatin1Char(' ')
                                + ShortDateText(TreatmentHorizon()));
    // Does nothing while the table has no rows; FillMealTable writes the heading itself once it
    // has made them.
    FillMealHeading(*otMealTimes);
    ShowFeedListInfo();
}
