/*
 * Answers program-wide questions by reading the web-service and nutrition contexts at each call,
 * or by falling back when a stored value is unset.
 */
#include "shell/program_state.h"

#include "foundation/web_service_settings.h"
#include "nutrition/nutrition_context.h"

int TProgramState::ServerIndex()
{
    return ActiveWebService().ServiceServerIndex;
}

int TProgramState::ServerURLClass()
{
    return ActiveWebService().ServerChoice;
}

QString TProgramState::ServerRootURL()
{
    return ActiveWebService().ChosenServerRootURL;
}

const THorseRequirement *TProgramState::ActiveRequirementSet()
{
    return Nutrition().HorseRequirement.HorseRequirement();
}

// Country 0 means unset: with StartCountry 44, an account country of 0 gives 44.
int TProgramState::userHomeCountry() const
{
    return Account.Country != 0 ? Account.Country : StartCountry;
}

QString TProgramState::guarantyFeedListName() const
{
    return GuarantyListName.isEmpty() ? ShellServices::guarantyFeedListName() : GuarantyListName;
}
