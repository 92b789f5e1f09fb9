#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector.h"

namespace Dravik::VelantoConnect {

/// A debugging aid that nudges a placement: W, A, S and D move it, faster the longer they are held; J and U
/// scale it, and Space and the left Control key do so finely.
class SmallMovement : public Behaviour
{
public:
    using Behaviour::Behaviour;

    Vector3 Position;
    Vector3 Scale{1, 1, 1};

protected:
    void Update() override;

private:
    /// Units in each frame.
    float m_speed = 0.0001f;
};

} // namespace Dravik::VelantoConnect
