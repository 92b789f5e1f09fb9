/*
 * Passes the two button clicks from QML through the zoom interface to the editor's camera, which
 * does the zooming.
 */
#pragma once

#include "map/camera/EditorCamera.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

class IZoomController
{
public:
    virtual ~IZoomController() = default;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
};

/// The zoom buttons of the editor's map.
class ZoomButonlari : public QObject, public IZoomController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor's map has them.")

public:
    explicit ZoomButonlari(EditorCamera& camera)
        : m_camera(camera)
    {}

    void ZoomIn() override { m_camera.ZoomIn(); }
    void ZoomOut() override { m_camera.ZoomOut(); }

    Q_INVOKABLE void tiklandi_yakinlas() { ZoomIn(); }
    Q_INVOKABLE void tiklandi_uzaklas() { ZoomOut(); }

private:
    // Held by reference, so the camera must outlive this object.
    EditorCamera& m_camera;
};

} // namespace Dravik::VelantoConnect
