/*
 * Keeps the state of one drag: move records the box and position, drop copies through the box's
 * controller, and drop and cancel both end by clearing the box.
 */
#include "home/list/PresentationDragHandler.h"

#include "home/list/PresentListController.h"

namespace Dravik::VelantoConnect {

void PresentationDragHandler::move(PresentBox* box, QPointF position)
{
    if (!box || !box->IsDraggable())
        return;
    m_box = box;
    m_position = position;
    emit changed();
}

void PresentationDragHandler::drop()
{
    if (IsOverZone())
        m_box->List().OnCopyRemotePresent(m_box->Present());
    cancel();
}

void PresentationDragHandler::cancel()
{
    m_box = nullptr;
    emit changed();
}

bool PresentationDragHandler::IsOverZone() const
{
    // The zone tests points in its own coordinates, so the window position is mapped first.
    return m_box && m_dropZone && m_dropZone->contains(m_dropZone->mapFromScene(m_position));
}

} // namespace Dravik::VelantoConnect
