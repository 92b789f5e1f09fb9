#pragma once

#include "model/Forward.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"
#include "platform/motion/Tween.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// The title: the presentation's name before the first scene; then the scene's groups, and its name once the
/// camera has arrived. It also runs what another screen has handed over.
class PresenterTitleView : public Behaviour, public Single::SingletonBase<PresenterTitleView>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    Q_PROPERTY(QString presentationName MEMBER m_presentationName NOTIFY changed)
    Q_PROPERTY(bool showsScene READ ShowsScene NOTIFY changed)
    Q_PROPERTY(QStringList groups MEMBER m_groupTexts NOTIFY changed)
    Q_PROPERTY(QString sceneText MEMBER m_sceneText NOTIFY changed)
    Q_PROPERTY(double sceneScale MEMBER m_sceneScale NOTIFY sceneScaleChanged)

public:
    bool ShowsScene() const { return m_activeScene != nullptr; }

signals:
    void changed();
    void sceneScaleChanged();

private:
    void Start() override;
    void OnSceneChanged();
    void OnCameraMovementStop();
    void ScaleSceneName(double scale, double seconds);

    QString m_presentationName;
    QStringList m_groupTexts;
    QString m_sceneText;
    double m_sceneScale = 0;
    /// Lags behind the active scene in selection mode.
    ScenePtr m_activeScene;
    Tween m_scaling;
};

} // namespace Dravik::VelantoConnect
