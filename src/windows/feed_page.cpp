/*
 * Shows the feed of an edit session as a page of properties, three nutrient tables, memos and a
 * brand logo, and hands the user's entries back to that session. The constructor builds the empty
 * widgets once, and Load then fills them from the session. A value typed in a table goes from the
 * delegate through BeginEdit and StoreEdit to the session, and Refresh redraws the tables, ratios
 * and DCAB from the result. Price, dry matter and feed type are passed on as they are entered,
 * while name and memo text wait until Controls collects them. Table rows have no key of their own:
 * their position in m_nutrients tells which nutrient they show.
 */
#include "windows/feed_page.h"

#include "foundation/app_context.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/number_text.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_tree.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/outside_feed_texts.h"
#include "platform/named_control.h"
#include "presentation/feed_list_window_rules.h"
#include "presentation/feed_page_files.h"
#include "widgets/decimal_spin_box.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/html_print_preview.h"
#include "widgets/picture_icons.h"
#include "windows/feed_list_help_button.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Only ButtonFace follows the widget's palette, and with it the user's theme; the other colours
// are fixed.
QColor ColourOf(TRowColour colour, const QWidget &widget)
{
    switch (colour) {
    case TRowColour::White:
        return Qt::white;
    case TRowColour::ButtonFace:
        return widget.palette().button().color();
    case TRowColour::YellowGreen:
        return QColor(173, 255, 47);
    case TRowColour::Yellow:
        return QColor(255, 255, 0);
    // LightSalmon leaves the switch for the shared return below, so a value outside the
    // enumerators would also get a colour and the function returns on every path.
    case TRowColour::LightSalmon:
        break;
    }
    return QColor(255, 160, 122);
}

// The value cells: the edit is asked of the page first, Enter stores and moves
// to the next row.
class NutrientValueDelegate : public QStyledItemDelegate
{
public:
    // The table is passed on as the Qt parent, so the delegate is deleted together with the table
    // it refers to.
    NutrientValueDelegate(TFeedPage &page, QTableWidget &table)
        : QStyledItemDelegate(&table), m_page(page), m_table(table)
    {
    }

    // Asking the page is more than a test: BeginEdit can change the state of the feed and recolour
    // the rows, so it is called only for the value column, after the column check. A null result
    // leaves the cell closed.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        if (index.column() != 1 || !m_page.BeginEdit(&m_table, index.row()))
            return nullptr;
        auto *editor = new TDecimalSpinBox(parent);
        editor->setObjectName(QStringLiteral("nfValue"));
        // The precision is set before Qt calls setEditorData, because the spin box rounds a value
        // as it is set. With one decimal, 2.34 would be loaded as 2.3.
        editor->setDecimals(m_page.Decimals(&m_table, index.row()));
        // A QDoubleSpinBox stops at 99.99 unless told otherwise, and larger nutrient values would
        // be cut to that. The lower bound keeps negative numbers out.
        editor->setRange(0.0, 1.7e38);
        editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QDoubleSpinBox *>(editor)->setValue(index.data(Qt::UserRole).toDouble());
    }
    // The model argument is ignored on purpose: the value goes to the page, and the cell is
    // rewritten from the session by Refresh. If the session does not take the value, the cell
    // still shows the old one.
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *field = static_cast<QDoubleSpinBox *>(editor);
        // Turns text that is still being typed into the spin box's value, so that value() does not
        // return an older number.
        field->interpretText();
        m_page.StoreEdit(&m_table, index.row(), field->value());
    }

