#pragma once

#include "model/Forward.h"
#include "platform/loop/Event.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The media boxes of a scene, and which of them is current.
class MediaList
{
public:
    /// The next change of the index is a step backwards, whatever the numbers say. The viewer clears it.
    bool Back = false;

    /// With the old and the new index. An old index of -1 is reported as 0.
    Event<int, int> OnIndexChanged;
    Event<> OnInitialized;
    Event<> OnAfterDispose;

    void Initalize(std::vector<MediaBoxPtr> boxes);
    /// Empties the list.
    void Dispose();
    /// Forgets the current box without an event.
    void Reset() { m_index = -1; }

    int MediaCount() const { return static_cast<int>(m_medias.size()); }
    /// -1 while no box is current.
    int Index() const { return m_index; }
    void SetIndex(int index);
    /// Null while no box is current.
    MediaBoxPtr Current() const;

    /// False at the end, where nothing changes.
    bool MoveNext();
    bool MovePrevious();

private:
    bool Holds(int index) const { return index >= 0 && index < MediaCount(); }
    bool MoveTo(int index);

    std::vector<MediaBoxPtr> m_medias;
    int m_index = -1;
};

} // namespace Dravik::VelantoConnect
