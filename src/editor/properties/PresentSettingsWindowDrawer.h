#pragma once

#include "model/Forward.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The settings of the whole presentation. They change at once, and count as an edit when the window closes.
class PresentSettingsWindowDrawer : public InspectWindowDrawer
{
public:
    explicit PresentSettingsWindowDrawer(InspectWindow* inspectWindow);

    void Draw() override;

private:
    void DrawCardTab(TabView& tab);
    void DrawPresentationTab(TabView& tab);

    /// A listener that writes into one of the presentation's fields.
    template <typename T>
    auto WriteTo(T& field)
    {
        return [this, &field](const T& value) {
            field = value;
            m_needSaveOnExit = true;
        };
    }

    PresentPtr m_present;
    bool m_needSaveOnExit = false;
};

} // namespace Dravik::VelantoConnect
