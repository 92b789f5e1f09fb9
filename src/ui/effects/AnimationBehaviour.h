#pragma once

#include "platform/motion/Tween.h"
#include "ui/effects/ComponentBehaviour.h"

#include <optional>

namespace Dravik::VelantoConnect {

class IAnimatable
{
public:
    virtual ~IAnimatable() = default;
    virtual Tween RunAnimation(QQuickItem* target, double time) = 0;
    virtual void ResetAnimation(QQuickItem* target) = 0;
};

/// An animation of an item that plays once: at its start, when it is enabled, after a delay or on request.
/// It plays again only after a reset.
class AnimationBehaviour : public ComponentBehaviour, public IAnimatable
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool playOnStart MEMBER m_playOnStart NOTIFY changed)
    Q_PROPERTY(bool playOnEnabled MEMBER m_playOnEnabled NOTIFY changed)
    Q_PROPERTY(bool playAfterSeconds MEMBER m_playAfterSeconds NOTIFY changed)
    Q_PROPERTY(double timer MEMBER m_delaySeconds NOTIFY changed)
    Q_PROPERTY(bool resetOnEnable MEMBER m_resetOnEnable NOTIFY changed)
    Q_PROPERTY(double animationTime MEMBER m_seconds NOTIFY changed)

public:
    using ComponentBehaviour::ComponentBehaviour;
    using IAnimatable::ResetAnimation;
    using IAnimatable::RunAnimation;

    void RunAnimation();
    void ResetAnimation();
    void ResetAndReRunAnimation();
    /// Stops it where it stands.
    void ForceStop();
    void ForceRestart();

    Q_INVOKABLE void run() { RunAnimation(); }
    Q_INVOKABLE void reset() { ResetAnimation(); }

protected:
    Tween NewSequence() const { return Tween::Sequence(Target()); }
    bool PlaysByItself() const { return m_playOnStart || m_playOnEnabled || m_playAfterSeconds; }
    void Start() override;
    void OnEnable() override;

private:
    bool m_playOnStart = false;
    bool m_playOnEnabled = false;
    bool m_playAfterSeconds = false;
    double m_delaySeconds = 1;
    bool m_resetOnEnable = false;
    double m_seconds = 0.5;
    std::optional<Tween> m_sequence;
};

} // namespace Dravik::VelantoConnect
