/*
 * Handles the keyboard side of a field. A request for focus waits in a flag until a view collects
 * it; the view reports focus back, and that report starts or ends an edit. Tab goes to the
 * outermost container.
 */
#include "ui/inspector/InspectElement.h"

#include "ui/inspector/InspectContainer.h"

namespace Dravik::VelantoConnect {

InspectContainer* InspectElement::Container() const
{
    return qobject_cast<InspectContainer*>(parent());
}

void InspectField::Focus()
{
    m_focusRequested = true;
    emit focusRequested();
}

void InspectField::FinishEditing()
{
    // Clears the flag before the call, so Enter followed by loss of focus ends the edit once.
    if (std::exchange(m_editing, false))
        Guarded([this] { OnEditEnded(); });
}

void InspectField::reportFocus(bool focused)
{
    m_focused = focused;
    if (!focused)
        FinishEditing();
    else if (IsInteractable())
        BeginEditing();
}

void InspectField::tab(bool backwards)
{
    InspectContainer* root = Container();
    while (root && root->Container())
        root = root->Container();
    if (root)
        backwards ? root->ShiftTabFocus() : root->TabFocus();
}

int InspectorFontPixels(double fontSize)
{
    // Size 22 gives 14 pixels; 40 gives 25.45, rounded to 25 and cut to 20.
    constexpr double PixelsPerUnit = 14.0 / 22;
    constexpr int SmallestPixels = 12;
    constexpr int LargestPixels = 20;
    return std::clamp(qRound(fontSize * PixelsPerUnit), SmallestPixels, LargestPixels);
}

} // namespace Dravik::VelantoConnect
