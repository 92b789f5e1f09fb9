#pragma once

#include "platform/math/Vector.h"

#include <QMatrix4x4>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Dravik::VelantoConnect {

/// What every shader of the map knows about the frame. The camera lives here, not in the vertices, so a
/// moving camera uploads no geometry.
struct FrameUniforms
{
    /// The floating origin: the camera's ground position, rounded to what a float can hold.
    Vector2 Origin;
    /// See `MapCamera::GroundMatrix`.
    QMatrix4x4 GroundMatrix;
    Vector2 Right;
    float MarkerScale = 1;
    float UnitsPerDevicePixel = 1;
    /// See `MapDrawing::Clock`.
    float Seconds = 0;
};

/// Each is a pair of files in shaders/, but for `PlainLine`: lines without arrows, which line.vert draws
/// with a fragment shader of its own.
enum class GroundShader { Tile, Area, Line, Sprite, PlainLine };

class GroundMaterial : public QSGMaterial
{
public:
    GroundMaterial(GroundShader shader, const FrameUniforms& frame);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    const FrameUniforms& Frame;
    /// Not owned. The tile and sprite shaders need one.
    QSGTexture* Texture = nullptr;
    QSGTexture::Filtering Filtering = QSGTexture::Linear;
    float Opacity = 1;

    /// For a node whose geometry is drawn as well by another shader of the same vertices.
    void SetShader(GroundShader shader) { m_shader = shader; }

    /// How many meshes of the map the scene graph has drawn so far, in any window.
    static std::int64_t DrawCount();

private:
    GroundShader m_shader;
};

/// Triangles on the ground. `Vertex` names its `Shader` and its `Attributes()`.
template <typename Vertex>
struct Mesh
{
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Keeps the memory for the next filling.
    void Clear()
    {
        Vertices.clear();
        Indices.clear();
    }

    /// Joins the four vertices added last, which were given row by row.
    void CloseQuad()
    {
        const auto first = static_cast<std::uint32_t>(Vertices.size() - 4);
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
};

/// Draws one mesh with one call.
template <typename Vertex>
class MeshNode : public QSGGeometryNode
{
public:
    explicit MeshNode(const FrameUniforms& frame)
        : Material(Vertex::Shader, frame)
        , m_geometry(Vertex::Attributes(), 0, 0, QSGGeometry::UnsignedIntType)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        setMaterial(&Material);
    }

    void SetMesh(const Mesh<Vertex>& mesh)
    {
        if (mesh.Indices.empty() && m_geometry.indexCount() == 0)
            return;
        m_geometry.allocate(mesh.Indices.empty() ? 0 : int(mesh.Vertices.size()), int(mesh.Indices.size()));
        if (!mesh.Indices.empty()) {
            std::ranges::copy(mesh.Vertices, static_cast<Vertex*>(m_geometry.vertexData()));
            std::ranges::copy(mesh.Indices, m_geometry.indexDataAsUInt());
        }
        markDirty(DirtyGeometry);
    }

    GroundMaterial Material;

private:
    QSGGeometry m_geometry;
};

} // namespace Dravik::VelantoConnect