protected:
    // Ends an edit on loss of focus or on Enter, and makes sure each editor commits once. Other
    // keys, such as Escape and Tab, go on to Qt's own handling.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        // Closing an editor takes its focus away, which brings a FocusOut back into this filter.
        // The property is set before the signals are emitted, so that nested event stops here
        // instead of storing the value a second time.
        if (editor && editor->property("closing").toBool())
            return false;
        if (editor && event->type() == QEvent::FocusOut) {
            editor->setProperty("closing", true);
            // Leaving a table ends its edit.
            Q_EMIT const_cast<NutrientValueDelegate *>(this)->commitData(editor);
            Q_EMIT const_cast<NutrientValueDelegate *>(this)->closeEditor(editor, NoHint);
            // Returning false lets the editor handle its own loss of focus as well.
            return false;
        }
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                editor->setProperty("closing", true);
                // Read before the commit, since the commit runs StoreEdit, which can refill all
                // three tables.
                const int row = m_table.currentRow();
                Q_EMIT const_cast<NutrientValueDelegate *>(this)->commitData(editor);
                Q_EMIT const_cast<NutrientValueDelegate *>(this)->closeEditor(editor, NoHint);
                // Wraps at the end: in a table of 12 rows, Enter in row 4 goes to row 5, and Enter
                // in row 11 goes to row 0.
                const int next = row + 1 < m_table.rowCount() ? row + 1 : 0;
                m_table.setCurrentCell(next, 1);
                // The key is consumed here; passed on, it would reach the base class, which has
                // its own commit and close for Enter.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TFeedPage &m_page;
    QTableWidget &m_table;
};

QLabel *PanelHeader(QWidget *parent, const char *name)
{
    auto *label = NewNamed<QLabel>(name, parent);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background-color: black; color: white; font-size: 10pt; padding: 2px;"));
    return label;
}

// picture is a number for PictureIcon. Callers that want a standard icon of the style pass -1 and
// set the icon themselves afterwards.
QToolButton *ToolButton(QWidget *parent, const char *name, int picture)
{
    auto *button = NewNamed<QToolButton>(name, parent);
    button->setIcon(PictureIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    return button;
}
} // namespace

