#pragma once

#include <QWidget>

class QToolButton;
class THorse;

// One page of the horse window. The window loads the page with its horse when the page opens,
// refreshes it after a change elsewhere and clears it when the horse goes. A page that edits the
// horse edits the one it was loaded with, so the horse comes without const.
class THorseWindowPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Fills the page from the horse; the page keeps the horse until Clear or the next Load.
    virtual void Load(THorse &horse) = 0;
    // Draws the page again from the horse it holds; changes nothing of the horse.
    virtual void Refresh() = 0;
    // Empties the page and forgets the horse.
    virtual void Clear() = 0;
    // Sets every caption from its text key.
    virtual void Oversett() {}

Q_SIGNALS:
    // The user clicked the page's ready image of that name: the page is done.
    void ReadyImageClicked(const QString &imageName);

protected:
    // A ready image of the page: a tool button with a picture that the user clicks when the page is
    // done, placed in the parent (the page or a part of it), that tells its click through
    // ReadyImageClicked.
    QToolButton *MakeReadyImage(const char *name, QWidget *parent);
};
