/*
 * Keeps the mix list and a copy of the environment for derived pages; makes their bold heading
 * font.
 */
#include "windows/feed_mix_page.h"

#include <QFont>

TFeedMixPage::TFeedMixPage(TFeedList &mix, const TFeedMixEnvironment &environment, QWidget *parent)
    : QWidget(parent), OFL(mix), m_environment(environment)
{
}

QFont TFeedMixPage::HeadingFont(const QWidget &label)
{
    QFont bold = label.font();
    bold.setBold(true);
    return bold;
}
