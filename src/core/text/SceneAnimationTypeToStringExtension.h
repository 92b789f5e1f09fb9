#pragma once

#include "core/text/STR.h"
#include "model/tree/SceneData.h"

#include <stdexcept>

namespace Dravik::VelantoConnect::SceneAnimationTypeToStringExtension {

/// The display name of a single flag.
inline QString ToName(SceneAnimationType animationType)
{
    if (animationType != SceneAnimationType::Cloud)
        throw std::out_of_range("animationType");
    return STR::Cloud();
}

} // namespace Dravik::VelantoConnect::SceneAnimationTypeToStringExtension
