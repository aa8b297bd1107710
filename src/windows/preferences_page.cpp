#include "windows/preferences_page.h"

#include "foundation/app_context.h"
#include "foundation/user_preferences.h"

#include <QLabel>

TPreferencesPage::TPreferencesPage(const char *objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
}

QLabel *TPreferencesPage::HeaderPanel(const char *objectName, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setAutoFillBackground(true);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    panel->setStyleSheet(QStringLiteral("background-color: rgb(143, 188, 143); font-weight: bold; padding: 4px;"));
    return panel;
}

TUserPreferences &TPreferencesPage::RunPreferences()
{
    AppContext *context = AppContext::current();
    if (context && !context->UserPreferences)
        context->UserPreferences = std::make_unique<TUserPreferences>();
    static TUserPreferences none;
    return context ? *context->UserPreferences : none;
}
