#pragma once

#include "platform/loop/TaskOwner.h"
#include "platform/motion/Tween.h"
#include "ui/canvas/Visual.h"

#include <QList>
#include <QPointF>

namespace Dravik::VelantoConnect {

/// Something decorative that crosses the screen once. Positions are on the audience's 1920 x 1080 canvas.
class SceneAnimation : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Started by the presenter")
    Q_PROPERTY(QPointF position MEMBER Position NOTIFY changed)
    Q_PROPERTY(double scale MEMBER Scale NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER Alpha NOTIFY changed)

public:
    virtual void OnBeginAnimation() { Change(Position, m_route.BeginPosition); }
    /// Without a speed it stays where it began.
    virtual void OnPlayAnimation();
    /// Shrinks away.
    virtual void OnEndAnimation() { Vanish(Scale); }

    float Speed = 1;
    QPointF Position;
    double Scale = 1;
    double Alpha = 1;
    /// It has vanished and can be deleted.
    Event<> OnAnimationCompleted;

protected:
    struct Route
    {
        QPointF BeginPosition;
        QPointF EndPosition;
        /// At speed 1.
        double Seconds = 0;
    };

    SceneAnimation(const QString& view, Route route);

    /// Takes the value to 0, and completes.
    void Vanish(double& value);

private:
    Route m_route;
};

class CloudSceneAnimation : public SceneAnimation
{
public:
    CloudSceneAnimation();

    void OnEndAnimation() override { Vanish(Alpha); }
};

class PlaneSceneAnimation : public SceneAnimation
{
public:
    PlaneSceneAnimation();
};

class BirdSceneAnimation : public SceneAnimation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Started by the presenter")
    /// For each bird, whether it beats its wings or glides.
    Q_PROPERTY(QList<bool> fly MEMBER m_fly NOTIFY flyChanged)

public:
    BirdSceneAnimation();

    void OnBeginAnimation() override;

signals:
    void flyChanged();

private:
    Task<> WingLoop(qsizetype bird);

    QList<bool> m_fly = QList<bool>(5, false);
    TaskOwner m_wings;
};

} // namespace Dravik::VelantoConnect
