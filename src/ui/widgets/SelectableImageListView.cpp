/*
 * Keeps the selection state of thumbnails and tells QML about it. Each thumbnail stores its new
 * state, emits `changed` and then calls its hook, so a subclass already sees the new state there.
 * The list selects by first clearing every thumbnail.
 */
#include "ui/widgets/SelectableImageListView.h"

namespace Dravik::VelantoConnect {

void ImageListView::SetImage(const Sprite& sprite)
{
    m_image = sprite;
    emit changed();
    OnImageSet();
}

void ImageListView::Select()
{
    m_selected = true;
    emit changed();
    OnSelected();
}

void ImageListView::DeSelect()
{
    m_selected = false;
    emit changed();
    OnDeselected();
}

SelectableImageListView::SelectableImageListView()
    : Visual("ThumbnailList")
{
    connect(&m_views, &ObjectListModel::countChanged, this, &Visual::changed);
}

void SelectableImageListView::Select(ImageListView* view)
{
    Select(IndexOf(view));
    emit centerRequested(IndexOf(view));
}

void SelectableImageListView::Select(int index)
{
    // Runs before the lookup, so an index out of range throws with nothing left selected.
    DeSelectAll();
    m_views.Items().at(index)->Select();
}

void SelectableImageListView::DeSelectAll()
{
    for (ImageListView* view : m_views.Items())
        view->DeSelect();
}

void SelectableImageListView::click(ImageListView* view)
{
    Guarded([&] {
        // Selecting comes first, so `OnClicked` finds the thumbnail already selected.
        Select(view);
        OnClick(view);
    });
}

} // namespace Dravik::VelantoConnect
