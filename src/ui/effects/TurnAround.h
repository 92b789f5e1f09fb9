#pragma once

#include "platform/motion/Tween.h"
#include "ui/effects/ComponentBehaviour.h"

namespace Dravik::VelantoConnect {

/// Keeps an `angle` growing by 100 degrees a second for each unit of `speed`. Bind it to `rotation`, or to
/// a Rotation about any axis.
class TurnAround : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double speed MEMBER m_speed NOTIFY changed)
    /// Lets the item grow from nothing whenever this is enabled.
    Q_PROPERTY(bool growIn MEMBER m_growIn NOTIFY changed)
    Q_PROPERTY(double angle MEMBER m_angle NOTIFY turned)

public:
    using ComponentBehaviour::ComponentBehaviour;

signals:
    void turned();

private:
    void OnEnable() override;
    void Update() override;

    double m_speed = 1;
    bool m_growIn = false;
    double m_angle = 0;
    Tween m_growth;
};

} // namespace Dravik::VelantoConnect
