#pragma once

#include "model/Forward.h"

namespace Dravik::VelantoConnect {

/// Notes an edit; it writes no file. Does nothing for a presentation that the server does not have yet.
void Save(const PresentPtr& present, bool isChanged);
/// These mark the active presentation changed. Every edit in the editor ends in one of them.
void Save(const GroupPtr& group);
void Save(const ScenePtr& scene);

/// Takes the group, with all below it, out of its parent. Without `save` nothing happens.
void Delete(GroupPtr group, bool save);
/// Takes the scene out of its group. What a data-source scene generated stays, as ordinary scenes.
void Delete(ScenePtr scene);

} // namespace Dravik::VelantoConnect
