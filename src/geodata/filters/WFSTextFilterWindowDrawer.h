#pragma once

#include "model/Forward.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The window for the values of one text filter. It shows them once the user has chosen between any and all.
class WFSTextFilterWindowDrawer : public InspectWindowDrawer
{
public:
    /// At the pointer.
    static WFSTextFilterWindowDrawer* Open(TextFilterPtr filter);

    void Draw() override;

private:
    using InspectWindowDrawer::InspectWindowDrawer;

    void AddModeToggle(const QString& title, bool isOn, bool meansAny);
    void AddValueInput();
    void AddValues();

    TextFilterPtr m_filter;
};

} // namespace Dravik::VelantoConnect
