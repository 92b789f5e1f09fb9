#pragma once

#include "editor/toolbox/tools/ToolBases.h"

namespace Dravik::VelantoConnect {

class IZoomController;

/// Opens the geodata import dialog.
class KMLTool : public ClickToolBase
{
public:
    QString GetName() const override;

private:
    QString GetUsage() const override;
    Sprite GetIcon() const override { return Icons().GetKMLIcon(); }
    void OnClick() override;
};

/// Zoom buttons for a toolbox. The editor's leaves it out, because the map has its own.
class ZoomInTool : public ITool
{
public:
    explicit ZoomInTool(IZoomController& zoomHandler);

    QString GetName() const override;
    ToolView& GetView() override { return m_view; }

private:
    ZoomToolView m_view;
};

} // namespace Dravik::VelantoConnect
