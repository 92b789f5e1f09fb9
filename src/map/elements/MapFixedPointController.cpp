/*
 * Shows and hides the cards of fixed points as the presentation starts and the camera stops. Cards
 * that do not depend on zoom are shown at the start and then left alone. The others are sorted
 * anew at each camera stop: those in the zone are collected, and either all of them are tried or a
 * coroutine rotates through them. The lists hold plain pointers, so a card has to be removed
 * before it is destroyed.
 */
#include "map/elements/MapFixedPointController.h"

#include "core/scenes/SceneListView.h"
#include "core/settings/Translators.h"
#include "core/settings/UserSettings.h"
#include "core/state/EventManager.h"
#include "model/Records.h"

#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

namespace {

constexpr double ShowSeconds = 0.5;
constexpr double HideSeconds = 0.2;
constexpr double SecondsBetweenCards = 0.05;

} // namespace

MapFixedPointController::MapFixedPointController(const MapCamera& camera, const ZoomScriptableData& zoomData)
    : m_camera(camera)
    , m_zoomData(zoomData)
    , m_minZoomLevelForVisibility(
          FavoriteElementVisibilityTranslator::GetValue(UserSettings::DefaultFavoriteVisibility()))
    , m_totalShowCount(UserSettings::FixedPointVisibilityCount())
    , m_easing(UserSettings::FixedPointEasing())
    , m_secondsPerTurn(UserSettings::FixedPointTime())
{
    EventManager::OnPresenterPlay.Attach(this, &MapFixedPointController::OnPresenterPlay_EventHandler);
    EventManager::OnCameraMovementStart.Attach(this,
                                               &MapFixedPointController::OnCameraMovementStart_EventHandler);
    EventManager::OnCameraMovementStop.Attach(this, &MapFixedPointController::OnCameraStopped_EventHandler);
}

void MapFixedPointController::Add(FavoritePointElement* card)
{
    if (Instance())
        Instance()->m_mapFixedPoints.push_back(card);
}

// The turn's own choice is drawn from the on-screen list, so a card missing there cannot be in it.
// After a stop here the rotation rests until the camera next stops.
void MapFixedPointController::Remove(FavoritePointElement* card)
{
    if (!Instance())
        return;
    // The turn that is under way may have chosen it.
    if (std::erase(Instance()->m_onScreenFavoriteElements, card) > 0)
        Instance()->Tasks().StopAll();
    std::erase(Instance()->m_mapFixedPoints, card);
}

void MapFixedPointController::ForcePlayAnimationOn(FavoritePointElement& card)
{
    card.AnimateTo(1, ShowSeconds, m_easing, this);
}

void MapFixedPointController::CheckPlayAnimationOn(FavoritePointElement& card)
{
    if (MayShow(card))
        ForcePlayAnimationOn(card);
}

bool MapFixedPointController::MayShow(const FavoritePointElement& card) const
{
    // Without an active scene nothing forbids the card. The zoom bound is inclusive: with a
    // minimum of 12, zoom 12 shows the card and 11 does not.
    const ScenePtr scene = SceneListView::ActiveScene();
    return card.Shown && (!scene || scene->ExtraData.POIVisibility)
           && (!card.ZoomDependent || m_zoomData.Zoom >= m_minZoomLevelForVisibility);
}

bool MapFixedPointController::IsInZone(const FavoritePointElement& card) const
{
    const QSize screen = m_camera.Viewport.size().toSize();
    // A screen of 1500 by 800 gives 100 for both, so x must lie between 100 and 1400 and y between
    // 200 and 700, limits excluded. The top margin is twice the bottom one.
    const int side = screen.width() / 15;
    const int bottom = screen.height() / 8;
    const auto point = m_camera.Project(card.Target);
    return point && point->x() > side && point->x() < screen.width() - side && point->y() > 2 * bottom
           && point->y() < screen.height() - bottom;
}

void MapFixedPointController::OnPresenterPlay_EventHandler()
{
    for (FavoritePointElement* card : m_mapFixedPoints) {
        // Hiding first makes every card start from nothing; zoom-dependent ones then wait for a
        // camera stop.
        card->HideAtOnce();
        if (!card->ZoomDependent)
            ForcePlayAnimationOn(*card);
    }
}

void MapFixedPointController::OnCameraStopped_EventHandler()
{
    // An old rotation must end before the list is rebuilt, or it would go on showing cards from
    // its earlier choice.
    Tasks().StopAll();
    m_onScreenFavoriteElements.clear();
    for (FavoritePointElement* card : m_mapFixedPoints) {
        if (!card->ZoomDependent)
            continue;
        card->Shown = IsInZone(*card);
        if (card->Shown)
            m_onScreenFavoriteElements.push_back(card);
        if (!MayShow(*card))
            card->HideAtOnce();
    }

    // With a limit of 6, six cards in the zone all show at once and a seventh starts the rotation.
    if (m_totalShowCount != 0 && std::ssize(m_onScreenFavoriteElements) > m_totalShowCount) {
        Tasks().Run(ShowRandomCorroutine());
        return;
    }
    for (FavoritePointElement* card : m_onScreenFavoriteElements)
        CheckPlayAnimationOn(*card);
}

Task<> MapFixedPointController::ShowRandomCorroutine()
{
    // The loop has no end of its own; it runs until the tasks are stopped. With five cards and a
    // limit of 3, three show first, then the other two, then the first three again.
    for (;;) {
        // Those that show now sit out the next turn.
        std::vector<FavoritePointElement*> chosen;
        for (FavoritePointElement* card : m_onScreenFavoriteElements) {
            // The opacity has to be read before the fade begins, as it tells who was hidden in the
            // last turn.
            if (card->Opacity() == 0)
                chosen.push_back(card);
            card->AnimateTo(0, HideSeconds, Ease::OutQuad, this);
        }
        std::ranges::shuffle(chosen, *QRandomGenerator::global());
        chosen.resize(std::min<std::size_t>(chosen.size(), m_totalShowCount));

        for (FavoritePointElement* card : chosen) {
            co_await WaitSeconds(SecondsBetweenCards);
            // Zoom or scene may have changed during the wait, so the rules are checked again.
            CheckPlayAnimationOn(*card);
        }
        co_await WaitSeconds(m_secondsPerTurn);
    }
}

} // namespace Dravik::VelantoConnect
