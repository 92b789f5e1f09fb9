#pragma once

#include "ui/effects/ComponentBehaviour.h"

namespace Dravik::VelantoConnect {

/// Fades its item in whenever it is enabled, by a twentieth in each fixed step.
class FadeInImage : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startAlpha MEMBER m_startAlpha NOTIFY changed)
    Q_PROPERTY(double endAlpha MEMBER m_endAlpha NOTIFY changed)

public:
    using ComponentBehaviour::ComponentBehaviour;

    /// Fades back to `startAlpha`.
    Q_INVOKABLE void fadeOut() { m_fadingIn = false; }

private:
    void OnEnable() override;
    void FixedUpdate() override;

    double m_startAlpha = 0;
    double m_endAlpha = 0.7;
    bool m_fadingIn = true;
};

/// Runs `value` from 0 to 1, or from 1 to 0, whenever it is enabled. Bind an opacity or a shader's
/// property to it.
class Dissolver : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DissolveType type MEMBER m_type NOTIFY changed)
    /// Per second.
    Q_PROPERTY(double speed MEMBER m_speed NOTIFY changed)
    Q_PROPERTY(double value MEMBER m_value NOTIFY valueChanged)

public:
    enum DissolveType { Increase, Decrease };
    Q_ENUM(DissolveType)

    using ComponentBehaviour::ComponentBehaviour;

signals:
    void valueChanged();

private:
    void OnEnable() override { SetValue(m_type == Decrease ? 1 : 0); }
    void Update() override;
    void SetValue(double value);

    DissolveType m_type = Increase;
    double m_speed = 0.5;
    double m_value = 0;
};

} // namespace Dravik::VelantoConnect
