/*
 * Keeps the id of the last signed-in account in the preferences, to answer for the time when
 * nobody is signed in.
 */
#include "server/session/DeviceAccount.h"

#include "core/settings/PreferenceKeys.h"
#include "platform/system/Preferences.h"
#include "server/session/ApplicationContainer.h"

namespace Dravik::VelantoConnect::DeviceAccount {

int Current()
{
    return ApplicationContainer::IsLoggedIn ? ApplicationContainer::UserId()
                                            : Preferences::GetInt(PreferenceKeys::LastAccount);
}

// Call it after the sign-in data has been stored, since it takes the id from there.
void RememberSignedIn()
{
    Preferences::SetInt(PreferenceKeys::LastAccount, ApplicationContainer::UserId());
    Preferences::Save();
}

void Forget()
{
    Preferences::DeleteKey(PreferenceKeys::LastAccount);
    Preferences::Save();
}

} // namespace Dravik::VelantoConnect::DeviceAccount
