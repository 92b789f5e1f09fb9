#include "map/render/GroundVertices.h"

#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

struct Field
{
    int Count;
    QSGGeometry::Type Type = QSGGeometry::FloatType;
};

constexpr Field Packed{4, QSGGeometry::UnsignedByteType};

/// No field is declared to be the position. The renderer then takes the node to cover the whole window,
/// instead of working out wrong bounds and reordering the items above and below it by them.
template <typename Vertex, std::size_t Count>
const QSGGeometry::AttributeSet& Describe(const Field (&fields)[Count])
{
    static const auto attributes = [&fields] {
        std::array<QSGGeometry::Attribute, Count> list;
        for (std::size_t i = 0; i < Count; ++i)
            list[i] = QSGGeometry::Attribute::create(int(i), fields[i].Count, fields[i].Type);
        return list;
    }();
    static const QSGGeometry::AttributeSet set{int(Count), int(sizeof(Vertex)), attributes.data()};
    return set;
}

std::uint8_t ToByte(float share)
{
    return share > 0 ? static_cast<std::uint8_t>(std::lround(std::min(share, 1.0f) * 255)) : 0;
}

} // namespace

PackedColor::PackedColor(Color color)
    : Bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}
{}

const QSGGeometry::AttributeSet& TileVertex::Attributes()
{
    return Describe<TileVertex>({{2}, {2}});
}

const QSGGeometry::AttributeSet& AreaVertex::Attributes()
{
    return Describe<AreaVertex>({{2}, Packed, Packed, {4}, {2}});
}

const QSGGeometry::AttributeSet& LineVertex::Attributes()
{
    return Describe<LineVertex>({{2}, {4}, {4}, Packed, Packed});
}

const QSGGeometry::AttributeSet& SpriteVertex::Attributes()
{
    return Describe<SpriteVertex>({{2}, {4}, {2}, Packed, Packed, Packed});
}

} // namespace Dravik::VelantoConnect
