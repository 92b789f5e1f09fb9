#pragma once

#include "model/messages/WfsMessages.h"

#include <functional>

namespace Dravik::VelantoConnect {

/// Asks WFS services on the user's behalf. A service's failure is thrown as a `Refusal`.
///
/// The whole call, its redirects included, ends within the time-out, and as soon as `hasAskerGone` says that
/// the client who asked is no longer there to hear the answer.
class WfsGateway
{
public:
    /// Asked several times a second while a call is under way; it must not wait.
    using HasAskerGone = std::function<bool()>;

    explicit WfsGateway(int timeoutSeconds, HasAskerGone hasAskerGone = {})
        : m_timeoutSeconds(timeoutSeconds)
        , m_hasAskerGone(std::move(hasAskerGone))
    {}

    GetFeatureListResponse Answer(const DataServer_Wfs_GetFeatureList& request) const;
    GetFeatureResponse Answer(const DWfsRequest_GetFeature& request) const;

private:
    int m_timeoutSeconds;
    HasAskerGone m_hasAskerGone;
};

} // namespace Dravik::VelantoConnect
