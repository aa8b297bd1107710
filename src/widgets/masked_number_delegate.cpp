#include "widgets/masked_number_delegate.h"

#include "foundation/masked_number_text.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {
// The cell an editor edits, kept on the editor: the view may be refilled while the edit ends.
constexpr char MaskedEditorRow[] = "maskedEditorRow";
constexpr char MaskedEditorColumn[] = "maskedEditorColumn";
} // namespace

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
    editor->setProperty(MaskedEditorRow, index.row());
    editor->setProperty(MaskedEditorColumn, index.column());
    return editor;
}

void TMaskedNumberDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !MaskedNumberOf(line->text(), FMaskOf(index), line->locale()))
        return;
    model->setData(index, line->text().trimmed(), Qt::EditRole);
}

void TMaskedNumberDelegate::MoveDownOnEnter(QAbstractItemView *view)
{
    // The delegate ends an edit by Enter with SubmitModelCache, by Tab, Escape or a click elsewhere
    // with other hints.
    connect(this, &QAbstractItemDelegate::closeEditor, view, [view](QWidget *editor, EndEditHint hint) {
        if (hint != SubmitModelCache || !editor)
            return;
        // The cell took the text before the editor closes: a view refilled by the edit is full again.
        const int row = editor->property(MaskedEditorRow).toInt();
        const int column = editor->property(MaskedEditorColumn).toInt();
        const int rows = view->model() ? view->model()->rowCount() : 0;
        if (rows > 0)
            view->setCurrentIndex(view->model()->index((row + 1) % rows, column));
    });
}
