/*
 * Shows a breed's name, weights and blood type in a small table and, on Save, hands the texts back
 * to the breed rules. BreedEditorRowsOf turns the breed into texts for the constructor;
 * btnSaveClick gathers them again and ApplyBreedEditorRows decides whether they go into the breed.
 * The breed is held by reference, so it has to outlive the dialog.
 */
#include "windows/horse/breed_editor_dialog.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "presentation/breed_editor_rules.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Rows 0 to 2 hold plain text cells; this last of the four rows holds the combo box instead.
constexpr int breedEditorBloodTypeRow = 3;
}

TfrmDefineBreed::TfrmDefineBreed(QWidget *owner, TBreed &breed, int activeCountry)
    : QDialog(owner), Breed(breed), ActiveCountry(activeCountry)
{
    setObjectName(QStringLiteral("frmDefineBreed"));
    setWindowTitle(TranslateText(QStringLiteral("DefineBreedTxt")));
    vleBreed = new QTableWidget(4, 2, this);
    vleBreed->setObjectName(QStringLiteral("vleBreed"));
    vleBreed->setHorizontalHeaderLabels(
        {TranslateText(QStringLiteral("PropertyTxt")), TranslateText(QStringLiteral("ValueTxt"))});
    vleBreed->verticalHeader()->hide();
    vleBreed->horizontalHeader()->setStretchLastSection(true);

    const QStringList keys = BreedEditorRowKeys();
    const TBreedEditorRows rows = BreedEditorRowsOf(breed, activeCountry);
    const QStringList values = {rows.Name, rows.MaleWeight, rows.FemaleWeight};
    for (int row = 0; row < keys.size(); ++row) {
        auto *key = new QTableWidgetItem(keys[row]);
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        vleBreed->setItem(row, 0, key);
        // There are only three values, so the blood type row gets no value item here; its cell
        // widget is set below.
        if (row < values.size())
            vleBreed->setItem(row, 1, new QTableWidgetItem(values[row]));
    }
    cbBloodType = new QComboBox(vleBreed);
    cbBloodType->setObjectName(QStringLiteral("cbBloodType"));
    cbBloodType->addItems(BreedEditorBloodTypeChoices());
    // A text that is not among the choices leaves the first one selected, since the combo box is
    // not editable.
    cbBloodType->setCurrentText(rows.BloodType);
    vleBreed->setCellWidget(breedEditorBloodTypeRow, 1, cbBloodType);
    vleBreed->resizeColumnToContents(0);

    auto *save = new QPushButton(TranslateText(QStringLiteral("SaveTxt")), this);
    save->setObjectName(QStringLiteral("btnSave"));
    auto *cancel = new QPushButton(TranslateText(QStringLiteral("CancelTxt")), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(save, &QPushButton::clicked, this, &TfrmDefineBreed::btnSaveClick);
    connect(cancel, &QPushButton::clicked, this, &TfrmDefineBreed::btnCancelClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vleBreed);
    layout->addLayout(buttons);
    resize(420, 200);
}

// A cell without an item reads as an empty text.
QString TfrmDefineBreed::rowText(int row) const
{
    const QTableWidgetItem *item = vleBreed->item(row, 1);
    return item ? item->text() : QString();
}

void TfrmDefineBreed::btnSaveClick()
{
    // The row numbers must match the order in which the constructor laid out the values: name,
    // male weight, female weight.
    const TBreedEditorRows rows{rowText(0), rowText(1), rowText(2), cbBloodType->currentText()};
    const TBreedEditorOutcome outcome = ApplyBreedEditorRows(rows, ActiveCountry, Breed);
    if (!outcome.Saved) {
        ShowClassicMessage(outcome.Message);
        return;
    }
    done(1);
}

void TfrmDefineBreed::btnCancelClick()
{
    // Escape closes with QDialog::Rejected, which is 0, so a caller should test for 1 rather than
    // for "not 2".
    done(2);
}
