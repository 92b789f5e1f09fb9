#pragma once

#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

/// Returns to the home screen on two presses of Escape in quick succession.
class ChangeSceneOnDoubleClick : public Behaviour
{
private:
    void Update() override;
    void EndBurst();

    int m_presses = 0;
};

} // namespace Dravik::VelantoConnect
