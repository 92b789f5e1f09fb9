/*
 * Derives the application's id from the configured token and joins it with the sign-in data for
 * requests to the data server.
 */
#include "server/session/ApplicationContainer.h"

#include "core/config/InitConfig.h"
#include "server/session/Encyription.h"

namespace Dravik::VelantoConnect {

void ApplicationContainer::ComputeApplicationId()
{
    ApplicationId = Encyription::GetSHA512(InitConfig::Get().RuneToken);
}

// Before ComputeApplicationId has run, the id in here is empty.
DataServerRequest ApplicationContainer::Credentials()
{
    return {.SessionToken = LicenseLoginData.session_token,
            .UserId = LicenseLoginData.user_id,
            .UserToken = LicenseLoginData.user_token,
            .ApplicationId = ApplicationId};
}

} // namespace Dravik::VelantoConnect
