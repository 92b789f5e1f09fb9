/*
 * Runs a dialog of which one is open at a time, and hands the entered line and two colours to the
 * listener given at opening. Typed text comes in through editText, which gives the confirm button
 * a caption only while there is text, and Confirm passes the result on.
 */
#include "editor/gallery/BasicTextEditor.h"

#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

void BasicTextEditor::ShowBasicTextEditor(Listener listener)
{
    // s_open is a QPointer, so it reads null once the earlier dialog has been destroyed.
    if (s_open)
        s_open->Close();
    s_open = new BasicTextEditor(std::move(listener));
    s_open->Open();
}

BasicTextEditor::BasicTextEditor(Listener listener)
    : DialogBox(Blocking::Yes, "QuickTextView", "Editor")
    , m_listener(std::move(listener))
{
    m_title = STR::Pick("Hızlı Metin", "Quick Text");
    m_cancelText = STR::Pick("İptal", "Cancel");
}

// Called from the default member initialisers, so it runs before the constructor body and must not
// use members declared after the pickers.
InspectBigColorPicker* BasicTextEditor::MakePicker(Color color)
{
    auto* picker = new InspectBigColorPicker;
    picker->setParent(this);
    picker->SetSetup({.ShowRgb = false, .ShowAlpha = false, .ShowColorSliderToggle = false});
    picker->SetCurrentColor(color);
    return picker;
}

void BasicTextEditor::editText(const QString& text)
{
    Change(m_text, StringExtensions::OnOneLine(text));
    Change(m_confirmText, text.isEmpty() ? QString() : STR::Add());
}

void BasicTextEditor::PollInput()
{
    if (GeneralCanvas::TakeKey({KeyCode::Escape}))
        cancel();
}

void BasicTextEditor::Confirm()
{
    if (m_text.isEmpty())
        return;
    const BasicTextEditorData data{m_text, m_textColorPicker->CurrentColor(),
                                   m_backgroundColorPicker->CurrentColor()};
    CloseAndRun([&] { Invoke(m_listener, data); });
}

} // namespace Dravik::VelantoConnect
