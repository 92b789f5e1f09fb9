/*
 * Keeps a scene's boxes and the current index, and tells listeners of changes through events.
 */
#include "media/viewer/MediaList.h"

namespace Dravik::VelantoConnect {

void MediaList::Initalize(std::vector<MediaBoxPtr> boxes)
{
    m_medias = std::move(boxes);
    OnInitialized.Raise();
}

void MediaList::Dispose()
{
    Reset();
    m_medias.clear();
    OnAfterDispose.Raise();
}

void MediaList::SetIndex(int index)
{
    // The index is stored before the event is raised, so a handler calling Current() already gets
    // the new box. Setting the same index raises nothing.
    if (index != m_index)
        OnIndexChanged.Raise(std::max(std::exchange(m_index, index), 0), index);
}

MediaBoxPtr MediaList::Current() const
{
    return Holds(m_index) ? m_medias[m_index] : nullptr;
}

bool MediaList::MoveNext()
{
    return MoveTo(m_index + 1);
}

bool MediaList::MovePrevious()
{
    return MoveTo(m_index - 1);
}

bool MediaList::MoveTo(int index)
{
    if (!Holds(index))
        return false;
    SetIndex(index);
    return true;
}

} // namespace Dravik::VelantoConnect
