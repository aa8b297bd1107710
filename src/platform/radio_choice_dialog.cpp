#include "platform/radio_choice_dialog.h"

#include "platform/shown_text.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QLabel *plainLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(ShownText(text));
    label->setWordWrap(true);
    return label;
}
} // namespace

TfrmRadioChoice::TfrmRadioChoice(const PromptQuestion &question, QWidget *parent)
    : QDialog(parent), m_question(question), m_choices(new QButtonGroup(this))
{
    setWindowTitle(question.caption);
    auto *layout = new QVBoxLayout(this);
    if (!question.title.isEmpty()) {
        QLabel *title = plainLabel(question.title, "lblTitle", this);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        title->setFont(bold);
        layout->addWidget(title);
    }
    layout->addWidget(plainLabel(question.text, "lblText", this));
    for (int i = 0; i < int(question.buttons.size()); ++i) {
        auto *choice = new QRadioButton(question.buttons[i].caption, this);
        choice->setObjectName(QStringLiteral("rbChoice%1").arg(i));
        m_choices->addButton(choice, i);
        layout->addWidget(choice);
        if (i == 0)
            choice->setChecked(true);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int TfrmRadioChoice::ChosenResult() const
{
    const int chosen = m_choices->checkedId();
    if (chosen < 0 || chosen >= int(m_question.buttons.size()))
        return m_question.closedResult;
    return m_question.buttons[chosen].result;
}

int AskWithRadioChoices(const PromptQuestion &question, QWidget *parent)
{
    TfrmRadioChoice dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted)
        return question.closedResult;
    return dialog.ChosenResult();
}
