/*
 * Lets a card element be selected, dragged and deleted in the editor. Selecting it opens a
 * properties window filled by the exposers, and unselecting closes that window again. A drag runs
 * from beginDrag through dragTo to endDrag, and its steps are measured from the frame noted at the
 * start.
 */
#include "editor/cardeditor/RuntimeEditorElement.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/cardeditor/CardWindows.h"
#include "editor/cardeditor/Exposers.h"
#include "media/cards/TextCard.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

namespace {

/// So much of an element stays on the card, in its pixels, so that it can be picked up again.
constexpr double Grip = 30;

// An element 200 wide may have its left edge anywhere from -170 to 30 short of the card's right
// edge.
QRectF KeptInReach(QRectF frame)
{
    frame.moveTo(qBound(Grip - frame.width(), frame.x(), CardSize.width() - Grip),
                 qBound(Grip - frame.height(), frame.y(), CardSize.height() - Grip));
    return frame;
}

QRectF Dragged(QRectF frame, QPointF offset, Qt::Edges edges)
{
    if (!edges)
        return frame.translated(offset);

    // The opposite edge stays put and stops the drag at the minimum size. With left 100, right 300
    // and an offset of 180, the new left is 250 and not 280, which leaves a width of 50.
    if (edges & Qt::LeftEdge)
        frame.setLeft(std::min(frame.left() + offset.x(), frame.right() - MinimumPanelSize.width()));
    if (edges & Qt::RightEdge)
        frame.setWidth(std::max(frame.width() + offset.x(), MinimumPanelSize.width()));
    if (edges & Qt::TopEdge)
        frame.setTop(std::min(frame.top() + offset.y(), frame.bottom() - MinimumPanelSize.height()));
    if (edges & Qt::BottomEdge)
        frame.setHeight(std::max(frame.height() + offset.y(), MinimumPanelSize.height()));
    return frame;
}

} // namespace

RuntimeEditorElement::RuntimeEditorElement(TextCard& card, EditorElement& view)
    : RuntimeSelectable(&view)
    , m_card(card)
    , m_view(view)
{}

void RuntimeEditorElement::Select()
{
    if (IsSelected())
        return;
    RuntimeSelectable::Select();
    OnInspectDraw();
}

void RuntimeEditorElement::Unselect()
{
    RuntimeSelectable::Unselect();
    m_editable->HideInputField();

    // The member is emptied before Exit, so whatever Exit sets off finds no window here.
    if (const QPointer<InspectWindow> window = std::exchange(m_elementWindow, nullptr))
        window->Exit();
    // Windows opened by DrawCardWindow cannot be closed by the user and are passed over.
    for (InspectWindow* window : RuntimeInspectEditor::InstantiatedWindows()) {
        if (window->CanClose())
            window->Exit();
    }
}

void RuntimeEditorElement::Deselect()
{
    if (IsSelected())
        RuntimeInspectEditor::SetActiveSelection(nullptr);
}

void RuntimeEditorElement::Delete()
{
    EventManager::OnSaveRequiredOperation.Raise();
    // Comes before the removal, because the controls in the properties window refer to the view.
    Deselect();
    m_card.Remove(&m_view);
}

void RuntimeEditorElement::LoadDataSetViews(ElementData data)
{
    // An open properties window would go on showing values from the state being replaced.
    Deselect();
    data.OrderIndex = m_view.OrderIndex();
    m_view.LoadDataSetViews(std::move(data));
}

void RuntimeEditorElement::OnInspectDraw()
{
    m_elementWindow = DrawCardWindow(STR::Properties(), "TextEditorElementProperties");
    for (const RuntimeExposer* exposer : ExposersOf(m_view.Data().ElementType)) {
        m_elementWindow->Add<InspectHeader>()->Set(exposer->GetTitle());
        exposer->OnDraw(m_view, *m_elementWindow);
    }
}

void RuntimeEditorElement::beginDrag(QPointF position)
{
    m_dragStart = position;
    m_frameBeforeDrag = m_view.Frame();
}

void RuntimeEditorElement::dragTo(QPointF position, int edges)
{
    // Working from the first frame means that limits do not add up: a pointer that went too far
    // and comes back finds the element under it again.
    m_view.SetFrame(
        KeptInReach(Dragged(m_frameBeforeDrag, position - m_dragStart, Qt::Edges::fromInt(edges))));
}

void RuntimeEditorElement::endDrag()
{
    // A press without a move, or a drag that ends where it began, raises no event.
    if (m_view.Frame() != m_frameBeforeDrag)
        EventManager::OnSaveRequiredOperation.Raise();
}

} // namespace Dravik::VelantoConnect
