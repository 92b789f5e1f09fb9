#pragma once

#include "editor/mapping/MapInput.h"
#include "editor/toolbox/tools/ToolBases.h"

namespace Dravik::VelantoConnect {

/// Leaves the mouse to the map module, which both selects and draws.
class MagicTool : public BaseSelectableTool
{
public:
    using BaseSelectableTool::BaseSelectableTool;

    QString GetName() const override;

private:
    QString GetUsage() const override;
    Sprite GetIcon() const override { return Icons().GetMagicPointerIcon(); }
};

class CursorSelectionTool : public BaseSelectableTool
{
public:
    CursorSelectionTool(IToolbox& toolbox, ISelectionHandler& selectionHandler);

    QString GetName() const override;
    void OnUpdate() override;
    /// For the other tools: selects the marker at the pointer, and then takes over from them.
    bool ValidateSelection();

private:
    QString GetUsage() const override;
    Sprite GetIcon() const override { return Icons().GetPointerIcon(); }
    ISelectable* FindSelectable() const;
    Task<> SelectAtEndOfFrame();

    ISelectionHandler& m_selectionHandler;
    ClickDetector m_clicksOnEmptyMap;
};

} // namespace Dravik::VelantoConnect
