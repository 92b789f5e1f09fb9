#pragma once

#include "model/media/ElementList.h"
#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

class RuntimeTextEditor;

struct TextEditorSaveState
{
    ElementData SaveData;
};

/// Notes every element of the card at each edit. Left Ctrl+Z takes back one note, and so one element, at a
/// time; a deleted element stays deleted.
class TextEditorUndoManager : public Behaviour
{
public:
    TextEditorUndoManager(RuntimeTextEditor& editor, QObject* parent);

protected:
    void Update() override;

private:
    void TakeSnapshots();
    void Undo();

    RuntimeTextEditor& m_editor;
    std::vector<TextEditorSaveState> m_textEditorUndoList;
    std::int64_t m_lastSnapshotFrame = -1;
};

} // namespace Dravik::VelantoConnect
