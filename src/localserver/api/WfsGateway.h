#pragma once

#include "model/messages/WfsMessages.h"

namespace Dravik::VelantoConnect {

/// Asks WFS services on the user's behalf. A service's failure is thrown as a `Refusal`.
class WfsGateway
{
public:
    explicit WfsGateway(int timeoutSeconds)
        : m_timeoutSeconds(timeoutSeconds)
    {}

    GetFeatureListResponse Answer(const DataServer_Wfs_GetFeatureList& request) const;
    GetFeatureResponse Answer(const DWfsRequest_GetFeature& request) const;

private:
    int m_timeoutSeconds;
};

} // namespace Dravik::VelantoConnect
