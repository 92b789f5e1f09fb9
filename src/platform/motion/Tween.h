#pragma once

#include "platform/loop/Event.h"
#include "platform/math/Vector.h"
#include "platform/motion/AnimationCurve.h"
#include "platform/motion/Ease.h"

#include <memory>

namespace Dravik::VelantoConnect {

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time, or to a sequence of such changes. It plays from the next
/// tween step of the frame loop, whether or not the handle is kept, and dies with its owner.
///
///     m_fade = Tween::To(this, m_opacity, 1.0f, 0.25, [this](float value) { SetOpacity(value); })
///                  .SetEase(Ease::Linear)
///                  .OnComplete([this] { DropOlderTiles(); });
class Tween
{
public:
    static constexpr int Forever = -1;

    /// Refers to nothing; every operation on it does nothing.
    Tween() = default;

    /// Calls `apply` with the eased share, from 0 to 1. The default easing is `OutQuad`.
    static Tween Progress(const QObject* owner, double seconds, std::function<void(double)> apply);

    template <typename T, typename Setter>
    static Tween To(const QObject* owner, T from, std::type_identity_t<T> to, double seconds, Setter set)
    {
        return Progress(owner, seconds, [=](double t) { set(t == 1 ? to : Lerp(from, to, t)); });
    }

    /// An empty sequence. The tweens added to it play as its parts, and no longer by themselves.
    static Tween Sequence(const QObject* owner);
    /// Starts when all that was added before has ended.
    Tween& Append(const Tween& part);
    /// Starts together with the part appended last.
    Tween& Join(const Tween& part);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(Action callback);

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(double seconds);
    /// A part of a sequence cannot loop `Forever`.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(Action callback);

    /// True until it completes or is killed.
    bool IsPlaying() const;
    /// Stops it where it stands; its completion callback does not run.
    void Kill() const;
    /// Jumps to the end and runs the completion callback. One that loops forever is killed.
    void Complete() const;
    static void KillAll(const QObject* owner);

    /// Advances every tween. For the frame loop.
    static void StepAll(double seconds);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace Dravik::VelantoConnect
