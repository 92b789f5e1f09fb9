/*
 * Lays points out as a balanced k-d tree in one flat array, where the middle of a range is that
 * range's root, so no child links are stored. The constructor fills the array and `Build` orders
 * it once. After that `Remove` changes only flags and counts, which `Search` reads to skip emptied
 * ranges.
 */
#include "model/geometry/PointTree.h"

#include <utility>

namespace Dravik::VelantoConnect {

PointTree::PointTree(std::vector<Entry> entries, std::size_t idCount)
    : m_places(idCount, -1)
{
    m_nodes.reserve(entries.size());
    for (const Entry& entry : entries)
        m_nodes.push_back({.Value = entry});
    Build(0, static_cast<int>(m_nodes.size()));
}

void PointTree::Build(int begin, int end)
{
    if (begin == end)
        return;

    Box bounds{m_nodes[begin].Value.Point, m_nodes[begin].Value.Point};
    for (int place = begin; place < end; ++place) {
        const Vector2d point = m_nodes[place].Value.Point;
        bounds.Min = {std::min(bounds.Min.x, point.x), std::min(bounds.Min.y, point.y)};
        bounds.Max = {std::max(bounds.Max.x, point.x), std::max(bounds.Max.y, point.y)};
    }

    const Vector2d size = bounds.Max - bounds.Min;
    const auto axis = size.x > size.y ? &Vector2d::x : &Vector2d::y;
    const int middle = (begin + end) / 2;
    std::nth_element(
        m_nodes.begin() + begin, m_nodes.begin() + middle, m_nodes.begin() + end,
        [axis](const Node& a, const Node& b) { return a.Value.Point.*axis < b.Value.Point.*axis; });
    m_nodes[middle].Bounds = bounds;
    m_nodes[middle].LiveCount = end - begin;
    // The recursion below reorders only the places on either side of `middle`, so this node stays
    // put and its place can be recorded now.
    m_places[m_nodes[middle].Value.Id] = middle;

    Build(begin, middle);
    Build(middle + 1, end);
}

void PointTree::Remove(int id)
{
    const int place = std::exchange(m_places[id], -1);
    if (place < 0)
        return;

    m_nodes[place].IsLive = false;
    // Retraces the halving done in `Build`, lowering the count of each ancestor and of the node
    // itself. For place 3 of 5 nodes it visits 2, 4 and 3.
    for (int begin = 0, end = static_cast<int>(m_nodes.size()), middle = -1; middle != place;) {
        middle = (begin + end) / 2;
        --m_nodes[middle].LiveCount;
        if (place < middle)
            end = middle;
        else
            begin = middle + 1;
    }
}

bool PointTree::Triangle::Touches(const Box& box) const
{
    if (box.Max.x < Bounds.Min.x || box.Min.x > Bounds.Max.x || box.Max.y < Bounds.Min.y
        || box.Min.y > Bounds.Max.y)
        return false;

    // Tests the box corner that lies furthest to the left of the edge. If even that one is on the
    // right, the edge separates box and triangle; zero counts as touching.
    const auto reachesLeftOf = [&box](Vector2d from, Vector2d to) {
        const Vector2d edge = to - from;
        const Vector2d leftmost{edge.y > 0 ? box.Min.x : box.Max.x, edge.x > 0 ? box.Max.y : box.Min.y};
        return Cross(edge, leftmost - from) >= 0;
    };
    return reachesLeftOf(A, B) && reachesLeftOf(B, C) && reachesLeftOf(C, A);
}

} // namespace Dravik::VelantoConnect
