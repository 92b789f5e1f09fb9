#pragma once

#include "ui/effects/ComponentBehaviour.h"

namespace Dravik::VelantoConnect {

/// Lets QML take a step in every frame in which its item is visible.
class FrameTicker : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ComponentBehaviour::ComponentBehaviour;

signals:
    void ticked(double seconds);

private:
    void Update() override { emit ticked(FrameLoop::DeltaTime()); }
};

} // namespace Dravik::VelantoConnect
