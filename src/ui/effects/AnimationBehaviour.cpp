/*
 * Plays a tween at most once between resets. The held sequence marks the animation as played, and
 * the automatic starts as well as the requests go through the same run and stop methods, which set
 * and clear that mark.
 */
#include "ui/effects/AnimationBehaviour.h"

#include "platform/system/Log.h"

namespace Dravik::VelantoConnect {

void AnimationBehaviour::RunAnimation()
{
    // A sequence that has ended is still held, so another run then does nothing and logs nothing.
    if (!m_sequence && Target())
        m_sequence = RunAnimation(Target(), m_seconds);
    else if (m_sequence && m_sequence->IsPlaying())
        Log::Warning("A Sequence is already playing. Reset before another run!");
}

void AnimationBehaviour::ResetAnimation()
{
    ForceStop();
    if (Target())
        ResetAnimation(Target());
}

void AnimationBehaviour::ResetAndReRunAnimation()
{
    ResetAnimation();
    RunAnimation();
}

void AnimationBehaviour::ForceStop()
{
    // A delayed start may still be waiting here.
    Tasks().StopAll();
    if (m_sequence)
        m_sequence->Kill();
    m_sequence.reset();
}

void AnimationBehaviour::ForceRestart()
{
    ResetAnimation();
    if (m_playOnStart || m_playAfterSeconds) {
        // The qualified call bypasses a subclass's override of Start.
        AnimationBehaviour::Start();
        return;
    }
    Log::Warning("Animation start type is unknown. Starting now!");
    RunAnimation();
}

void AnimationBehaviour::Start()
{
    if (m_playOnStart)
        RunAnimation();
    else if (m_playAfterSeconds)
        Tasks().RunAfter(m_delaySeconds, [this] { RunAnimation(); });
}

void AnimationBehaviour::OnEnable()
{
    if (m_resetOnEnable && Target())
        ResetAnimation(Target());
    if (m_playOnEnabled)
        ResetAndReRunAnimation();
}

} // namespace Dravik::VelantoConnect