// Builds the widgets and connections without needing an open feed. Handlers that touch the feed
// check for one themselves, since the page can be shown while the session is closed.
TFeedPage::TFeedPage(TFeedEditSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    // The top bar.
    auto *top = new QHBoxLayout;
    lblFeedAnalysis_FeedName = new QLabel(this);
    lblFeedAnalysis_FeedName->setObjectName(QStringLiteral("lblFeedAnalysis_FeedName"));
    QFont big = lblFeedAnalysis_FeedName->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lblFeedAnalysis_FeedName->setFont(big);
    lblFeedTypeName = new QLabel(this);
    lblFeedTypeName->setObjectName(QStringLiteral("lblFeedTypeName"));
    imgEdFeedEditOK = ToolButton(this, "imgEdFeedEditOK", -1);
    imgEdFeedEditOK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    imgEdFeedEditOK->setText(TranslateKey("ReadyTxt"));
    imgEdFeedEditOK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    imgEdFeedCancel = ToolButton(this, "imgEdFeedCancel", -1);
    imgEdFeedCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    imgEdFeedCancel->setText(QStringLiteral("X"));
    imgEdFeedCancel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnEdFeedPrint = ToolButton(this, "btnEdFeedPrint", 11);
    top->addWidget(lblFeedAnalysis_FeedName);
    top->addSpacing(20);
    top->addWidget(lblFeedTypeName);
    top->addStretch(1);
    // Passed as a callable rather than a bool, so the help button can ask for the kind of feed the
    // session holds at that moment instead of the kind at construction.
    auto ownFeed = [this] { return m_session.Kind() == TFeedPageFeedKind::Own; };
    top->addWidget(FeedListHelpButton(this, "btntsFeedHelp", ownFeed));
    top->addWidget(FeedListHelpButton(this, "btnFeedColorsHelp"));
    top->addWidget(btnEdFeedPrint);
    top->addWidget(imgEdFeedCancel);
    top->addWidget(imgEdFeedEditOK);
    // Accepting and cancelling only send a signal. The page itself neither saves nor closes
    // anything here; whoever is connected decides what follows.
    connect(imgEdFeedEditOK, &QToolButton::clicked, this, &TFeedPage::AcceptRequested);
    connect(imgEdFeedCancel, &QToolButton::clicked, this, &TFeedPage::CancelRequested);
    connect(btnEdFeedPrint, &QToolButton::clicked, this, [this] { print(); });

    // The properties panel.
    auto *properties = new QWidget(this);
    properties->setObjectName(QStringLiteral("paFeedProperties"));
    auto *propertiesLayout = new QVBoxLayout(properties);
    lblPropertiesHeader = PanelHeader(properties, "lblFeedPropertiesHeader");
    auto *explanationRow = new QHBoxLayout;
    imgEditFeedIcon = new QLabel(properties);
    imgEditFeedIcon->setObjectName(QStringLiteral("imgEditFeedIcon"));
    lblEditFeedExplanation = new QLabel(properties);
    lblEditFeedExplanation->setObjectName(QStringLiteral("lblEditFeedExplanation"));
    explanationRow->addWidget(imgEditFeedIcon);
    explanationRow->addWidget(lblEditFeedExplanation, 1);
    lblEditFeedDM = new QLabel(properties);
    lblEditFeedDM->setObjectName(QStringLiteral("lblEditFeedDM"));
    lblFeedEPUpdatedProperties = new QLabel(properties);
    lblFeedEPUpdatedProperties->setObjectName(QStringLiteral("lblFeedEPUpdatedProperties"));
    lblFeedEPUpdatedProperties->setWordWrap(true);
    rgShowDM = new QGroupBox(properties);
    rgShowDM->setObjectName(QStringLiteral("rgShowDM"));
    auto *showDMLayout = new QHBoxLayout(rgShowDM);
    m_showDMButtons = new QButtonGroup(rgShowDM);
    // The button ids carry meaning: 0 is per kg feed and 1 is per kg dry matter. checkBasis and
    // the toggle handler below rely on this numbering.
    for (int item = 0; item < 2; ++item) {
        auto *radio = new QRadioButton(rgShowDM);
        radio->setObjectName(item == 0 ? QStringLiteral("rgShowDM_PerKgFeed") : QStringLiteral("rgShowDM_PerKgDM"));
        m_showDMButtons->addButton(radio, item);
        showDMLayout->addWidget(radio);
    }
    // A switch of basis sends two signals, for example (0, false) and (1, true); testing checked
    // keeps only the button that was turned on. RegnOM is false while checkBasis sets a button
    // from code, so only the user's own choice reaches showDMChanged.
    connect(m_showDMButtons, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked && RegnOM)
            showDMChanged(item == 1);
    });

    paEditFeed = new QWidget(properties);
    paEditFeed->setObjectName(QStringLiteral("paEditFeed"));
    auto *edit = new QGridLayout(paEditFeed);
    edit->setContentsMargins(0, 0, 0, 0);
    lblEditName = new QLabel(paEditFeed);
    edNewEditFeedName = new QLineEdit(paEditFeed);
    edNewEditFeedName->setObjectName(QStringLiteral("edNewEditFeedName"));
    edNewEditFeedName->setMaxLength(FeedNameMaxLength);
    // Enter only renews the caption. The feed's name is left alone here and is picked up later
    // through Controls.
    connect(edNewEditFeedName, &QLineEdit::returnPressed, this,
            [this] { lblFeedAnalysis_FeedName->setText(edNewEditFeedName->text()); });
    lblNewEditFeedDMpct = new QLabel(paEditFeed);
    nfNewEditFeedDMpct = new TDecimalSpinBox(paEditFeed);
    nfNewEditFeedDMpct->setObjectName(QStringLiteral("nfNewEditFeedDMpct"));
    nfNewEditFeedDMpct->setDecimals(TFeedEditSession::DryMatterDecimals);
    nfNewEditFeedDMpct->setRange(0.0, 1000.0); // values above 100 are refused with a message
    nfNewEditFeedDMpct->setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(nfNewEditFeedDMpct, &QDoubleSpinBox::editingFinished, this, [this] { dryMatterEntered(); });
    lblFeedPrice = new QLabel(paEditFeed);
    lblFeedPrice->setObjectName(QStringLiteral("lblFeedPrice"));
    nfEditFeedPrice = new TDecimalSpinBox(paEditFeed);
    nfEditFeedPrice->setObjectName(QStringLiteral("nfEditFeedPrice"));
    nfEditFeedPrice->setDecimals(TFeedEditSession::PriceDecimals);
    nfEditFeedPrice->setRange(0.0, 100000.0);
    nfEditFeedPrice->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // editingFinished comes on Enter and on loss of focus, but not on setValue, so filling the
    // field from code does not count as an entered price.
    connect(nfEditFeedPrice, &QDoubleSpinBox::editingFinished, this, [this] {
        m_session.EnterPrice(nfEditFeedPrice->value());
        otComposition->setFocus();
    });
    lblEditFeedFeedType = new QLabel(paEditFeed);
    lblEditFeedFeedType->setObjectName(QStringLiteral("lblEditFeedFeedType"));
    cbNewEditFeed_FeedType = new QComboBox(paEditFeed);
    cbNewEditFeed_FeedType->setObjectName(QStringLiteral("cbNewEditFeed_FeedType"));
    // activated is sent for a choice by the user and not when the index is set from code, so
    // filling the box in Load does not write to the feed. The type is written straight into the
    // feed, ahead of ControlsToFeed.
    connect(cbNewEditFeed_FeedType, &QComboBox::activated, this, [this] {
        const std::optional<TFeedType> type = chosenFeedType();
        if (m_session.Feed() && type) {
            m_session.Feed()->FeedType = *type;
            updateFeedProperties();
        }
    });
    edit->addWidget(lblEditName, 0, 0);
    edit->addWidget(edNewEditFeedName, 0, 1);
    edit->addWidget(lblNewEditFeedDMpct, 1, 0);
    edit->addWidget(nfNewEditFeedDMpct, 1, 1);
    edit->addWidget(lblEditFeedFeedType, 2, 0);
    edit->addWidget(cbNewEditFeed_FeedType, 2, 1);
    edit->addWidget(lblFeedPrice, 3, 0);
    edit->addWidget(nfEditFeedPrice, 3, 1);

    propertiesLayout->addWidget(lblPropertiesHeader);
    propertiesLayout->addLayout(explanationRow);
    propertiesLayout->addWidget(lblEditFeedDM);
    propertiesLayout->addWidget(rgShowDM);
    propertiesLayout->addWidget(paEditFeed);
    propertiesLayout->addWidget(lblFeedEPUpdatedProperties);
    propertiesLayout->addStretch(1);

    // The three tables with their memos.
    auto *composition = new QVBoxLayout;
    lblCompositionHeader = PanelHeader(this, "lblCompositionHeader");
    otComposition = makeTable("otComposition", {QStringLiteral("EnergyProtein"), QStringLiteral("Constituents")});
    lblRecommendationsHeader = PanelHeader(this, "lblRecommendationsHeader");
    meFeedRecommendations = new QPlainTextEdit(this);
    meFeedRecommendations->setObjectName(QStringLiteral("meFeedRecommendations"));
    meFeedRecommendations->setMaximumHeight(90);
    composition->addWidget(lblCompositionHeader);
    composition->addWidget(otComposition, 1);
    composition->addWidget(lblRecommendationsHeader);
    composition->addWidget(meFeedRecommendations);

    auto *minerals = new QVBoxLayout;
    lblMineralsHeader = PanelHeader(this, "lblMineralsHeader");
    otMinerals = makeTable("otMinerals", {QStringLiteral("Macrominerals"), QStringLiteral("Microminerals")});
    lblNutrientRatioHeader = PanelHeader(this, "lblNutrientRatioHeader");
    meNutrientRatio = new QPlainTextEdit(this);
    meNutrientRatio->setObjectName(QStringLiteral("meNutrientRatio"));
    meNutrientRatio->setReadOnly(true);
    meNutrientRatio->setMaximumHeight(90);
    lblDCAB = new QLabel(this);
    lblDCAB->setObjectName(QStringLiteral("lblDCAB"));
    minerals->addWidget(lblMineralsHeader);
    minerals->addWidget(otMinerals, 1);
    minerals->addWidget(lblNutrientRatioHeader);
    minerals->addWidget(meNutrientRatio);
    minerals->addWidget(lblDCAB);

    auto *vitamins = new QVBoxLayout;
    lblVitaminsHeader = PanelHeader(this, "lblVitaminsHeader");
    otVitamins = makeTable("otVitamins", {QStringLiteral("Vitamins")});
    imgBrand = new QLabel(this);
    imgBrand->setObjectName(QStringLiteral("imgBrand"));
    imgBrand->setFixedSize(160, 80);
    imgBrand->setAlignment(Qt::AlignCenter);
    vitamins->addWidget(lblVitaminsHeader);
    vitamins->addWidget(otVitamins, 1);
    vitamins->addWidget(imgBrand);

    auto *body = new QHBoxLayout;
    body->addWidget(properties, 3);
    body->addLayout(composition, 4);
    body->addLayout(minerals, 4);
    body->addLayout(vitamins, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    // Has to come last, since it writes to labels, buttons and tables created throughout the
    // constructor.
    Oversett();
}

