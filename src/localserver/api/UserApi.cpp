#include "localserver/api/UserApi.h"

namespace Dravik::VelantoConnect {

UserCheckResponse Answer(const ApiCall&, const DataServer_UserCheckRequest&)
{
    // Accounts and data share one database, so whoever is authenticated exists here already.
    return {.IsCreated = false};
}

TeamUsersResponse Answer(const ApiCall& call, const DataServer_GetTeamUsers&)
{
    return {.UserList = call.Store.Ids(
                "SELECT ?1 UNION SELECT mate FROM team_mates WHERE user = ?1 ORDER BY 1", call.UserId)};
}

GetUploadFileSizeResponse Answer(const ApiCall&, const DataServer_GetUploadFileSize&)
{
    return {.MaxUploadSize = MaxUploadBytes, .MaxRequestLength = MaxRequestBytes};
}

} // namespace Dravik::VelantoConnect
