/*
 * Edits a list of requirement rules in place and tests them. The nutrient box, the spinner and a
 * double click on a message all lead to ShowObject, which makes one item current and fills the
 * table from the list. An edited cell goes straight back to the list through ruleEdited, and the
 * tests read their rules from the list, not from the table. The current item number, aktivtObjNo,
 * ties these steps together.
 */
#include "windows/horse/requirement_rule_dialog.h"

#include "foundation/translate_text.h"
#include "horses/behovs_liste.h"
#include "presentation/requirement_rule_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

// The list is held by reference and the horses by pointer, so both must outlive the dialog. The
// testHorses argument is already moved from when the body runs; use the member horses there.
TfrmUttr_Child::TfrmUttr_Child(QWidget *owner, TBehovsListe &ruleList, std::vector<TRuleTestHorse> testHorses)
    : QDialog(owner), list(ruleList), horses(std::move(testHorses))
{
    setObjectName(QStringLiteral("frmUttr_Child"));
    cbNutrient = new QComboBox(this);
    cbNutrient->setObjectName(QStringLiteral("cbNutrient"));
    cbNutrient->addItems(list.NutrientNames());
    spinner = new QSpinBox(this);
    spinner->setObjectName(QStringLiteral("OvcSpinner1"));
    // The spinner counts items from 0: ten items give 0 to 9, and an empty list gives 0 to 0
    // instead of an upper limit of -1.
    spinner->setRange(0, std::max(0, list.AntallBehovsobjekter() - 1));
    otUttrykk = new QTableWidget(RequirementRuleRows, 2, this);
    otUttrykk->setObjectName(QStringLiteral("otUttrykk"));
    otUttrykk->horizontalHeader()->hide();
    otUttrykk->verticalHeader()->hide();
    otUttrykk->horizontalHeader()->setStretchLastSection(true);
    otUttrykk->setEditTriggers(QAbstractItemView::DoubleClicked);
    lblObjNo = new QLabel(this);
    lblObjNo->setObjectName(QStringLiteral("lblObjNo"));

    cbSelectHorse = new QComboBox(this);
    cbSelectHorse->setObjectName(QStringLiteral("cbSelectHorse"));
    cbSelectHorse->setPlaceholderText(TranslateKey("SelectHorseForRuleTestingTxt"));
    for (const TRuleTestHorse &horse : horses)
        cbSelectHorse->addItem(horse.Label);
    auto *test = new QPushButton(TranslateKey("TestOneRequirementRuleTxt"), this);
    test->setObjectName(QStringLiteral("btnTest"));
    auto *testAll = new QPushButton(TranslateKey("TestAllRequirementRulesTxt"), this);
    testAll->setObjectName(QStringLiteral("btnTestAll"));
    edResult = new QLineEdit(this);
    edResult->setObjectName(QStringLiteral("edResult"));
    edResult->setReadOnly(true);
    lbMessages = new QListWidget(this);
    lbMessages->setObjectName(QStringLiteral("lbMessages"));
    auto *close = new QPushButton(TranslateText(QStringLiteral("CloseTxt")), this);
    close->setObjectName(QStringLiteral("btnClose"));

    // The box's activated signal comes from the user's choice only, not from setCurrentIndex in
    // ShowObject, whereas the spinner's valueChanged also fires when code sets a new value.
    connect(cbNutrient, &QComboBox::activated, this, &TfrmUttr_Child::ShowObject);
    connect(spinner, &QSpinBox::valueChanged, this, &TfrmUttr_Child::ShowObject);
    connect(otUttrykk, &QTableWidget::itemChanged, this, &TfrmUttr_Child::ruleEdited);
    connect(test, &QPushButton::clicked, this, &TfrmUttr_Child::btnTestClick);
    connect(testAll, &QPushButton::clicked, this, &TfrmUttr_Child::btnTestAllClick);
    connect(lbMessages, &QListWidget::itemDoubleClicked, this, &TfrmUttr_Child::messageDoubleClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *testGroup = new QGroupBox(this);
    auto *testLayout = new QGridLayout(testGroup);
    testLayout->addWidget(cbSelectHorse, 0, 0, 1, 2);
    testLayout->addWidget(test, 1, 0);
    testLayout->addWidget(testAll, 1, 1);
    testLayout->addWidget(edResult, 2, 0, 1, 2);
    testLayout->addWidget(lbMessages, 3, 0, 1, 2);
    auto *top = new QHBoxLayout;
    top->addWidget(cbNutrient, 1);
    top->addWidget(spinner);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(otUttrykk);
    layout->addWidget(lblObjNo);
    layout->addWidget(testGroup);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 520);
    ShowObject(0);
    if (!horses.empty())
        cbSelectHorse->setCurrentIndex(0);
}

