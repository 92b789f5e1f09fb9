#pragma once

#include "editor/mapping/MapInput.h"
#include "editor/toolbox/tools/ToolBases.h"

namespace Dravik::VelantoConnect {

/// Places a pin with each right click.
class PinTool : public BaseSelectableTool
{
public:
    PinTool(IToolbox& toolbox, IPinDrawHandler& pinDrawHandler, ISelectionHandler& selectionHandler);

    QString GetName() const override;
    void OnUpdate() override;

protected:
    virtual MapMarker& CreatePin();
    /// Puts the record at the pointer and into the marker list.
    MapMarker& Place(MarkerPtr record);
    Color SwatchColor() const;

private:
    QString GetUsage() const override;
    Sprite GetIcon() const override { return Icons().GetPinIcon(); }

    IPinDrawHandler& m_pinDrawHandler;
    ISelectionHandler& m_selectionHandler;
    ClickDetector m_clicks;
};

class TextTool : public PinTool
{
public:
    using PinTool::PinTool;

    QString GetName() const override;

private:
    Sprite GetIcon() const override { return Icons().GetTextIcon(); }
    MapMarker& CreatePin() override;
};

class ShapeTool : public PinTool
{
public:
    using PinTool::PinTool;

    QString GetName() const override;

private:
    Sprite GetIcon() const override { return Icons().GetShapeIcon(); }
    MapMarker& CreatePin() override;
};

/// Leaves the drawing to the map module, which makes no pins while this tool is active.
class LineTool : public BaseSelectableTool
{
public:
    LineTool(IToolbox& toolbox, ILineDrawHandler& lineDrawHandler);

    QString GetName() const override;
    void OnUpdate() override;

private:
    QString GetUsage() const override;
    Sprite GetIcon() const override { return Icons().GetLineIcon(); }

    ILineDrawHandler& m_lineDrawHandler;
};

} // namespace Dravik::VelantoConnect
