#pragma once

#include "model/sources/Filters.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

using DateInfoEvent = Event<DateInfo>;

/// A small window that asks for one date.
class WFSFilterDateSelectionDrawer : public InspectWindowDrawer
{
public:
    /// At the pointer.
    static WFSFilterDateSelectionDrawer* Open(const QString& title, DateInfo date);

    void Draw() override;

    DateInfo CurrentDate;
    /// Only ever with a date that exists.
    DateInfoEvent OnSave;

private:
    using InspectWindowDrawer::InspectWindowDrawer;

    QPointer<InspectButton> m_saveButton;
};

} // namespace Dravik::VelantoConnect