void TfrmUttr_Child::ShowObject(int index)
{
    if (list.AntallBehovsobjekter() == 0)
        return;
    aktivtObjNo = SteppedRequirementRuleItem(list, index, 0);
    setWindowTitle(list.IntBehovsListeNavn);
    lblObjNo->setText(RequirementRuleItemText(list, aktivtObjNo));
    // Filling the cells fires itemChanged; the flag keeps ruleEdited from taking that for the
    // user's edits and writing the texts back to the list.
    painting = true;
    for (int row = 0; row < RequirementRuleRows; ++row) {
        auto *label = new QTableWidgetItem(RequirementRuleRowLabel(row));
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        otUttrykk->setItem(row, 0, label);
        otUttrykk->setItem(row, 1, new QTableWidgetItem(RequirementRuleText(list, aktivtObjNo, row)));
    }
    painting = false;
    cbNutrient->setCurrentIndex(aktivtObjNo);
    // A changed value enters ShowObject again through valueChanged. When the box moves from item 2
    // to item 5, the spinner calls ShowObject(5) a second time; there setValue(5) changes nothing
    // and emits nothing, so the chain ends.
    spinner->setValue(aktivtObjNo);
}

void TfrmUttr_Child::ruleEdited(QTableWidgetItem *item)
{
    if (painting || item->column() != 1)
        return;
    const TBehovsobj *shown = list.GetBehov(aktivtObjNo);
    if (!shown)
        return;
    // The change is made on a copy and handed back through Setbehov. An item may hold fewer
    // strings than the table has rows, so it is padded first: with six rows and four stored
    // strings, two empty ones are added before row 5 can be indexed.
    TBehovsobj edited = *shown;
    while (edited.intBehovsStrenger.size() < RequirementRuleRows)
        edited.intBehovsStrenger << QString();
    edited.intBehovsStrenger[item->row()] = item->text();
    list.Setbehov(aktivtObjNo, edited);
}

void TfrmUttr_Child::btnTestClick()
{
    const TBehovsobj *shown = list.GetBehov(aktivtObjNo);
    if (!shown)
        return;
    // Without a current cell currentRow is -1, and the first rule is tested. Without a chosen
    // horse the index is also -1, and the test gets a null horse.
    const int row = std::max(0, otUttrykk->currentRow());
    const int horse = cbSelectHorse->currentIndex();
    const THorse *testHorse = horse >= 0 && horse < int(horses.size()) ? horses[horse].Horse : nullptr;
    edResult->setText(
        TestRequirementRuleText(RequirementRuleText(list, aktivtObjNo, row), shown->intGlobalNutrientName, testHorse));
}

void TfrmUttr_Child::btnTestAllClick()
{
    lbMessages->clear();
    lbMessages->addItems(TestAllRequirementRules(list));
}

void TfrmUttr_Child::messageDoubleClicked()
{
    const QListWidgetItem *item = lbMessages->currentItem();
    // No current message, or one that matches no item, gives -1 and leaves the shown item as it
    // is.
    const int index = item ? RequirementRuleItemOfMessage(list, item->text()) : -1;
    if (index >= 0)
        ShowObject(index);
}
