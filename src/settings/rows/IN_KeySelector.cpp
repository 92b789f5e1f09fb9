/*
 * Lets the user rebind keys in a table. A click calls `capture`, which marks one slot as waiting,
 * and TakeInput then puts the next pressed keys into it and writes the binding back to the
 * caller's data. One slot at most is waiting, and m_activeRow tells in which row.
 */
#include "settings/rows/IN_KeySelector.h"

#include "core/settings/KeyboardSettings.h"
#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

void IN_KeyInputView::SetCapturing(Slot slot)
{
    m_capturing = slot;
    emit changed();
}

KeySelection IN_KeyInputView::Capture(const std::vector<KeyCode>& keys)
{
    // The slot is read from m_capturing, so it may be cleared only after the loop.
    for (const KeyCode key : keys)
        m_binding.Bind(m_capturing == First, key);
    SetCapturing(NoSlot);
    return m_binding;
}

QString IN_KeyInputView::Caption(Slot slot, KeyCode key) const
{
    return slot == m_capturing ? STR::PressAnyKey() : KeyboardSettings::DisplayName(key);
}

void IN_KeySelector::SetKeySelections(KeySelectionData& data)
{
    m_keySelectionData = &data;
    m_activeRow = -1;
    m_views->Clear();
    for (const KeySelection& binding : data)
        m_views->Append(new IN_KeyInputView(binding));
}

void IN_KeySelector::capture(int row, bool primary)
{
    // The former slot is released first. This also covers a switch from the first to the secondary
    // slot of one row.
    if (IN_KeyInputView* former = m_views->At(m_activeRow))
        former->SetCapturing(IN_KeyInputView::NoSlot);
    m_activeRow = row;
    m_views->At(row)->SetCapturing(primary ? IN_KeyInputView::First : IN_KeyInputView::Secondary);
    // The click that starts a capture must not also end it.
    GeneralCanvas::SkipPendingInput();
}

bool IN_KeySelector::TakeInput()
{
    if (m_activeRow < 0 || !Input::AnyKeyDown())
        return false;
    const int row = std::exchange(m_activeRow, -1);
    // Views were appended in the order of the data, so a row's number fits both.
    m_keySelectionData->KeySelections.at(row) = m_views->At(row)->Capture(Input::KeysDown());
    return true;
}

} // namespace Dravik::VelantoConnect
