/*
 * Plays tweens from one shared list that StepAll advances. Progress puts a new state in that list,
 * which keeps it alive without a handle; adding it to a sequence marks it as a part, and from then
 * on the sequence holds it and passes it the time. AdvanceTo turns elapsed time into a loop and a
 * position, and ShowLoop hands that position to the value and the parts. Ended, killed or
 * ownerless states leave the list at the end of a step.
 */
#include "platform/motion/Tween.h"

#include <cmath>
#include <vector>

namespace Dravik::VelantoConnect {

struct Tween::State
{
    struct Part
    {
        double Start = 0;
        std::shared_ptr<State> Content;
    };

    QPointer<const QObject> Owner;
    std::function<void(double)> Apply;
    std::function<double(double)> Easing = [](double progress) { return Eased(Ease::Unset, progress); };
    Action Completed;
    std::vector<Part> Parts;
    double LastPartStart = 0;
    double Duration = 0;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;

    double Elapsed = 0;
    int CurrentLoop = 0;
    bool IsPart = false;
    bool IsKilled = false;
    bool IsFinished = false;

    bool IsAlive() const { return Owner && !IsKilled; }
    bool IsPlaying() const { return IsAlive() && !IsFinished; }
    double TotalSeconds() const { return Delay + Duration * std::max(Loops, 1); }

    /// `root` is the outermost tween: any callback may kill it, and nothing more must be shown then.
    void AdvanceTo(double time, const State& root)
    {
        constexpr double RoundingTolerance = 1e-6;
        if (time < Delay)
            return;
        // The tolerance lets rounded sums still reach the end: a part that ends with its sequence
        // may get no later step to finish in.
        const bool ends = Duration <= 0 || (Loops != Forever && time >= TotalSeconds() - RoundingTolerance);
        const int loop = ends ? std::max(Loops, 1) - 1 : static_cast<int>((time - Delay) / Duration);
        if (loop != CurrentLoop) {
            // Finishes the old loop first, so parts that end with it still complete. With a
            // duration of 1, a delay of 0.5 and time 1.7, loop 0 is shown at 1, then loop 1 at
            // 0.2. Loops that one long step skips are not shown.
            ShowLoop(Duration, root);
            Rewind();
            CurrentLoop = loop;
        }
        ShowLoop(ends ? Duration : time - Delay - loop * Duration, root);
        // Marked finished before the callback, so a call to Complete from inside it does not run
        // it twice.
        if (ends && root.IsAlive() && !std::exchange(IsFinished, true))
            Invoke(Completed);
    }

    void ShowLoop(double time, const State& root)
    {
        if (Looping == LoopType::Yoyo && CurrentLoop % 2 == 1)
            return ShowBackwards(Duration - time, root);

        ShowValue(time, root);
        // By index, because a callback may append.
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            // A copy, because an append can move the vector's storage while the part is advancing.
            const Part part = Parts[i];
            if (time >= part.Start && part.Content->IsPlaying() && root.IsAlive())
                part.Content->AdvanceTo(time - part.Start, root);
        }
    }

    /// The way back of a yo-yo runs no callbacks.
    void ShowBackwards(double time, const State& root) const
    {
        ShowValue(time, root);
        // Last part first, so that the earlier one writes last: at 0.5 in two one-second parts,
        // the second shows its start, then the first its middle.
        for (auto part = Parts.rbegin(); part != Parts.rend(); ++part) {
            const State& content = *part->Content;
            if (content.IsAlive() && time <= part->Start + content.TotalSeconds())
                content.ShowBackwards(std::clamp(time - part->Start - content.Delay, 0.0, content.Duration),
                                      root);
        }
    }

    void ShowValue(double time, const State& root) const
    {
        if (Apply && root.IsAlive())
            Apply(Easing(Duration > 0 ? time / Duration : 1));
    }

