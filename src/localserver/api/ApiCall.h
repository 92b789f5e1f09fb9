#pragma once

#include "localserver/store/Accounts.h"
#include "localserver/store/Database.h"

namespace Dravik::VelantoConnect {

/// A data-server request whose sender has been authenticated, inside its transaction. Each request type has
/// an overload of `Answer` that takes one; it throws a `Refusal` for what it will not do.
struct ApiCall
{
    Database& Store;
    Accounts& Users;
    int UserId = 0;
};

} // namespace Dravik::VelantoConnect
