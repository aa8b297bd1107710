#pragma once

#include <QWidget>

class QPushButton;

// The feed-list window's new-feed page. Its button asks for a new own feed from a laboratory's
// analysis file; the window reads the file.
class TFeedListNewFeedPage : public QWidget
{
    Q_OBJECT
public:
    explicit TFeedListNewFeedPage(QWidget *parent = nullptr);

    void Oversett();

Q_SIGNALS:
    void OwnAnalysedFeedRequested();

private:
    QPushButton *btnOwnAnalysedFeed;
};