// Makes a table of name, value and unit and fixes its nutrients for good, group after group in the
// order given. If the first group yields 8 nutrients, they take rows 0 to 7 and the second group
// starts at row 8. A group the schema lacks is skipped, and without the schema the table stays
// empty. The rows themselves are made by fillTable.
QTableWidget *TFeedPage::makeTable(const char *name, const QStringList &groups)
{
    auto *table = NewNamed<QTableWidget>(name, this);
    table->setColumnCount(3);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // With AnyKeyPressed, typing a digit opens the editor at once. Since Enter moves to the next
    // row, a column of values can be typed without the mouse.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    table->setItemDelegateForColumn(1, new NutrientValueDelegate(*this, *table));
    QStringList nutrients;
    if (const TNutrientSchema *schema =
            Nutrition().NutrientOrganizer.NutrientSchemas.FindNutrientSchema(QStringLiteral("GroupedNutrients"))) {
        for (const QString &groupName : groups) {
            if (const TNutrientGroup *group = schema->GetGroup(groupName)) {
                QStringList sequence;
                group->GetNutrientSequence(sequence);
                nutrients << sequence;
            }
        }
    }
    // The table's pointer is the key by which fillTable and nutrientOfRow find the row order
    // again.
    m_nutrients[table] = nutrients;
    return table;
}

