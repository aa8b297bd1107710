#include "foundation/shell_services.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"

QString ShellServices::guarantyFeedListName() const
{
    return DefaultGuarantyFeedListName(defaultCountry());
}

int UserHomeCountry()
{
    const AppContext *context = AppContext::current();
    return context && context->shell ? context->shell->userHomeCountry() : TPreferences::ActiveCountry();
}

QString UserCurrencySymbol()
{
    return CurrencySymbol(TPreferences::ActiveCountry(), UserHomeCountry());
}
