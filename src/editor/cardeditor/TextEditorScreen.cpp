/*
 * Assembles the card editor as a covering screen and takes it down again when the file settings
 * raise OnExit. The editor, its file settings and the undo manager get the screen as their parent.
 */
#include "editor/cardeditor/TextEditorScreen.h"

#include "editor/cardeditor/TextEditorUndoManager.h"
#include "editor/commands/EditRights.h"
#include "editor/gallery/MediaImports.h"
#include "storage/drops/FileDragAndDrop.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"

namespace Dravik::VelantoConnect {

namespace {

/// Puts dropped pictures on the card.
class TextEditorFileDragBehaviour : public DragFromOutsideBehaviour
{
public:
    using DragFromOutsideBehaviour::DragFromOutsideBehaviour;

    /// An import into the editor below could open another scene, which would then get the card.
    bool CoversOthers() const override { return true; }

    void OnDropFromOutside(const QStringList& paths) override
    {
        // SceneToEdit tells the user when the scene may not be edited; the drop is then ignored.
        if (SceneToEdit())
            RuntimeTextEditor::Instance()->OnDropFromOutside(DroppedPictures(paths));
    }
};

} // namespace

TextEditorScreen::TextEditorScreen(QObject* parent)
    : Visual("TextEditor", "Editor")
{
    setParent(parent);
    new TextEditorUndoManager(*m_editor, this);
    new TextEditorFileDragBehaviour(this);
    TextEditorFileSettings::OnExit.Attach(this, &TextEditorScreen::Unload);

    RuntimeInspectEditor::ExitAllWindows();
    GeneralCanvas::Add(this, Stacking::Covering);
}

void TextEditorScreen::Unload()
{
    m_editor->SetEnabled(false);
    RuntimeInspectEditor::ExitAllWindows();
    GeneralCanvas::Remove(this);
    // OnExit is raised from a method of m_file, a child of this screen. Deleting the screen at
    // once would destroy that object while its method still runs.
    deleteLater();
}

} // namespace Dravik::VelantoConnect
