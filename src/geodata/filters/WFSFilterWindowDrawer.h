#pragma once

#include "geodata/filters/FilterLists.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The window in which filters get their conditions: a section for each kind and a row for each attribute.
/// It changes the filters in place.
class WFSFilterWindowDrawer : public InspectWindowDrawer
{
public:
    WFSFilterWindowDrawer(InspectWindow* window, FilterLists filters);

    void Draw() override;
    const FilterLists& Filters() const { return m_filters; }

private:
    FilterLists m_filters;
};

} // namespace Dravik::VelantoConnect
