#pragma once

#include "core/scenes/GroupListView.h"

namespace Dravik::VelantoConnect {

/// Starts the presentation, once: by the play button, by a key, or as a preview from the editor.
class NavigationController : public Behaviour, public Single::SingletonBase<NavigationController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    Q_PROPERTY(bool started READ HasStarted NOTIFY changed)
    Q_PROPERTY(bool preview READ IsPreview NOTIFY changed)
    Q_PROPERTY(bool hasScenes MEMBER m_hasScenes NOTIFY changed)
    Q_PROPERTY(bool offersIntro READ OffersIntro NOTIFY changed)

public:
    NavigationController(const GroupListView& sequence, Action firstStep);

    /// Starts, and steps to the first scene.
    Q_INVOKABLE void play();
    /// Starts without a step.
    void OnPlayed();

    bool HasStarted() const { return m_playedOnce; }
    bool IsPreview() const { return m_previewMode; }
    bool OffersIntro() const { return m_hasIntro && !m_previewMode && !m_playedOnce; }

signals:
    void changed();

private:
    void Start() override;
    void StartPreview(ScenePtr scene, GroupPtr group);

    const GroupListView& m_sequence;
    Action m_firstStep;
    bool m_playedOnce = false;
    bool m_previewMode = false;
    bool m_hasScenes = true;
    bool m_hasIntro = false;
};

} // namespace Dravik::VelantoConnect
