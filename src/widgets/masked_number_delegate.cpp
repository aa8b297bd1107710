#include "widgets/masked_number_delegate.h"

#include "foundation/masked_number_text.h"

#include <QLineEdit>

TMaskedNumberValidator::TMaskedNumberValidator(const QString &mask, QObject *parent) : QValidator(parent), FMask(mask)
{
}

QValidator::State TMaskedNumberValidator::validate(QString &input, int &) const
{
    switch (MaskedNumberState(input, FMask, locale())) {
    case TMaskedNumberState::Acceptable:
        return Acceptable;
    case TMaskedNumberState::Intermediate:
        return Intermediate;
    case TMaskedNumberState::Invalid:
        break;
    }
    return Invalid;
}

TMaskedNumberDelegate::TMaskedNumberDelegate(MaskOfIndex maskOf, QObject *parent)
    : QStyledItemDelegate(parent), FMaskOf(std::move(maskOf))
{
}

QWidget *TMaskedNumberDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("MaskedNumberEditor"));
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setValidator(new TMaskedNumberValidator(FMaskOf(index), editor));
    return editor;
}

void TMaskedNumberDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !MaskedNumberOf(line->text(), FMaskOf(index), line->locale()))
        return;
    model->setData(index, line->text().trimmed(), Qt::EditRole);
}
