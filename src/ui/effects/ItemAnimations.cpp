/*
 * Builds the tweens that move an item, fade it in or type text into it, while the base class
 * decides when they play. Each one starts from the item's current state, which is the reset state
 * only if a reset came before.
 */
#include "ui/effects/ItemAnimations.h"

#include "core/state/EventManager.h"

#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

namespace {

QString Scrambled(const QString& characters, qsizetype length)
{
    QString text;
    // The characters must not be empty, which TweenText checks. The bound itself is excluded, so
    // the index stays in range.
    while (text.size() < length)
        text += characters[QRandomGenerator::global()->bounded(characters.size())];
    return text;
}

} // namespace

MoveUIXYAnimation::MoveUIXYAnimation(QObject* parent)
    : AnimationBehaviour(parent)
{
    EventManager::OnSceneChanged.Attach(this, [this] {
        // Detached at once, so later scene changes do not play it. The start flags are asked here
        // because QML sets them only after the constructor.
        EventManager::OnSceneChanged.Detach(this);
        if (!PlaysByItself())
            run();
    });
}

Tween MoveUIXYAnimation::RunAnimation(QQuickItem* target, double time)
{
    Tween sequence = NewSequence();
    if (m_moveX)
        sequence.Append(
            Tween::To(target, target->x(), m_end.x(), time, [target](double x) { target->setX(x); }));
    if (m_moveY)
        sequence.Append(
            Tween::To(target, target->y(), m_end.y(), time, [target](double y) { target->setY(y); }));
    return sequence;
}

Tween TextOptionAnimation::RunAnimation(QQuickItem* target, double time)
{
    const auto setOpacity = [target](double opacity) { target->setOpacity(opacity); };
    return NewSequence().Append(Tween::To(target, target->opacity(), 1, time, setOpacity));
}

Tween TextOptionTextAnimation::RunAnimation(QQuickItem* target, double time)
{
    return NewSequence().Append(RichTextExtensions::TweenText(target, m_finalText, time));
}

Tween RichTextExtensions::TweenText(QObject* target, const QString& endValue, double duration,
                                    const QString& scrambleChars)
{
    const QString startValue = target->property("text").toString();
    // The texts are captured by copy, since the tween outlives this call.
    return Tween::Progress(target, duration, [=](double share) {
        // Halfway from "abcd" to "wxyz12", three new letters and the last two old ones show
        // "wxycd". At share 1 nothing of the rest is left.
        const QString typed = endValue.left(qRound(endValue.size() * share));
        const QString rest = scrambleChars.isEmpty()
                                 ? startValue.mid(qRound(startValue.size() * share))
                                 : Scrambled(scrambleChars, endValue.size() - typed.size());
        target->setProperty("text", typed + rest);
    });
}

} // namespace Dravik::VelantoConnect
