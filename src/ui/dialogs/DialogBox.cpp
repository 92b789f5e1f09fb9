/*
 * Runs a box from opening to its answer. Keys from PollInput and calls from the view meet in
 * Answer, which lets them through to the virtual handlers; by default these close the box and run
 * the stored action, if the answer has one.
 */
#include "ui/dialogs/DialogBox.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "ui/canvas/GeneralCanvas.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

/// Someone who has tabbed to a button means that button, and not the box's default answer.
bool IsButtonFocused()
{
    const QQuickItem* focused = Input::Window() ? Input::Window()->activeFocusItem() : nullptr;
    return focused && focused->inherits("QQuickAbstractButton");
}

} // namespace

DialogBox::DialogBox(Blocking blocking, const QString& view, const QString& module)
    : Visual(view, module)
    , m_confirmText(STR::Pick("Tamam", "OK"))
    , m_cancelText(STR::Pick("İptal", "Cancel"))
    , m_blocking(blocking)
{}

void DialogBox::Open()
{
    if (m_blocking == Blocking::Yes && !m_blocker)
        m_blocker.emplace();
    // Subclasses fill the members directly and without a signal, so this one brings the view up to
    // date.
    emit changed();
    GeneralCanvas::Add(this, m_onlyInforms ? Stacking::Informing : Stacking::Interactive);
}

void DialogBox::Close()
{
    m_blocker.reset();
    GeneralCanvas::Remove(this);
}

bool DialogBox::IsOpen() const
{
    return GeneralCanvas::Contains(this);
}

void DialogBox::SetHost(QQuickItem* host)
{
    m_host = host;
    if (host)
        connect(host, &QObject::destroyed, this, &DialogBox::Close);
    emit changed();
}

void DialogBox::PollInput()
{
    if (!IsButtonFocused() && GeneralCanvas::TakeKey({KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}))
        confirm();
    else if (GeneralCanvas::TakeKey({KeyCode::Escape}))
        cancel();
}

void DialogBox::CloseAndRun(const Action& action)
{
    // Closing comes first, so the input blocker is already released when the action runs.
    Close();
    Invoke(action);
}

void DialogBox::SetChoices(const std::vector<SelectionData>& selections)
{
    // Both lists grow together, so one index finds a caption and its state. Nothing is cleared: a
    // second call appends.
    for (const auto& selection : selections) {
        m_choices << selection.Name;
        m_chosen.push_back(selection.DefaultValue);
    }
}

void DialogBox::Answer(void (DialogBox::*answer)())
{
    // An answer that comes after closing or while the box is busy is dropped, so a double click
    // runs the action once.
    if (IsOpen() && !m_busy)
        Guarded([&] { (this->*answer)(); });
}

} // namespace Dravik::VelantoConnect
