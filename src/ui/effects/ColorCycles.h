#pragma once

#include "ui/effects/ComponentBehaviour.h"

#include <QColor>

namespace Dravik::VelantoConnect {

/// Walks `color` along a gradient of evenly spaced `colors`.
class ColorCycle : public ComponentBehaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY changed)
    Q_PROPERTY(QColor color READ CurrentColor NOTIFY advanced)

public:
    using ComponentBehaviour::ComponentBehaviour;

    QColor CurrentColor() const;

signals:
    void advanced();

protected:
    double Share() const { return m_share; }
    void SetShare(double share);

private:
    QVariantList m_colors;
    double m_share = 0;
};

/// Goes through its colours and back again, without end, but only while the effects' bursts move
/// (`EffectBursts`): between them it holds its colour.
class ImageColorAnimator : public ColorCycle
{
    Q_OBJECT
    QML_ELEMENT
    /// Seconds of moving from the first colour to the last.
    Q_PROPERTY(double time MEMBER m_seconds NOTIFY changed)

public:
    using ColorCycle::ColorCycle;

private:
    void Update() override;

    double m_seconds = 0.7;
};

/// A colour cycle that starts over at its end, with a glow whose brightness changes along the way.
class RenkAnimasyonu : public ColorCycle
{
    Q_OBJECT
    QML_ELEMENT
    /// Cycles per second.
    Q_PROPERTY(double speed MEMBER m_speed NOTIFY changed)
    /// Evenly spaced over a cycle.
    Q_PROPERTY(QList<double> brightness MEMBER m_brightness NOTIFY changed)
    Q_PROPERTY(QColor emission READ Emission NOTIFY advanced)

public:
    using ColorCycle::ColorCycle;

    QColor Emission() const;

private:
    void Update() override;

    double m_speed = 1;
    QList<double> m_brightness{1};
};

} // namespace Dravik::VelantoConnect
