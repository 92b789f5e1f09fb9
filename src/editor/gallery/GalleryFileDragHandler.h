#pragma once

#include "core/scenes/SceneListView.h"
#include "editor/cardeditor/RuntimeTextEditor.h"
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
        // While the card editor is open, a drop is meant for the card.
        if (RuntimeTextEditor::Instance() || !SceneListView::ActiveScene())
            return;
        if (const ScenePtr scene = SceneToEdit())
            MediaBoxFactory::CreateMediasFromPaths(DroppedPictures(paths), MediaType::Picture, scene);
    }
};

} // namespace Dravik::VelantoConnect
