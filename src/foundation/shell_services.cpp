#include "foundation/shell_services.h"

#include "foundation/countries.h"

QString ShellServices::guarantyFeedListName() const
{
    return DefaultGuarantyFeedListName(defaultCountry());
}