// Translates a row into its nutrient. An unknown table or a row outside the list, such as the -1
// Qt uses for no row, gives an empty string instead of reading past the end.
QString TFeedPage::nutrientOfRow(QTableWidget *table, int row) const
{
    const auto found = m_nutrients.find(table);
    if (found == m_nutrients.end() || row < 0 || row >= found->second.size())
        return QString();
    return found->second[row];
}

int TFeedPage::Decimals(QTableWidget *table, int row) const
{
    return Nutrition().NutrientOrganizer.FeedValueDecimals(nutrientOfRow(table, row));
}

// Builds every cell anew from the session; setItem takes ownership of the new item and deletes the
// one it replaces, so no item pointer may be kept across a call. With a closed session the rows
// remain but their texts are blank.
void TFeedPage::fillTable(QTableWidget *table)
{
    const QStringList &nutrients = m_nutrients[table];
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    table->setRowCount(int(nutrients.size()));
    for (int row = 0; row < nutrients.size(); ++row) {
        const QString &nutrient = nutrients[row];
        auto *name = new QTableWidgetItem(m_session.IsOpen() ? organizer.GetName(nutrient) : QString());
        name->setFlags(Qt::ItemIsEnabled);
        const double value = m_session.DisplayValue(nutrient);
        auto *cell = new QTableWidgetItem(m_session.IsOpen() ? organizer.FeedValueString(nutrient, value) : QString());
        // The number is kept beside its formatted text, because setEditorData reads it from this
        // role and so never has to parse what is shown.
        cell->setData(Qt::UserRole, value);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Every value cell is marked editable; whether an edit really opens is decided for each
        // attempt by BeginEdit.
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        auto *unit =
            new QTableWidgetItem(m_session.IsOpen() ? QStringLiteral("   ") + organizer.GetUnit(nutrient) : QString());
        unit->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, name);
        table->setItem(row, 1, cell);
        table->setItem(row, 2, unit);
    }
    // Colours belong to the items, so they have to be set again after the items were replaced.
    colourRows(table);
}

// Changes only the backgrounds of existing items. That lets BeginEdit call it while the view is
// opening an editor, without replacing the cell being edited.
void TFeedPage::colourRows(QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const TRowColours colours = m_session.RowColours(nutrientOfRow(table, row));
        if (QTableWidgetItem *name = table->item(row, 0))
            name->setBackground(ColourOf(colours.Name, *this));
        if (QTableWidgetItem *value = table->item(row, 1))
            value->setBackground(ColourOf(colours.Value, *this));
    }
}

// Asks the session whether the row may be edited. AllowedNowUserDefined means that asking has
// itself changed the feed's standing, so the rows are recoloured before the editor opens. Any
// answer other than the two allowed ones refuses the edit.
bool TFeedPage::BeginEdit(QTableWidget *table, int row)
{
    const TCellEditPermission permission = m_session.BeginEdit(nutrientOfRow(table, row));
    if (permission == TCellEditPermission::AllowedNowUserDefined)
        colourRows(table);
    return permission == TCellEditPermission::Allowed || permission == TCellEditPermission::AllowedNowUserDefined;
}

