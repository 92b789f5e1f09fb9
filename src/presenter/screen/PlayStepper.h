#pragma once

#include "core/scenes/GroupListView.h"
#include "media/viewer/MediaManager.h"

namespace Dravik::VelantoConnect {

/// Walks the play sequence and the media boxes of each scene, one step at a time in either direction.
///
/// A step that arrives at a scene shows its map. The next one in the same direction opens its media, the
/// following ones go through them, and one more leaves the scene. A step against the direction of arrival
/// leaves at once. Where there is no scene to leave to, the steps that turn back walk the boxes again.
class PlayStepper : public QObject
{
public:
    PlayStepper(GroupListView& sequence, MediaManager& viewer);

    void Step(bool forward);

private:
    bool IsAtEnd(bool forward) const;
    void ChangeScene(bool forward);
    void OpenViewer(bool atFirstBox);
    /// Loads the boxes that walking off them has let go, and opens the viewer on them.
    void OpenAgain(bool atFirstBox);

    GroupListView& m_sequence;
    MediaManager& m_viewer;
    /// The active scene's boxes have been walked off one of their ends.
    bool m_showed = false;
    /// And it was the last end.
    bool m_showedForward = true;
    /// The direction of the last scene step. Both may hold after a step that left a scene unopened.
    bool m_goesFromRight = true;
    bool m_goesFromLeft = false;
};

} // namespace Dravik::VelantoConnect
