#pragma once

#include <QImage>

namespace Dravik::VelantoConnect {

/// How deep each texel lies inside a shape, from which a shader draws a clean edge at any size.
struct DistanceField
{
    /// The mask has this many pixels for each texel, along each side.
    static constexpr int Oversampling = 3;
    /// The depths that the green and the red channel span on either side of the edge. sprite.frag and
    /// sprite.vert know these too.
    static constexpr int ReachTexels = 16;
    static constexpr int FineReachTexels = 2;

    /// The field of the mask's opaque part, with a border of `ReachTexels` around it.
    static QImage Of(const QImage& mask);
};

} // namespace Dravik::VelantoConnect