// A value the session does not take leaves the page untouched. Otherwise everything is refreshed
// and not just the one cell, because the ratios, the DCAB and other rows can depend on it.
void TFeedPage::StoreEdit(QTableWidget *table, int row, double value)
{
    if (!m_session.StoreEdit(nutrientOfRow(table, row), value))
        return;
    Refresh();
}

// Redraws only what comes from the session's nutrient values. Name, price, dry matter and memo
// text are left out, so entries not yet collected survive a refresh.
void TFeedPage::Refresh()
{
    for (QTableWidget *table : {otMinerals, otVitamins, otComposition})
        fillTable(table);
    meNutrientRatio->setPlainText(m_session.RatioLines().join(QLatin1Char('\n')));
    lblDCAB->setText(m_session.DCABText());
}

// Also works without a feed, in which case the type is blank. The name field must be filled before
// the call, since the caption is copied from it.
void TFeedPage::updateFeedProperties()
{
    const TFeed *feed = m_session.Feed();
    lblEditFeedDM->setText(m_session.DryMatterText());
    lblFeedEPUpdatedProperties->setText(m_session.PropertiesText());
    // The caption follows the name field, which holds the name as the user is typing it.
    lblFeedAnalysis_FeedName->setText(edNewEditFeedName->text());
    lblFeedTypeName->setText(TranslateKey("FeedTypeTxt") + QStringLiteral(": ")
                             + (feed ? FeedTypeNames().GetDisplayName(feed->FeedType) : QString()));
}

