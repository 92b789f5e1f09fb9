/*
 * Keeps a stack of element states, filled at edit events and emptied from the top by Left Ctrl+Z.
 * A note carries the element's id, which is how Undo finds the element again.
 */
#include "editor/cardeditor/TextEditorUndoManager.h"

#include "core/state/EventManager.h"
#include "editor/cardeditor/RuntimeTextEditor.h"
#include "editor/cardeditor/TextEditorFileSettings.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"

namespace Dravik::VelantoConnect {

TextEditorUndoManager::TextEditorUndoManager(RuntimeTextEditor& editor, QObject* parent)
    : Behaviour(parent)
    , m_editor(editor)
{
    EventManager::OnSaveRequiredOperation.Attach(this, &TextEditorUndoManager::TakeSnapshots);
}

void TextEditorUndoManager::TakeSnapshots()
{
    // Several edit events in one frame add just one set of notes.
    if (std::exchange(m_lastSnapshotFrame, FrameLoop::FrameCount()) == FrameLoop::FrameCount())
        return;
    for (const EditorElement* element : m_editor.Card()->Elements()->Items())
        m_textEditorUndoList.push_back({element->GetForSave()});
}

void TextEditorUndoManager::Update()
{
    const bool isAsked = Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::Z);
    if (isAsked && !m_textEditorUndoList.empty() && RuntimeTextEditor::TakesShortcuts())
        Undo();
}

void TextEditorUndoManager::Undo()
{
    const ElementData state = std::move(m_textEditorUndoList.back().SaveData);
    m_textEditorUndoList.pop_back();

    for (EditorElement* element : m_editor.Card()->Elements()->Items()) {
        // For elements A, B and C the notes are pushed in that order, so undo takes C first, then
        // B, then A. A note whose id is no longer on the card is used up without a change.
        if (element->Data().Id == state.Id) {
            m_editor.elementOf(element)->LoadDataSetViews(state);
            TextEditorFileSettings::MarkChanged();
        }
    }
}

} // namespace Dravik::VelantoConnect
