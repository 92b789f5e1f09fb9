#pragma once

#include "map/markers/ISelectable.h"
#include "model/Forward.h"
#include "platform/loop/Event.h"
#include "platform/math/Color.h"

namespace Dravik::VelantoConnect {

class MapMarker;

// What the tools need of the rest of the editor.

class ISelectionHandler
{
public:
    virtual ~ISelectionHandler() = default;
    virtual void ClearSelections() = 0;
    /// False while something is open above the screen, or the pointer is on a drag handle.
    virtual bool CanSelect() const = 0;
    /// The marker under the pointer, or null.
    virtual ISelectable* FindSelectableAtCursorPosition() const = 0;
    /// The same, or else the marker with the nearest point.
    virtual ISelectable* FindSelectableAtNearCursorPosition() const = 0;
    /// Deselects all, unless the click is meant for something else.
    virtual bool TryLeavingSelection() = 0;
};

class IPinDrawHandler
{
public:
    virtual ~IPinDrawHandler() = default;
    /// Tells a user who may not edit the scene so.
    virtual bool CanDrawPinAtCursorPosition() = 0;
    /// Adds the record to the open scene, at the ground under the pointer.
    virtual MapMarker& DrawPinAtCursorPosition(MarkerPtr record) = 0;
    /// Saves and selects the marker, once the tool has given it its look.
    virtual void OnPinCreated(MapMarker& marker) = 0;
};

class ILineDrawHandler
{
public:
    virtual ~ILineDrawHandler() = default;
    virtual bool IsDrawingLine() const = 0;
};

class ISelectionController
{
public:
    virtual ~ISelectionController() = default;
    virtual Event<>& OnSelectionChanged() = 0;
    virtual std::vector<MarkerPtr> GetActiveSelections() const = 0;
};

class IColorable
{
public:
    virtual ~IColorable() = default;
    virtual void SetColor(Color color) = 0;
    virtual Color GetColor() const = 0;
};

} // namespace Dravik::VelantoConnect
