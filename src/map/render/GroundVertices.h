#pragma once

#include "map/render/GroundMaterial.h"
#include "platform/math/Color.h"

#include <array>

namespace Dravik::VelantoConnect {

/// Four values from 0 to 1 in a byte each, usually a colour that is not premultiplied.
struct PackedColor
{
    PackedColor(Color color = Color::Clear());

    std::array<std::uint8_t, 4> Bytes;
};

struct TileVertex
{
    static constexpr GroundShader Shader = GroundShader::Tile;
    static const QSGGeometry::AttributeSet& Attributes();

    /// Measured from the frame's origin: the corners of fine tiles lie between floats.
    Vector2 Offset;
    Vector2 TextureCoordinate;
};

struct AreaVertex
{
    static constexpr GroundShader Shader = GroundShader::Area;
    static const QSGGeometry::AttributeSet& Attributes();

    Vector2 Position;
    PackedColor From;
    PackedColor To;
    float FadeStart;
    float PulseStart;
    float BeginAlpha;
    float EndAlpha;
    /// In pixels: how far the outer rim of a soft edge, which is clear, lies from `Position`. Else zero.
    Vector2 Outward{};
};

/// A corner of the quad around one segment, out of which the shader cuts a bar with round ends.
struct LineVertex
{
    static constexpr GroundShader Shader = GroundShader::Line;
    static const QSGGeometry::AttributeSet& Attributes();

    Vector2 Position;
    Vector2 Direction;
    float Length;
    /// The length of the line before this segment.
    float Travelled;
    /// x: -1 at the start and 1 at the end; y: -1 on the right and 1 on the left.
    Vector2 Corner;
    float Width;
    float Drop;
    PackedColor Tint;
    PackedColor ArrowTint;
};

struct SpriteVertex
{
    static constexpr GroundShader Shader = GroundShader::Sprite;
    static const QSGGeometry::AttributeSet& Attributes();

    Vector2 Anchor;
    /// East, north and up from the anchor, in the sprite's unit.
    Vector3 Offset;
    float UnitsPerTexel;
    Vector2 Texel;
    PackedColor Tint;
    PackedColor RimTint;
    /// r: the unit is the marker scale; g: turns with the camera; b: rim width; a: edge softness.
    PackedColor Manner;
};

} // namespace Dravik::VelantoConnect
