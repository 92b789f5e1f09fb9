/*
 * Gives two tools their click actions: one opens the import dialog, the other passes two buttons
 * on to a zoom controller.
 */
#include "editor/toolbox/tools/ClickTools.h"

#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "geodata/import/MapDataImporter.h"
#include "map/camera/ZoomButonlari.h"

namespace Dravik::VelantoConnect {

QString KMLTool::GetName() const
{
    return STR::LoadKML();
}

QString KMLTool::GetUsage() const
{
    return STR::Pick("Coğrafi veri dosyalarından gösterge alır.", "Imports markers from geodata files.");
}

void KMLTool::OnClick()
{
    if (SceneToEdit())
        MapDataImporter::Show();
}

ZoomInTool::ZoomInTool(IZoomController& zoomHandler)
{
    // Qualified, since a constructor runs this class's version whatever a derived class overrides.
    m_view.Describe(ZoomInTool::GetName(), {}, "add");
    // Both handlers keep a reference, so the controller must outlive the view.
    m_view.OnClick.Attach(&m_view, [&zoomHandler] { zoomHandler.ZoomIn(); });
    m_view.OnZoomOut.Attach(&m_view, [&zoomHandler] { zoomHandler.ZoomOut(); });
}

QString ZoomInTool::GetName() const
{
    return STR::Pick("Yaklaştır", "Zoom in");
}

} // namespace Dravik::VelantoConnect
