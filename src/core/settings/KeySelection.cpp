/*
 * Assigns keys to an action's two slots and answers whether an action's keys are pressed, by
 * running the given `Input` test on both slots.
 */
#include "core/settings/KeySelection.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

namespace {

bool CanBeBound(KeyCode key)
{
    // Relies on the mouse buttons being consecutive in `KeyCode`.
    const bool isMouseButton = key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6;
    return !isMouseButton && key != KeyCode::Delete && key != KeyCode::LeftWindows
           && key != KeyCode::RightWindows;
}

} // namespace

QString KeySelection::GetName() const
{
    return STR::Pick(TRName, ENName);
}

void KeySelection::Bind(bool firstSlot, KeyCode key)
{
    KeyCode& slot = firstSlot ? FirstKey : SecondaryKey;
    KeyCode& otherSlot = firstSlot ? SecondaryKey : FirstKey;
    if (CanBeBound(key))
        slot = key;
    // With LeftArrow and PageUp bound, putting PageUp into the first slot leaves PageUp and None,
    // so one key never fills both slots.
    if (otherSlot == slot)
        otherSlot = KeyCode::None;
}

bool KeySelectionData::GetKey(Keys keyId) const
{
    return TestKeys(keyId, Input::GetKey);
}

bool KeySelectionData::GetKeyDown(Keys keyId) const
{
    return TestKeys(keyId, Input::GetKeyDown);
}

bool KeySelectionData::TestKeys(Keys keyId, bool (*test)(KeyCode)) const
{
    const auto binding = std::ranges::find(KeySelections, keyId, &KeySelection::KeyId);
    // An empty slot is skipped before the test is called. An action without a binding counts as
    // not pressed.
    const auto passes = [test](KeyCode key) { return key != KeyCode::None && test(key); };
    return binding != KeySelections.end() && (passes(binding->FirstKey) || passes(binding->SecondaryKey));
}

} // namespace Dravik::VelantoConnect
