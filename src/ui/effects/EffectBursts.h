#pragma once

#include "platform/loop/FrameLoop.h"

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The one beat of the effects that would otherwise move without end, such as a shine or a colour that
/// cycles: they move together in a short burst once a period and hold still in between, so that a window at
/// rest is drawn only in those bursts. Runs on the frame loop's clock.
class EffectBursts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// How far the current burst has gone, 0 to 1; 1 between bursts.
    Q_PROPERTY(double sweep READ Sweep NOTIFY advanced)
    Q_PROPERTY(double burstSeconds READ BurstLength CONSTANT)

public:
    static constexpr double PeriodSeconds = 12;
    static constexpr double BurstSeconds = 0.45;
    /// How often in a burst the effects move on.
    static constexpr double StepsPerSecond = 20;

    static EffectBursts& Instance();
    static EffectBursts* create(QQmlEngine*, QJSEngine*);

    static double Sweep();
    /// The seconds that the bursts have lasted so far, this one included: the time that effects move by.
    static double MovingSeconds();

    double BurstLength() const { return BurstSeconds; }

signals:
    /// At every step of a burst, and once after it; never between bursts.
    void advanced();

private:
    EffectBursts();

    double m_lastSweep = 1;
};

} // namespace Dravik::VelantoConnect
