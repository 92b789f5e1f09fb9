#pragma once

#include "platform/math/Vector.h"

#include <algorithm>
#include <vector>

namespace Dravik::VelantoConnect {

/// A k-d tree over fixed points that finds those inside a triangle. Points can be removed, never added.
class PointTree
{
public:
    struct Entry
    {
        Vector2d Point;
        int Id = 0;
    };

    PointTree() = default;
    /// Every id is below `idCount`.
    PointTree(std::vector<Entry> entries, std::size_t idCount);

    /// Does nothing for an id that is not in the tree.
    void Remove(int id);

    /// Whether `accepts` holds for a point in, or on the edge of, the counter-clockwise triangle.
    template <typename Predicate>
    bool AnyInTriangle(Vector2d a, Vector2d b, Vector2d c, Predicate accepts) const
    {
        const Box bounds{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                         {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
        return Search(0, static_cast<int>(m_nodes.size()), {a, b, c, bounds}, accepts);
    }

private:
    struct Box
    {
        Vector2d Min;
        Vector2d Max;
    };

    struct Triangle
    {
        Vector2d A, B, C;
        Box Bounds;

        bool Touches(const Box& box) const;
    };

    /// The node in the middle of a range of `m_nodes` is the root of that range.
    struct Node
    {
        Entry Value;
        Box Bounds;
        int LiveCount = 0;
        bool IsLive = true;
    };

    void Build(int begin, int end);

    template <typename Predicate>
    bool Search(int begin, int end, const Triangle& triangle, Predicate& accepts) const
    {
        if (begin == end)
            return false;
        const int middle = (begin + end) / 2;
        const Node& node = m_nodes[middle];
        if (node.LiveCount == 0 || !triangle.Touches(node.Bounds))
            return false;
        return (node.IsLive && triangle.Touches({node.Value.Point, node.Value.Point}) && accepts(node.Value))
               || Search(begin, middle, triangle, accepts) || Search(middle + 1, end, triangle, accepts);
    }

    std::vector<Node> m_nodes;
    /// The place in `m_nodes` of each id, or -1.
    std::vector<int> m_places;
};

} // namespace Dravik::VelantoConnect
