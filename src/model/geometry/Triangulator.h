#pragma once

#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// Cuts a ring into triangles: three indices into `ring` for each, counter-clockwise.
///
/// The ring may run either way and may repeat points, the first one at its end too. One without area gives
/// no triangles; one that crosses itself is covered as well as it can be.
std::vector<int> Triangulate(const std::vector<Vector2>& ring);

} // namespace Dravik::VelantoConnect