void TFeedPage::showBrandLogo()
{
    const TFeed *feed = m_session.Feed();
    const QString fileName = feed ? BrandLogoFileName(feed->BrandID) : QString();
    QPixmap logo(fileName);
    // A missing or unreadable picture gives a null pixmap. Clearing the label then keeps the logo
    // of the previously loaded feed from staying on the page.
    if (logo.isNull()) {
        imgBrand->clear();
        return;
    }
    // Fits the logo inside the 160 by 80 label without distorting it: a picture of 400 by 100
    // becomes 160 by 40.
    imgBrand->setPixmap(logo.scaled(imgBrand->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Fills the whole page from the session, replacing whatever the fields held. Each field copes with
// a session that has no feed by showing a blank or zero.
void TFeedPage::Load()
{
    const TFeed *feed = m_session.Feed();
    lblEditFeedExplanation->setText(m_session.ExplanationText());
    imgEditFeedIcon->setPixmap(feed ? PictureIcon(feed->FeedIcon()).pixmap(20, 20) : QPixmap());
    const bool readOnly = m_session.ReadOnly();
    imgEdFeedEditOK->setToolTip(readOnly ? TranslateKey("DoneTxt") : TranslateKey("AcceptAndSaveFeedTxt"));
    imgEdFeedCancel->setVisible(!readOnly);

    ShowSessionBasis();

    const bool showsPrices = FeedListShowsPrices(FeedListKindOf(m_session.List()));
    lblFeedPrice->setVisible(showsPrices);
    nfEditFeedPrice->setVisible(showsPrices);
    // Set even when the field is hidden, because Controls reads the price from it either way.
    nfEditFeedPrice->setValue(m_session.Price());
    edNewEditFeedName->setText(feed ? feed->FeedName : QString());
    nfNewEditFeedDMpct->setValue(feed ? feed->DryMatter : 0.0);
    FillFeedTypeComboBox(*cbNewEditFeed_FeedType, feed);
    showBrandLogo();
    imgBrand->setToolTip(TranslateKey("DblClickToShowTxt") + QStringLiteral("\r\n")
                         + (feed ? feed->FeedUrl : QString()));
    meFeedRecommendations->setPlainText(feed ? feed->UserText : QString());
    // This flag does more than block typing: Controls reports it as UserTextEditable.
    meFeedRecommendations->setReadOnly(!feed || m_session.Kind() == TFeedPageFeedKind::Guaranty);
    paEditFeed->setVisible(!m_session.List().IsGuarantyFeedList);
    const bool renamable = feed && m_session.Kind() != TFeedPageFeedKind::Guaranty;
    edNewEditFeedName->setEnabled(renamable);
    cbNewEditFeed_FeedType->setEnabled(renamable);
    Refresh();
    for (QTableWidget *table : {otMinerals, otVitamins, otComposition}) {
        table->clearSelection();
        // NoUpdate makes the first value the current cell without selecting it, so the keyboard
        // has a starting point while no row looks chosen.
        table->setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    }
    otComposition->setFocus();
    // Comes after the name field was filled above, as the caption is taken from that field.
    updateFeedProperties();
}

void TFeedPage::ShowListPrice()
{
    // While the user is in the field, the list's price is not fetched at all, so a half-typed
    // price is not overwritten.
    if (nfEditFeedPrice->hasFocus())
        return;
    m_session.TakeListPrice();
    const QSignalBlocker blocker(nfEditFeedPrice);
    nfEditFeedPrice->setValue(m_session.Price());
}

// The session is closed first, since Refresh blanks the cells only when it finds the session
// closed.
void TFeedPage::Clear()
{
    m_session.Close();
    imgBrand->clear();
    Refresh();
}

// Matches the box to FeedTypeChoices by position, so the box must be filled in that same order. No
// selection, index -1, gives no type.
std::optional<TFeedType> TFeedPage::chosenFeedType() const
{
    const std::vector<TFeedType> types = FeedTypeChoices();
    const int index = cbNewEditFeed_FeedType->currentIndex();
    if (index < 0 || index >= int(types.size()))
        return std::nullopt;
    return types[std::size_t(index)];
}

// Collects the fields as they stand, without changing the page or the feed. A table edit still
// open is not part of it; ControlsToFeed ends those first.
TFeedPageControls TFeedPage::Controls() const
{
    TFeedPageControls controls;
    controls.Name = edNewEditFeedName->text();
    controls.DryMatter = nfNewEditFeedDMpct->value();
    const TFeed *feed = m_session.Feed();
    // Falls back in steps: the chosen type, else the type the feed already has, else hay when
    // there is no feed.
    controls.Type = chosenFeedType().value_or(feed ? feed->FeedType : TFeedType::hay);
    controls.Price = nfEditFeedPrice->value();
    controls.UserText = meFeedRecommendations->toPlainText();
    controls.UserTextEditable = !meFeedRecommendations->isReadOnly();
    return controls;
}

// Ends an open edit by taking the focus from its editor. The delegate's filter sees the FocusOut
// and commits at once, so the value has reached StoreEdit by the time this returns.
void TFeedPage::EndTableEdits()
{
    for (QTableWidget *table : {otComposition, otMinerals, otVitamins}) {
        if (QWidget *editor = QApplication::focusWidget(); editor && table->viewport()->isAncestorOf(editor))
            editor->clearFocus();
    }
}

// Sets the radio button from code with RegnOM lowered, so the toggle does not run showDMChanged.
// The session is not told and the tables are not refilled; callers see to that where it is needed.
void TFeedPage::checkBasis(bool perKgDM)
{
    RegnOM = false;
    m_showDMButtons->button(perKgDM ? 1 : 0)->setChecked(true);
    RegnOM = true;
    showColumnHeaders();
}

void TFeedPage::showColumnHeaders()
{
    const QStringList headers{TranslateKey("NutrientTxt"),
                              TranslateKey(m_session.ShowsPerKgDM() ? "PerKgDMTxt" : "PerKgFeedTxt"),
                              TranslateKey("UnitTxt")};
    for (QTableWidget *table : {otComposition, otMinerals, otVitamins})
        table->setHorizontalHeaderLabels(headers);
}

void TFeedPage::ShowSessionBasis()
{
    checkBasis(m_session.ShowsPerKgDM());
    nfNewEditFeedDMpct->setEnabled(m_session.DryMatterEditable());
}

// The order matters: an open table edit is stored first, then the fields are handed over, and only
// then are the basis and the tables read back, since the session may have changed them.
void TFeedPage::ControlsToFeed()
{
    EndTableEdits();
    m_session.ControlsToFeed(Controls());
    ShowSessionBasis();
    Refresh();
}

void TFeedPage::FocusDryMatter()
{
    nfNewEditFeedDMpct->setFocus();
}

void TFeedPage::ShowName(const QString &name)
{
    edNewEditFeedName->setText(name);
    lblFeedAnalysis_FeedName->setText(name);
}

// The session is switched first, because the headers, the values and the state of the dry matter
// field are all read from it afterwards.
void TFeedPage::showDMChanged(bool perKgDM)
{
    m_session.ShowPerKgDM(perKgDM);
    showColumnHeaders();
    Refresh();
    nfNewEditFeedDMpct->setEnabled(m_session.DryMatterEditable());
}

// Runs on editingFinished, so on Enter and on leaving the field. Disabling the field or moving the
// focus can send that signal again; m_checkingDryMatter stops the nested call, so one entry is
// checked once. An entry of 105 fits the field's range but is refused, and the focus returns to
// the field.
void TFeedPage::dryMatterEntered()
{
    if (m_checkingDryMatter || !nfNewEditFeedDMpct->isEnabled() || !m_session.IsOpen())
        return;
    m_checkingDryMatter = true;
    if (m_session.SetDryMatter(nfNewEditFeedDMpct->value())) {
        // Shows what the feed now holds, which need not be exactly what was typed.
        nfNewEditFeedDMpct->setValue(m_session.Feed()->DryMatter);
        // Locked after an accepted entry. ShowSessionBasis and showDMChanged later ask the session
        // again whether the field may be used.
        nfNewEditFeedDMpct->setEnabled(false);
        rgShowDM->setFocus();
        updateFeedProperties();
    } else {
        nfNewEditFeedDMpct->setFocus();
    }
    m_checkingDryMatter = false;
}

// Hands the current fields to the session before the report is made, so the print shows entries
// that were not yet accepted. Without a feed it does nothing.
void TFeedPage::print()
{
    TFeed *feed = m_session.Feed();
    if (!feed)
        return;
    checkBasis(false);
    m_session.ControlsToFeedForReport(Controls());
    Refresh();
    ShowHTMLPrintPreview(feed->ReportComplete_NutrientValuesAsHTML(), feed->FeedName);
}

void TFeedPage::Oversett()
{
    lblPropertiesHeader->setText(TranslateKey("FeedPropertiesTxt"));
    lblCompositionHeader->setText(TranslateKey("CompositionTxt"));
    lblMineralsHeader->setText(TranslateKey("MineralsTxt"));
    lblVitaminsHeader->setText(TranslateKey("VitaminsTxt"));
    lblRecommendationsHeader->setText(TranslateKey("RecommendedUseTxt"));
    lblNutrientRatioHeader->setText(TranslateKey("NutrientRatioTxt"));
    // The constructor gets here too, possibly with no feed open, and then the label shows the
    // plain caption instead of a value.
    lblDCAB->setText(m_session.IsOpen() ? m_session.DCABText() : TranslateKey("DCABInFeedTxt"));
    lblDCAB->setToolTip(TranslateKey("DblClickToShowTxt"));
    rgShowDM->setTitle(TranslateKey("NutrientConcentrationTxt"));
    m_showDMButtons->button(0)->setText(TranslateKey("PerKgFeedTxt"));
    m_showDMButtons->button(1)->setText(TranslateKey("PerKgDMTxt"));
    showColumnHeaders();
    lblFeedPrice->setText(TranslateKey("FeedPriceTxt") + QStringLiteral(", ") + UserCurrencySymbol()
                          + QStringLiteral("/kg"));
    lblEditName->setText(TranslateKey("EditNameTxt"));
    lblNewEditFeedDMpct->setText(QStringLiteral("% ") + TranslateKey("DryMatterTxt"));
    lblEditFeedFeedType->setText(TranslateKey("FeedTypeTxt"));
    imgEdFeedCancel->setToolTip(TranslateKey("CancelTxt"));
    btnEdFeedPrint->setToolTip(TranslateKey("PrintTxt"));
    for (QTableWidget *table : {otComposition, otMinerals, otVitamins})
        table->setHorizontalHeaderLabels({TranslateKey("NutrientTxt"), QString(), TranslateKey("UnitTxt")});
    // The feed stays as the user left it: only the texts are renewed.
    if (m_session.IsOpen()) {
        lblEditFeedExplanation->setText(m_session.ExplanationText());
        Refresh();
        updateFeedProperties();
    }
}
