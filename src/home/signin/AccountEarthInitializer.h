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

public:
    /// Takes the simple look on any device.
    static inline bool ForceTestMobile = false;

    explicit AccountEarthInitializer(QObject* parent = nullptr);

    static bool IsSimple();

signals:
    void spinChanged();

private:
    Task<> Turn();

    double m_spin = 0;
};

} // namespace Dravik::VelantoConnect