    void Rewind()
    {
        CurrentLoop = 0;
        IsFinished = false;
        for (const Part& part : Parts)
            part.Content->Rewind();
    }

    void Add(double start, const std::shared_ptr<State>& part)
    {
        part->IsPart = true;
        Parts.push_back({start, part});
        LastPartStart = start;
        // The part's delay, duration and loops are read here, once, so they must be set before it
        // is added. `Forever` counts as one loop.
        Duration = std::max(Duration, start + part->TotalSeconds());
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>>& Running()
{
    static std::vector<std::shared_ptr<Tween::State>> tweens;
    return tweens;
}

} // namespace

Tween Tween::Progress(const QObject* owner, double seconds, std::function<void(double)> apply)
{
    Tween tween;
    tween.m_state = Running().emplace_back(std::make_shared<State>());
    tween.m_state->Owner = owner;
    tween.m_state->Duration = std::max(seconds, 0.0);
    tween.m_state->Apply = std::move(apply);
    return tween;
}

Tween Tween::Sequence(const QObject* owner)
{
    return Progress(owner, 0, {});
}

Tween& Tween::Append(const Tween& part)
{
    if (m_state && part.m_state)
        m_state->Add(m_state->Duration, part.m_state);
    return *this;
}

Tween& Tween::Join(const Tween& part)
{
    if (m_state && part.m_state)
        m_state->Add(m_state->LastPartStart, part.m_state);
    return *this;
}

Tween& Tween::AppendInterval(double seconds)
{
    return m_state ? Append(Progress(m_state->Owner, seconds, {})) : *this;
}

Tween& Tween::AppendCallback(Action callback)
{
    // An empty sequence takes no time and completes once its start is reached. It still counts as
    // the last part, so a Join after it starts here, not with the tween before.
    return m_state ? Append(Sequence(m_state->Owner).OnComplete(std::move(callback))) : *this;
}

Tween& Tween::SetEase(Ease ease)
{
    if (m_state)
        m_state->Easing = [ease](double progress) { return Eased(ease, progress); };
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve)
{
    if (m_state)
        m_state->Easing = [curve = std::move(curve)](double progress) { return curve.Evaluate(progress); };
    return *this;
}

// Waited once, before the first loop, not between loops.
Tween& Tween::SetDelay(double seconds)
{
    if (m_state)
        m_state->Delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    if (m_state) {
        m_state->Loops = count;
        m_state->Looping = type;
    }
    return *this;
}

Tween& Tween::OnComplete(Action callback)
{
    if (m_state)
        m_state->Completed = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const
{
    return m_state && m_state->IsPlaying();
}

void Tween::Kill() const
{
    if (m_state)
        m_state->IsKilled = true;
}

void Tween::Complete() const
{
    if (!IsPlaying())
        return;
    if (m_state->Loops == Forever)
        return Kill();
    // Holds the state, as the callback may replace or destroy the handle this runs on.
    const auto state = m_state;
    state->AdvanceTo(state->TotalSeconds(), *state);
}

void Tween::KillAll(const QObject* owner)
{
    for (const auto& state : Running()) {
        if (state->Owner == owner)
            state->IsKilled = true;
    }
}

void Tween::StepAll(double seconds)
{
    // Steps over a copy, since callbacks may add to the list; what they start first advances in
    // the next step.
    for (const auto& state : std::vector(Running())) {
        if (state->IsPart || !state->IsPlaying())
            continue;
        state->Elapsed += seconds;
        // One that throws is killed, or it could throw again at each step.
        if (!Guarded([&] { state->AdvanceTo(state->Elapsed, *state); }))
            state->IsKilled = true;
    }
    // The copy keeps the ended ones until the list is whole again: what their callbacks hold may start
    // tweens.
    const auto ended = Running();
    std::erase_if(Running(), [](const auto& state) { return state->IsPart || !state->IsPlaying(); });
}

} // namespace Dravik::VelantoConnect
