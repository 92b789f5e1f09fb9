#pragma once

#include "model/messages/AccountMessages.h"
#include "model/messages/DataServerMessage.h"

namespace Dravik::VelantoConnect {

/// What identifies the application and its user to the servers, for the whole run.
class ApplicationContainer
{
public:
    /// Set once the whole sign-in has succeeded; cleared when the sign-in screen opens.
    static inline bool IsLoggedIn = false;
    /// The latest accepted sign-in. Signing out does not clear it.
    static inline LoginResponse LicenseLoginData;
    /// The hash of the application token; empty until `ComputeApplicationId`.
    static inline QString ApplicationId;

    static void ComputeApplicationId();

    /// 0 before the first sign-in.
    static int UserId() { return LicenseLoginData.user_id; }
    /// The account that is signed in now; 0 while nobody is, offline too.
    static int SignedInUserId() { return IsLoggedIn ? UserId() : 0; }
    static bool HasTeam() { return LicenseLoginData.TeamID > 0; }
    static DataServerRequest Credentials();
};

} // namespace Dravik::VelantoConnect
