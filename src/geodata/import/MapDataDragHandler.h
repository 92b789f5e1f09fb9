#pragma once

#include "geodata/import/MapDataImporter.h"
#include "storage/drops/FileDragAndDrop.h"

namespace Dravik::VelantoConnect {

/// Hands KML files that are dropped on the editor to the import dialog.
class MapDataDragHandler : public DragFromOutsideBehaviour
{
public:
    using DragFromOutsideBehaviour::DragFromOutsideBehaviour;

    void OnDropFromOutside(const QStringList& paths) override
    {
        QStringList kmlFiles = paths;
        kmlFiles.removeIf([](const QString& path) { return !path.endsWith(".kml"); });
        if (!kmlFiles.isEmpty())
            MapDataImporter::Show()->OnFilesSelected(kmlFiles);
    }
};

} // namespace Dravik::VelantoConnect
