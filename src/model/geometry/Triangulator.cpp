#include "model/geometry/Triangulator.h"

#include "model/geometry/PointTree.h"

#include <algorithm>
#include <queue>

namespace Dravik::VelantoConnect {

namespace {

/// Twice the area of a triangle, positive when it runs counter-clockwise.
double Turn(Vector2d a, Vector2d b, Vector2d c)
{
    return Cross(b - a, c - b);
}

/// Cuts off one ear after another, smallest first. A small ear has few points near it, so testing it against
/// a spatial index is cheap, and the ring thins out evenly instead of into long fans.
class EarClipper
{
public:
    explicit EarClipper(const std::vector<Vector2>& ring)
    {
        for (int index = 0; index < std::ssize(ring); ++index) {
            if (std::isfinite(ring[index].x) && std::isfinite(ring[index].y))
                m_corners.push_back({.Point = ring[index], .Index = index});
        }
        if (IsClockwise())
            std::ranges::reverse(m_corners);

        m_remaining = static_cast<int>(m_corners.size());
        for (int corner = 0; corner < m_remaining; ++corner) {
            m_corners[corner].Previous = (corner + m_remaining - 1) % m_remaining;
            m_corners[corner].Next = (corner + 1) % m_remaining;
        }
    }

    std::vector<int> Run()
    {
        IndexBlockers();
        // A ring that crosses itself runs out of true ears. Its smallest convex corners are cut then.
        bool isStuck = false;
        while (m_remaining >= 3) {
            const int before = m_remaining;
            ClipRound(isStuck);
            if (m_remaining == before && isStuck)
                break;
            isStuck = m_remaining == before;
        }
        return std::move(m_triangles);
    }

private:
    struct Corner
    {
        Vector2d Point;
        int Index = 0;
        int Previous = 0;
        int Next = 0;
        /// Counts the changes of its neighbours, which outdate what the queue holds of it.
        int Revision = 0;
        bool IsClipped = false;
    };

    struct Candidate
    {
        double Size;
        int Corner;
        int Revision;

        bool operator<(const Candidate& other) const { return Size > other.Size; }
    };

    bool IsClockwise() const
    {
        double twiceArea = 0;
        for (std::size_t corner = 2; corner < m_corners.size(); ++corner)
            twiceArea += Turn(m_corners[0].Point, m_corners[corner - 1].Point, m_corners[corner].Point);
        return twiceArea < 0;
    }

    double TurnAt(int corner) const
    {
        const Corner& at = m_corners[corner];
        return Turn(m_corners[at.Previous].Point, at.Point, m_corners[at.Next].Point);
    }

    /// Only a corner that is not convex can be the first to reach into an ear.
    void IndexBlockers()
    {
        std::vector<PointTree::Entry> blockers;
        for (int corner = 0; corner < std::ssize(m_corners); ++corner) {
            if (TurnAt(corner) <= 0)
                blockers.push_back({m_corners[corner].Point, corner});
        }
        m_blockers = PointTree(std::move(blockers), m_corners.size());
    }

    void Offer(int corner)
    {
        Corner& at = m_corners[corner];
        const double turn = TurnAt(corner);
        ++at.Revision;
        if (turn < 0)
            return;
        const Vector2d cut = m_corners[at.Next].Point - m_corners[at.Previous].Point;
        m_queue.push({turn == 0 ? 0 : cut.LengthSquared(), corner, at.Revision});
    }

    /// Clips until no ear is left; when `isForced`, also some corners that are no ears.
    void ClipRound(bool isForced)
    {
        constexpr int forcedShare = 16;
        int forcedLeft = isForced ? m_remaining / forcedShare + 1 : 0;
        for (int corner = 0; corner < std::ssize(m_corners); ++corner) {
            if (!m_corners[corner].IsClipped)
                Offer(corner);
        }
        while (!m_queue.empty() && m_remaining >= 3) {
            const Candidate candidate = m_queue.top();
            m_queue.pop();
            if (candidate.Revision != m_corners[candidate.Corner].Revision)
                continue;
            if (TurnAt(candidate.Corner) == 0 || IsEar(candidate.Corner) || forcedLeft-- > 0)
                Clip(candidate.Corner);
        }
    }

    bool IsEar(int corner) const
    {
        const Vector2d a = m_corners[m_corners[corner].Previous].Point;
        const Vector2d b = m_corners[corner].Point;
        const Vector2d c = m_corners[m_corners[corner].Next].Point;
        return !m_blockers.AnyInTriangle(a, b, c, [&](const PointTree::Entry& blocker) {
            return blocker.Point != a && blocker.Point != b && blocker.Point != c && TurnAt(blocker.Id) <= 0;
        });
    }

    void Clip(int corner)
    {
        Corner& at = m_corners[corner];
        if (TurnAt(corner) > 0)
            m_triangles.insert(m_triangles.end(),
                               {m_corners[at.Previous].Index, at.Index, m_corners[at.Next].Index});

        m_corners[at.Previous].Next = at.Next;
        m_corners[at.Next].Previous = at.Previous;
        at.IsClipped = true;
        ++at.Revision;
        --m_remaining;
        m_blockers.Remove(corner);
        Offer(at.Previous);
        Offer(at.Next);
    }

    std::vector<Corner> m_corners;
    int m_remaining = 0;
    PointTree m_blockers;
    std::priority_queue<Candidate> m_queue;
    std::vector<int> m_triangles;
};

} // namespace

std::vector<int> Triangulate(const std::vector<Vector2>& ring)
{
    return EarClipper(ring).Run();
}

} // namespace Dravik::VelantoConnect
