#pragma once

#include <QStyledItemDelegate>
#include <QValidator>

#include <functional>

class QAbstractItemView;

// Input of a numeric grid cell through its picture mask (see masked_number_text.h): a typing
// slip is refused while it is typed, and a text the mask does not take never reaches the cell.
class TMaskedNumberValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TMaskedNumberValidator(const QString &mask, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;

private:
    QString FMask;
};

// The editor of a numeric column: a line edit with the mask of its row's cell. The cell takes the
// text only when the mask takes it; otherwise the cell keeps what it held.
class TMaskedNumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using MaskOfIndex = std::function<QString(const QModelIndex &)>;

    TMaskedNumberDelegate(MaskOfIndex maskOf, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // Enter in an editor ends the edit (the cell takes the text) and moves the view's current cell
    // one row down in the same column; from the last row to the first. Call it after the delegate is
    // set on the view, so the view has let the editor go before the cursor moves (else the view
    // closes that editor a second time).
    void MoveDownOnEnter(QAbstractItemView *view);

private:
    MaskOfIndex FMaskOf;
};
