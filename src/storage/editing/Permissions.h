#pragma once

#include "model/Forward.h"

#include <QString>

#include <vector>

/// What the signed-in user may do. A `Try` function that says no has told the user why.
namespace Dravik::VelantoConnect {

bool IsOwned(const PresentData& present);
bool IsOwned(const SceneData& scene);
/// Another user's.
bool IsForeign(const SceneData& scene);

bool TryToEdit(const PresentData& present);
/// The scene and the active presentation must both be the user's.
bool TryToEdit(const SceneData& scene);
/// Goes by the active scene.
bool TryToEdit(const MediaBoxData& box);
bool TryToDelete(const PresentData& present);
/// A presentation holds each scene of the server once.
bool TryPasteLinked(const PresentData& present, const std::vector<ScenePtr>& scenes);

/// The red toast of a refusal.
void PopRefusal(const QString& text);

} // namespace Dravik::VelantoConnect
