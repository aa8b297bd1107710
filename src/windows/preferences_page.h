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
    // A control of the page with its object name.
    template <typename T>
    static T *NamedControl(const char *objectName, QWidget *parent)
    {
        auto *control = new T(parent);
        control->setObjectName(QString::fromLatin1(objectName));
        return control;
    }
    // A header panel of the window's colour (red 143, green 188, blue 143).
    static QLabel *HeaderPanel(const char *objectName, QWidget *parent);
};
