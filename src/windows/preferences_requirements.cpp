/*
 * Shows the safety and maximum factors of the requirement set in use in a read-only table, and
 * switches to another set when its name is picked or typed in the box. The box and table are
 * refilled from the shared Nutrition() context each time the page is shown, so the page keeps no
 * set of its own. A new name goes first to that context and then, if it is accepted, to the label,
 * the user preferences and the table. m_filling marks the page's own changes to the box, so that
 * they are not taken for the user's choice.
 */
#include "windows/preferences_requirements.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"
#include "presentation/requirement_factor_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString RequirementSetLabel(const QString &name)
{
    return TranslateKey("RequirementsTxt") + QStringLiteral(": ") + name;
}
} // namespace

TRequirementFactorsPage::TRequirementFactorsPage(QWidget *parent) : TPreferencesPage("tsRequirements", parent)
{
    cbRequirementSystemNames = NewNamed<QComboBox>("cbRequirementSystemNames", this);
    cbRequirementSystemNames->setEditable(true);
    // Without this, Enter in the editable box would add the typed text as a new entry, and the box
    // would offer names that belong to no set.
    cbRequirementSystemNames->setInsertPolicy(QComboBox::NoInsert);
    lblRationCalculation = NewNamed<QLabel>("lblRationCalculation", this);
    btnRequirementsSystemHelp = NewNamed<QPushButton>("btnRequirementsSystemHelp", this);
    btnRequirementsSystemHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    btnRequirementsSystemHelp->setToolTip(TranslateKey("RequirementSystemsHelpTooltipTxt"));
    // The row count is fixed here; paintFactors only puts items into existing rows and does not
    // resize the table.
    otFactors = new QTableWidget(RequirementFactorRowCount, 3, this);
    otFactors->setObjectName(QStringLiteral("otFactors"));
    otFactors->verticalHeader()->hide();
    otFactors->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    otFactors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    otFactors->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addWidget(cbRequirementSystemNames, 1);
    top->addWidget(lblRationCalculation, 2);
    top->addWidget(btnRequirementsSystemHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(otFactors, 1);

    // currentTextChanged fires for each typed character as well as for a pick, so the handler also
    // gets half-typed names.
    connect(cbRequirementSystemNames, &QComboBox::currentTextChanged, this,
            &TRequirementFactorsPage::cbRequirementSystemNamesChange);
    connect(btnRequirementsSystemHelp, &QPushButton::clicked, this,
            &TRequirementFactorsPage::btnRequirementsSystemHelpClick);
}

void TRequirementFactorsPage::Oversett()
{
    lblRationCalculation->setText(RequirementSetLabel(Nutrition().HorseRequirement.Name()));
    otFactors->setHorizontalHeaderLabels(
        {TranslateKey("NutrientTxt"), TranslateKey("SafetyFactorTxt"), TranslateKey("MaxFactorTxt")});
    paintFactors();
}

void TRequirementFactorsPage::showEvent(QShowEvent *event)
{
    // Filled on each show, so a set chosen elsewhere since the last visit is the one selected
    // here.
    ShowRequirementSets();
    TPreferencesPage::showEvent(event);
}

void TRequirementFactorsPage::ShowRequirementSets()
{
    NutritionContext &nutrition = Nutrition();
    QStringList names;
    nutrition.VandrelUtilities.RequirementSystem().HorseRequirements().GetRequirementSystemNames(names);
    // Adding names to an empty box makes the first one current and emits currentTextChanged.
    // Without the flag, the handler would put that first set in use and store it in the
    // preferences before the name in use is read below.
    m_filling = true;
    cbRequirementSystemNames->clear();
    cbRequirementSystemNames->addItems(names);
    // A name that is not in the list gives -1, which leaves the box with nothing chosen.
    cbRequirementSystemNames->setCurrentIndex(int(names.indexOf(nutrition.HorseRequirement.Name())));
    m_filling = false;
    paintFactors();
}

void TRequirementFactorsPage::paintFactors()
{
    NutritionContext &nutrition = Nutrition();
    QStringList sequence;
    nutrition.NutrientOrganizer.GetNutrientSequence(sequence);
    const std::vector<RequirementFactorRow> rows =
        RequirementFactorRows(sequence, nutrition.HorseRequirement.HorseRequirement());
    for (int row = 0; row < int(rows.size()); ++row) {
        const RequirementFactorRow &values = rows[std::size_t(row)];
        // A row without a nutrient still gets three empty items, so that text painted there for an
        // earlier set is wiped.
        const bool listed = !values.Nutrient.isEmpty();
        const QString texts[] = {listed ? nutrition.NutrientOrganizer.GetName(values.Nutrient) : QString(),
                                 listed ? RequirementFactorText(values.SafetyFactor) : QString(),
                                 listed ? RequirementFactorText(values.MaxFactor) : QString()};
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns its items and deletes the one being replaced, so repainting does not
            // pile up items.
            otFactors->setItem(row, column, item);
        }
    }
}

void TRequirementFactorsPage::cbRequirementSystemNamesChange(const QString &text)
{
    if (m_filling)
        return;
    NutritionContext &nutrition = Nutrition();
    THorseRequirements &sets = nutrition.VandrelUtilities.RequirementSystem().HorseRequirements();
    // Text that names no set ends here, which is the normal case while the user is typing: the
    // context, label, preference and table stay as they were.
    if (!ChooseRequirementSetByName(nutrition.HorseRequirement, sets, text))
        return;
    lblRationCalculation->setText(RequirementSetLabel(text));
    RunPreferences().UserHorseRequirementSystemName = text;
    paintFactors();
}

void TRequirementFactorsPage::btnRequirementsSystemHelpClick()
{
    ShowClassicMessage(TranslateKey("RequirementSystemsHelpTxt"));
}

bool TRequirementFactorsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == otFactors && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With no current cell the row is -1, which becomes 0, and the column test below then
            // leads to row 0, column 1.
            const int row = std::max(otFactors->currentRow(), 0);
            // Enter in the nutrient column steps right to the safety factor of the same row; in a
            // factor column it steps down and keeps the column. From row 4, column 2 it goes to
            // row 5, column 2, and from the last row the remainder wraps to row 0.
            if (otFactors->currentColumn() <= 0)
                otFactors->setCurrentCell(row, 1);
            else
                otFactors->setCurrentCell((row + 1) % otFactors->rowCount(), otFactors->currentColumn());
            // Returning true ends the key press here, so the table does not act on it as well.
            return true;
        }
    }
    return TPreferencesPage::eventFilter(watched, event);
}
