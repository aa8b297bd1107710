#include "platform/strings_listbox_window.h"

#include "foundation/translate_text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

TfrmTestStringsInListbox::TfrmTestStringsInListbox(QWidget *parent)
    : QDialog(parent), lbShowStr(new QListWidget(this)), BitBtn1(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmTestStringsInListbox"));
    lbShowStr->setObjectName(QStringLiteral("lbShowStr"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(TranslateText(QStringLiteral("CloseTxt")));
    setModal(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(lbShowStr, 1);

    int height = 600;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        height = int(std::lround(screen->geometry().height() * 0.9));
    resize(500, height);
    move(x(), 50);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmTestStringsInListbox::ShowString(const QString &text)
{
    ShowString(QStringList{text});
}

void TfrmTestStringsInListbox::ShowString(const QStringList &lines)
{
    show();
    lbShowStr->clear();
    lbShowStr->addItems(lines);
    raise();
}

QStringList TfrmTestStringsInListbox::Lines() const
{
    QStringList lines;
    for (int row = 0; row < lbShowStr->count(); ++row)
        lines.append(lbShowStr->item(row)->text());
    return lines;
}
