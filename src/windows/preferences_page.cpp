/*
 * Gives the preferences pages their common base: an object name, header labels of fixed height and
 * one way to reach the user preferences.
 */
#include "windows/preferences_page.h"

#include "foundation/app_context.h"
#include "foundation/user_preferences.h"
#include "widgets/header_panel.h"

#include <QLabel>

TPreferencesPage::TPreferencesPage(const char *objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
}

QLabel *TPreferencesPage::HeaderPanel(const char *objectName, QWidget *parent)
{
    auto *panel = NewHeaderPanel(objectName, parent);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return panel;
}

TUserPreferences &TPreferencesPage::RunPreferences()
{
    AppContext *context = AppContext::current();
    // A context without preferences gets a record on first use, so the dereference below does not
    // meet an empty pointer.
    if (context && !context->UserPreferences)
        context->UserPreferences = std::make_unique<TUserPreferences>();
    static TUserPreferences none;
    return context ? *context->UserPreferences : none;
}
