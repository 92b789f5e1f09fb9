#pragma once

#include "media/viewer/MediaManager.h"
#include "platform/loop/SingletonBase.h"
#include "platform/motion/Tween.h"

namespace Dravik::VelantoConnect {

/// Owns the presenter's media viewer: loads the active scene's boxes into it, and darkens the map while it
/// is open. Opening it and stepping through it are the presenter's business.
class MediaManagerController : public QObject, public Single::SingletonBase<MediaManagerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::MediaManager* manager READ Manager CONSTANT)
    Q_PROPERTY(double darkness MEMBER m_darkness NOTIFY darknessChanged)

public:
    explicit MediaManagerController(QObject* parent = nullptr);

    MediaManager* Manager() const { return m_manager; }
    void OnSceneChanged_EventHandler();

signals:
    void darknessChanged();

private:
    void FadeTo(double darkness);

    MediaManager* m_manager = new MediaManager(this);
    double m_darkness = 0;
    Tween m_fade;
};

} // namespace Dravik::VelantoConnect
