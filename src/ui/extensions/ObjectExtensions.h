#pragma once

#include "platform/math/Vector.h"

#include <QQuickItem>

#include <algorithm>
#include <vector>

namespace Dravik::VelantoConnect {

/// Moves of a position that leave its other coordinates alone.
struct TransformExtensions
{
    static constexpr void SetX(Vector3& position, float x) { position.x = x; }
    static constexpr void SetLocalY(Vector3& position, float y) { position.y = y; }
    /// Over the ground, which is the x-z plane.
    static constexpr void SetLocalPlanarPosition(Vector3& position, Vector2 planar)
    {
        position = {planar.x, position.y, planar.y};
    }
};

struct SceneObjectExtensions
{
    /// Hides the item now and deletes it once the handler that may be running in it has returned.
    static void DisableAndDestroy(QQuickItem* item)
    {
        item->setVisible(false);
        item->deleteLater();
    }
};

struct IntExtensions
{
    static void AddUnique(std::vector<int>& list, int value)
    {
        if (std::ranges::find(list, value) == list.end())
            list.push_back(value);
    }
};

} // namespace Dravik::VelantoConnect
