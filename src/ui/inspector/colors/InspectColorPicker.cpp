/*
 * Opens the big picker in a window for a colour field and passes each colour chosen there through
 * `SetColor` to the field's listeners. Window and picker are held by QPointer, since either may be
 * destroyed before the field.
 */
#include "ui/inspector/colors/InspectColorPicker.h"

#include "core/text/STR.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"

namespace Dravik::VelantoConnect {

InspectColorPicker::InspectColorPicker()
    : InspectControl("ColorFieldView")
{
    SetBucketIcon();
}

InspectColorPicker::~InspectColorPicker()
{
    // Without the picker, the window has since been filled for another field.
    if (m_window && m_picker)
        m_window->TryExit();
}

InspectColorPicker* InspectColorPicker::Set(const QString& text, Color color, const QString& colorPickerTitle,
                                            bool showAlpha)
{
    m_windowTitle = colorPickerTitle.isEmpty() ? text : colorPickerTitle;
    m_showAlpha = showAlpha;
    SetTitle(text);
    SetColorWithoutNotify(color);
    // Undoes an earlier `SetPencilIcon`, so the pencil must be chosen after `Set`.
    SetBucketIcon();
    return this;
}

void InspectColorPicker::SetColor(Color color)
{
    SetColorWithoutNotify(color);
    // Raised even when the colour is the same as before.
    OnColorChanged.Raise(color);
}

void InspectColorPicker::openPicker()
{
    constexpr double WindowWidth = 340;
    m_window = RuntimeInspectEditor::DrawWindow(m_windowTitle.isEmpty() ? STR::Color() : m_windowTitle);
    m_window->SetWidth(WindowWidth);
    // Makes `IsOn` false at the exit, even if the window object lives on for a while.
    m_window->OnExit.Attach(this, [this] { m_window = nullptr; });

    m_pickedColor = m_color;
    m_picker = m_window->Add<InspectBigColorPicker>();
    m_picker->SetSetup({.ShowAlpha = m_showAlpha});
    // Comes before the listener is attached: the picker starts out red, so this raises its event,
    // which would otherwise count as a choice by the user.
    m_picker->SetCurrentColor(m_color);
    m_picker->onValueChanged.Attach(this, [this](Color color) { SetColor(m_pickedColor = color); });
}

} // namespace Dravik::VelantoConnect
