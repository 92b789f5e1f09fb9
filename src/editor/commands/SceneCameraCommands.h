#pragma once

#include "platform/math/Vector.h"
#include "platform/system/Guarded.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// Where the camera stands for the open scene and at the presentation's start. A scene's camera is either
/// automatic, and frames its markers, or a stored view.
class SceneCameraCommands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The map module has them")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool automatic READ IsAutomatic NOTIFY changed)

public:
    SceneCameraCommands();

    bool IsShown() const;
    bool IsAutomatic() const;
    /// Follows a scene change, and flies to the new scene.
    void ShowScene();

    /// These two return whether the scene's camera was set.
    bool OnClicked_UseAutoSceneCamera();
    bool OnClicked_UseCustomSceneCamera();
    void OnClicked_CameraControlToggle(bool isAutomatic);
    /// Only tells the user.
    void OnClicked_CameraPositionSet() const;
    void OnClicked_CopyCamera() const;
    void OnClicked_PasteCamera();
    void OnClicked_GotoSceneCamera() const;
    /// Asks, then makes the present view the one that the presentation starts with.
    void SetStartCamera() const;

    Q_INVOKABLE void takeView();
    Q_INVOKABLE void setAutomatic(bool automatic)
    {
        Guarded([&] { OnClicked_CameraControlToggle(automatic); });
    }
    Q_INVOKABLE void copy() const
    {
        Guarded([this] { OnClicked_CopyCamera(); });
    }
    Q_INVOKABLE void paste()
    {
        Guarded([this] { OnClicked_PasteCamera(); });
    }
    Q_INVOKABLE void goTo() const { OnClicked_GotoSceneCamera(); }

signals:
    void changed();

private:
    void OnMapMarkerCountChanged(int count);
    /// Zero makes it automatic.
    void StoreCamera(Vector3 pose);
};

} // namespace Dravik::VelantoConnect
