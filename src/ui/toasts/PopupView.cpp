/*
 * Fills a toast and runs its three animated shares from 0 to 1. The constructor starts the pop-in,
 * `SetContext` replaces the content, and `Shrink` plays the way out before it calls back.
 */
#include "ui/toasts/PopupView.h"

#include "platform/loop/FrameLoop.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double PopInSeconds = 0.5;
constexpr double TypingSeconds = 0.2;
constexpr double ShineSeconds = 0.8;

} // namespace

PopupView::PopupView()
    : Visual("ToastView")
{
    Animate(m_presence, 0, 1, PopInSeconds).SetEase(Ease::OutFlash);
}

void PopupView::SetContext(const PopupData& data, const PopupProperties& properties)
{
    m_data = data;
    m_properties = properties;

    // A percentage is popped in every frame, and would never be typed to its end.
    const auto previousFill = std::exchange(m_filledAt, FrameLoop::Time());
    // The gap counts from the last fill, not from the last start of typing: fills 0.05 s apart do
    // not restart it, one after 0.3 s does.
    if (!previousFill || FrameLoop::Time() - *previousFill > TypingSeconds) {
        Animate(m_typedShare, 0, 1, TypingSeconds);
        Animate(m_shine, 0, 1, ShineSeconds);
    }
    emit changed();
}

void PopupView::Shrink(Action onGone)
{
    // A pop-in that is still running would otherwise write `m_presence` against the shrinking.
    Tween::KillAll(this);
    Animate(m_presence, m_presence, 0, PopInSeconds / 2).OnComplete(std::move(onGone));
}

QColor PopupView::Readable(Color ink) const
{
    constexpr int LightGrey = 160;
    // White on `SuccessColor`, whose grey is about 188, turns black; on the default background,
    // about 66, it stays white.
    const bool isWhiteOnLight = ink == Color::White() && qGray(BackgroundColor().rgb()) > LightGrey;
    return isWhiteOnLight ? QColor(Qt::black) : ink.ToQColor();
}

Tween PopupView::Animate(double& value, double from, double to, double seconds)
{
    value = from;
    return Tween::To(this, from, to, seconds, [this, &value](double now) { Change(value, now); });
}

} // namespace Dravik::VelantoConnect
