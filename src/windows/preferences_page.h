#pragma once

#include <QWidget>

class QLabel;
class TUserPreferences;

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

    // The user preferences of the run; a record of the pages' own where the run has none.
    static TUserPreferences &RunPreferences();

protected:
    // A header panel of the page, as high as its text.
    static QLabel *HeaderPanel(const char *objectName, QWidget *parent);
};
