#pragma once

#include "map/camera/EditorCamera.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// Turns the editor's camera to the active scene's heading, and lets the user choose that heading.
class CompassController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor's map has one.")
    Q_PROPERTY(QString directionText READ DirectionText NOTIFY headingChanged)
    Q_PROPERTY(int heading MEMBER m_heading NOTIFY headingChanged)
    Q_PROPERTY(double needleAngle MEMBER m_needleAngle NOTIFY needleAngleChanged)

public:
    explicit CompassController(EditorCamera& camera);

    /// The name of one of the eight headings; the degrees of any other.
    Q_INVOKABLE static QString directionName(int heading);
    QString DirectionText() const { return directionName(m_heading); }

    /// Turns the camera, and stores the heading if the user may edit the scene, or else the presentation.
    Q_INVOKABLE void rotateCameraToAngle(int heading);

signals:
    void headingChanged();
    void needleAngleChanged();

private:
    void Start() override;
    void LateUpdate() override;
    void OnSceneChanged();
    void TurnTo(int heading);
    static void Store(int heading);

    EditorCamera& m_camera;
    int m_heading = 0;
    double m_needleAngle = 0;
};

} // namespace Dravik::VelantoConnect
