#pragma once

#include "editor/cardeditor/RuntimeTextEditor.h"
#include "editor/cardeditor/TextEditorFileSettings.h"
#include "ui/canvas/Visual.h"
#include "ui/dialogs/RayBlocker.h"

namespace Dravik::VelantoConnect {

/// The card editor, which covers the editor screen from its creation until it is left and then deletes
/// itself. The map and the editor's shortcuts rest meanwhile. TextEditor.qml draws it.
class TextEditorScreen : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery opens it.")
    Q_PROPERTY(Dravik::VelantoConnect::RuntimeTextEditor* editor MEMBER m_editor CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::TextEditorFileSettings* file MEMBER m_file CONSTANT)

public:
    explicit TextEditorScreen(QObject* parent);

private:
    void Unload();

    RuntimeTextEditor* m_editor = new RuntimeTextEditor(this);
    TextEditorFileSettings* m_file = new TextEditorFileSettings(*m_editor, this);
    RayBlocker m_blocker;
};

} // namespace Dravik::VelantoConnect
