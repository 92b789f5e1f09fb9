#pragma once

#include "platform/loop/Behaviour.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// Chooses the sign-in screen's background, and turns the earth of the rich one.
class AccountEarthInitializer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool simple READ IsSimple CONSTANT)
    /// In turns.
    Q_PROPERTY(double spin MEMBER m_spin NOTIFY spinChanged)
    /// The globe's width on the screen in device pixels, which sets how often it needs to turn a step.
    Q_PROPERTY(double diameter MEMBER m_diameter NOTIFY diameterChanged)

public:
    /// Takes the simple look on any device.
    static inline bool ForceTestMobile = false;

    explicit AccountEarthInitializer(QObject* parent = nullptr);

    static bool IsSimple();
    /// Seconds between two steps of the turn: each moves the globe's middle by about one pixel.
    double StepSeconds() const;

signals:
    void spinChanged();
    void diameterChanged();

private:
    Task<> Turn();

    double m_spin = 0;
    double m_diameter = 0;
};

} // namespace Dravik::VelantoConnect
