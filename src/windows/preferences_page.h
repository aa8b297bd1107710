#pragma once

#include <QWidget>

class QLabel;

// A page of the preferences window. Fill runs each time the page becomes the active page, Leave
// when another page takes its place, Oversett sets its captions.
class TPreferencesPage : public QWidget
{
    Q_OBJECT
public:
    explicit TPreferencesPage(const char *objectName, QWidget *parent = nullptr);

    virtual void Fill() {}
    virtual void Leave() {}
    virtual void Oversett() {}

protected:
    // A header panel of the window's colour (red 143, green 188, blue 143).
    static QLabel *HeaderPanel(const char *objectName, QWidget *parent);
};
