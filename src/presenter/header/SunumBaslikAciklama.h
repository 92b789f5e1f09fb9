#pragma once

#include "model/Forward.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// The card with the scene's description, which appears when the camera has arrived.
class SunumBaslikAciklama : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    /// It stays while the card fades out.
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)

public:
    SunumBaslikAciklama();

signals:
    void changed();

private:
    void OnSceneChanged();
    void OnCameraMovementStop();

    /// Lags behind the active scene in selection mode.
    ScenePtr m_scene;
    QString m_text;
    bool m_shown = false;
};

} // namespace Dravik::VelantoConnect
