/*
 * Runs the break screen, which takes the keyboard while open. `CloseOnAnyKey` closes it, but only
 * after the short deaf time that `Open` starts.
 */
#include "presenter/intro/BreakCanvas.h"

#include "core/state/Static.h"
#include "model/Records.h"
#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double DeafSeconds = 0.1;

} // namespace

void BreakCanvas::Open()
{
    m_isOpen = true;
    // Otherwise a key press from the opening frame could close it at once.
    m_activeForInput = false;
    emit changed();
    m_tasks.RunAfter(DeafSeconds, [this, logo = Static::ActivePresent->Logo] {
        m_activeForInput = true;
        m_hasLogo = m_logo.AsyncLoadAt(logo);
        emit changed();
    });
}

bool BreakCanvas::CloseOnAnyKey()
{
    if (!m_isOpen)
        return false;
    if (m_activeForInput && Input::AnyKeyDown()) {
        m_isOpen = false;
        emit changed();
    }
    std::ranges::for_each(Input::KeysDown(), Input::ConsumeKey);
    return true;
}

} // namespace Dravik::VelantoConnect
