#pragma once

#include "editor/commands/EditRights.h"
#include "editor/gallery/MediaBoxFactory.h"
#include "editor/gallery/MediaImports.h"
#include "storage/drops/FileDragAndDrop.h"

namespace Dravik::VelantoConnect {

/// Makes a picture box of every picture that is dropped on the editor.
class GalleryFileDragHandler : public DragFromOutsideBehaviour
{
public:
    using DragFromOutsideBehaviour::DragFromOutsideBehaviour;

    void OnDropFromOutside(const QStringList& paths) override
    {
        // Map data has a receiver of its own.
        if (const ScenePtr scene = SceneToEdit())
            MediaBoxFactory::CreateMediasFromPaths(DroppedPictures(paths, {"kml"}), MediaType::Picture,
                                                   scene);
    }
};

} // namespace Dravik::VelantoConnect
