#include "platform/pick_from_string_list_dialog.h"

#include "foundation/prompter.h"
#include "foundation/translate_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TfrmPickFromStringList::TfrmPickFromStringList(QWidget *parent)
    : QDialog(parent), lblSelectOneElement(new QLabel(this)), lbSelectionStrings(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmPickFromStringList"));
    lblSelectOneElement->setObjectName(QStringLiteral("lblSelectOneElement"));
    lbSelectionStrings->setObjectName(QStringLiteral("lbSelectionStrings"));
    lblSelectOneElement->setTextFormat(Qt::PlainText);
    lblSelectOneElement->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSelectOneElement);
    layout->addWidget(lbSelectionStrings);
    resize(250, 256);

    connect(lbSelectionStrings, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
}

void TfrmPickFromStringList::SetEntries(const QStringList &entries)
{
    lbSelectionStrings->clear();
    lbSelectionStrings->addItems(entries);
    lbSelectionStrings->setCurrentRow(-1);
    lbSelectionStrings->clearSelection();
}

int TfrmPickFromStringList::SelectedIndex() const
{
    const QList<QListWidgetItem *> selected = lbSelectionStrings->selectedItems();
    return selected.isEmpty() ? -1 : lbSelectionStrings->row(selected.front());
}

void TfrmPickFromStringList::reject()
{
    done(mrCancel);
}

void TfrmPickFromStringList::showEvent(QShowEvent *event)
{
    Oversett();
    QDialog::showEvent(event);
    lbSelectionStrings->setFocus();
}

void TfrmPickFromStringList::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && SelectedIndex() >= 0) {
        done(mrOk);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPickFromStringList::Oversett()
{
    lbSelectionStrings->setToolTip(TranslateText(QStringLiteral("DblClickToSelectTxt")));
    lblSelectOneElement->setText(TranslateText(QStringLiteral("DblClickToSelectNutrientTxt")));
}
