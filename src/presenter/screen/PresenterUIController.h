#pragma once

#include "map/view/PresenterMapView.h"
#include "media/viewer/MediaManagerController.h"
#include "platform/loop/Behaviour.h"
#include "presenter/animations/SceneAnimationController.h"
#include "presenter/header/PresenterTitleView.h"
#include "presenter/header/SunumBaslikAciklama.h"
#include "presenter/header/SunumBaslikModulu.h"
#include "presenter/intro/BreakCanvas.h"
#include "presenter/intro/IntroPresenterPropertiesView.h"
#include "presenter/navigation/NavigationController.h"
#include "presenter/navigation/NavigationPanel.h"
#include "presenter/screen/ChangeSceneOnDoubleClick.h"
#include "presenter/screen/PlayStepper.h"
#include "presenter/screen/SunumHaritaModulu.h"
#include "presenter/screen/SwipeController.h"

namespace Dravik::VelantoConnect {

/// The presenter screen: it owns the screen's modules, reads its keys, and is what its buttons call.
class PresenterUIController : public Behaviour, public Single::SingletonBase<PresenterUIController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::PresenterMapView* map READ Map WRITE SetMap REQUIRED)
    Q_PROPERTY(Dravik::VelantoConnect::NavigationController* start READ Starter CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::NavigationPanel* panel READ Panel CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::MediaManagerController* media READ Media CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::PresenterTitleView* title READ Title CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SunumBaslikAciklama* description READ Description CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::IntroPresenterPropertiesView* card READ Card CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::BreakCanvas* pause READ Pause CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SceneAnimationController* animations READ Animations CONSTANT)
    /// The user's settings, which may change while the screen is open.
    Q_PROPERTY(bool fullScreenMode MEMBER m_fullScreenMode NOTIFY settingsChanged)
    Q_PROPERTY(bool postProcessing MEMBER m_postProcessing NOTIFY settingsChanged)

public:
    explicit PresenterUIController(QObject* parent = nullptr);

    Q_INVOKABLE void moveNext() { Step(true); }
    Q_INVOKABLE void movePrevious() { Step(false); }
    Q_INVOKABLE void playIntro();
    Q_INVOKABLE void backToEditor();
    Q_INVOKABLE void exit();

    PresenterMapView* Map() const { return m_map; }
    void SetMap(PresenterMapView* map);
    NavigationController* Starter() { return &m_starter; }
    NavigationPanel* Panel() { return &m_panel; }
    MediaManagerController* Media() { return &m_media; }
    PresenterTitleView* Title() { return &m_title; }
    SunumBaslikAciklama* Description() { return &m_description; }
    IntroPresenterPropertiesView* Card() { return &m_card; }
    BreakCanvas* Pause() { return &m_break; }
    SceneAnimationController* Animations() { return &m_animations; }

signals:
    void settingsChanged();

private:
    void Update() override;
    void ReadKeys();
    void ReadKeysBeforeStart();
    void FollowSettings();
    void Step(bool forward);

    PresenterMapView* m_map = nullptr;
    bool m_fullScreenMode = false;
    bool m_postProcessing = false;

    // They start in this order: the sequence and the fixed points must be there when the title view runs the
    // hand-over, and the header's first refresh comes after that.
    NavigationPanel m_panel;
    MediaManagerController m_media;
    PlayStepper m_stepper{m_panel.Groups, *m_media.Manager()};
    NavigationController m_starter{m_panel.Groups, [this] { moveNext(); }};
    SunumHaritaModulu m_mapModule;
    PresenterTitleView m_title;
    SunumBaslikModulu m_header;
    SunumBaslikAciklama m_description;
    SceneAnimationController m_animations;
    IntroPresenterPropertiesView m_card;
    BreakCanvas m_break;
    SwipeController m_swipes;
    ChangeSceneOnDoubleClick m_doubleEscape;
};

} // namespace Dravik::VelantoConnect
