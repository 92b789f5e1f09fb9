/*
 * Turns held keys into a step of Position and Scale in each frame, at a speed that Update carries
 * from one frame to the next.
 */
#include "core/behaviours/SmallMovement.h"

#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr std::array MoveKeys = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D};
constexpr float SpeedGainPerFrame = 0.00001f;
constexpr float SpeedAfterRelease = 0.001f;
constexpr float CoarseScalePerFrame = 0.01f;
constexpr float FineScalePerFrame = 0.0001f;

float Axis(KeyCode positive, KeyCode negative)
{
    // Gives 1 or -1, and 0 when neither or both are held.
    return static_cast<float>(Input::GetKey(positive) - Input::GetKey(negative));
}

} // namespace

void SmallMovement::Update()
{
    if (std::ranges::any_of(MoveKeys, Input::GetKey))
        m_speed += SpeedGainPerFrame;
    Position += Vector3{Axis(KeyCode::D, KeyCode::A), 0, Axis(KeyCode::W, KeyCode::S)} * m_speed;
    // Letting go of one key resets the speed even while another is held; 100 held frames then
    // raise it from 0.001 to 0.002.
    if (std::ranges::any_of(MoveKeys, Input::GetKeyUp))
        m_speed = SpeedAfterRelease;

    const float growth = Axis(KeyCode::J, KeyCode::U) * CoarseScalePerFrame
                         + Axis(KeyCode::Space, KeyCode::LeftControl) * FineScalePerFrame;
    Scale += Vector3{growth, growth, growth};
}

} // namespace Dravik::VelantoConnect
