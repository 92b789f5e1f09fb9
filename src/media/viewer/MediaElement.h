#pragma once

#include "media/viewer/MediaContent.h"
#include "platform/loop/Behaviour.h"

#include <qqml.h>

namespace Dravik::VelantoConnect {

/// What shows one media box. It is disabled while the viewer is closed.
class MediaElement : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The media viewer makes it.")
    Q_PROPERTY(QString viewName READ ViewName CONSTANT)
    Q_PROPERTY(bool leaving MEMBER m_isLeaving NOTIFY poseChanged)
    Q_PROPERTY(double shiftX READ ShiftX NOTIFY poseChanged)
    Q_PROPERTY(double shiftY READ ShiftY NOTIFY poseChanged)
    Q_PROPERTY(double turn READ Turn NOTIFY poseChanged)
    Q_PROPERTY(double zoom READ Zoom NOTIFY poseChanged)

public:
    /// How the view stands against its resting place.
    struct Pose
    {
        /// In screen widths to the right, and screen heights upwards.
        double ShiftX = 0;
        double ShiftY = 0;
        /// In degrees about the vertical axis.
        double Turn = 0;
        double Zoom = 1;
    };

    using Behaviour::Behaviour;

    /// The QML component that draws it; its property `element` is this object.
    virtual QString ViewName() const = 0;
    /// Called once, before the view is shown.
    virtual void SetContext(const MediaBoxData& box) = 0;
    /// The box is being left: nothing that arrives later changes the view.
    virtual void Dispose() {}

    const Pose& CurrentPose() const { return m_pose; }
    void SetPose(double Pose::* part, double value)
    {
        m_pose.*part = value;
        emit poseChanged();
    }
    /// From now on the view takes no input.
    void MarkLeaving()
    {
        m_isLeaving = true;
        SetEnabled(false);
        emit poseChanged();
    }

signals:
    void poseChanged();

private:
    double ShiftX() const { return m_pose.ShiftX; }
    double ShiftY() const { return m_pose.ShiftY; }
    double Turn() const { return m_pose.Turn; }
    double Zoom() const { return m_pose.Zoom; }

    Pose m_pose;
    bool m_isLeaving = false;
};

} // namespace Dravik::VelantoConnect
