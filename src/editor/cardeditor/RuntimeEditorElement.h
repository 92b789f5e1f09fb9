#pragma once

#include "editor/cardeditor/TextEditorRichTextEditable.h"
#include "media/cards/EditorElement.h"
#include "ui/inspector/windows/InspectWindow.h"
#include "ui/inspector/windows/RuntimeSelectable.h"

namespace Dravik::VelantoConnect {

class TextCard;

/// In the pixels of `CardSize`.
inline constexpr QSizeF MinimumPanelSize{50, 30};

/// What the card editor adds to an element of a card: it can be selected, moved, resized, typed in and
/// deleted. It is a child of that element.
class RuntimeEditorElement : public RuntimeSelectable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The card editor makes it.")
    Q_PROPERTY(Dravik::VelantoConnect::EditorElement* view READ View CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::TextEditorRichTextEditable* editable READ Editable CONSTANT)

public:
    RuntimeEditorElement(TextCard& card, EditorElement& view);

    EditorElement* View() const { return &m_view; }
    TextEditorRichTextEditable* Editable() const { return m_editable; }

    void Select() override;
    void Unselect() override;
    void Delete();
    /// Takes back an earlier state, but keeps its place in the stack, and is unselected.
    void LoadDataSetViews(ElementData data);

    /// Positions are in the card's pixels. Dragging no edge moves the element.
    Q_INVOKABLE void beginDrag(QPointF position);
    Q_INVOKABLE void dragTo(QPointF position, int edges);
    Q_INVOKABLE void endDrag();

protected:
    /// The editor selects a new element itself, and none of a card that it opens.
    void Start() override {}

private:
    /// Opens the properties window.
    void OnInspectDraw();
    void Deselect();

    TextCard& m_card;
    EditorElement& m_view;
    TextEditorRichTextEditable* m_editable = new TextEditorRichTextEditable(*this);
    QPointer<InspectWindow> m_elementWindow;
    QPointF m_dragStart;
    QRectF m_frameBeforeDrag;
};

} // namespace Dravik::VelantoConnect
