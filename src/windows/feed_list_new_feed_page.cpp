#include "windows/feed_list_new_feed_page.h"

#include "foundation/translate_text.h"

#include <QPushButton>
#include <QVBoxLayout>

TFeedListNewFeedPage::TFeedListNewFeedPage(QWidget *parent) : QWidget(parent)
{
    btnOwnAnalysedFeed = new QPushButton(this);
    btnOwnAnalysedFeed->setObjectName(QStringLiteral("btnOwnAnalysedFeed"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(btnOwnAnalysedFeed, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(btnOwnAnalysedFeed, &QPushButton::clicked, this, [this] {
        btnOwnAnalysedFeed->setEnabled(false);
        Q_EMIT OwnAnalysedFeedRequested();
        btnOwnAnalysedFeed->setEnabled(true);
    });
    Oversett();
}

void TFeedListNewFeedPage::Oversett()
{
    btnOwnAnalysedFeed->setText(TranslateKey("DigitalFeedAnalysisAvailableTxt"));
    btnOwnAnalysedFeed->setToolTip(TranslateKey("ReadLaboratoryFeedAnalysisFromFileTxt"));
}
