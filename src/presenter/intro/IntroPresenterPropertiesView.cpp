/*
 * Fills the intro card, at construction if a presentation is active, or later through `SetView`.
 */
#include "presenter/intro/IntroPresenterPropertiesView.h"

#include "core/state/Static.h"

namespace Dravik::VelantoConnect {

IntroPresenterPropertiesView::IntroPresenterPropertiesView()
{
    if (Static::ActivePresent)
        SetView(*Static::ActivePresent);
}

void IntroPresenterPropertiesView::SetView(const PresentData& present)
{
    m_properties = present.Properties;
    // `IsShown` reads `m_properties`, so that is assigned first. A valid logo counts as present
    // until the load reports back.
    m_hasLogo = IsShown() && IsValid(present.Logo);
    emit changed();
    if (!m_hasLogo)
        return;
    m_logo.AsyncLoadAt(present.Logo, true, [this](bool arrived, const QImage&) {
        m_hasLogo = arrived;
        emit changed();
    });
}

} // namespace Dravik::VelantoConnect
