/*
 * Keeps one layer's drawings as meshes in the scene graph, and has them painted again only when
 * something they depend on has changed. On a repaint the drawings fill `m_painter`, whose meshes
 * are then copied into the child nodes. Pictures and the sprites' filtering depend on the camera,
 * so they are worked out in every update.
 */
#include "map/render/DrawingLayerNode.h"

namespace Dravik::VelantoConnect {

namespace {

/// Blending texels as small as this changes no edge visibly, and costs a software rasteriser dearly.
constexpr float FineTexelPixels = 0.25f;

} // namespace

DrawingLayerNode::DrawingLayerNode(MapLayer layer, const FrameUniforms& frame)
    : m_layer(layer)
    , m_frame(frame)
    , m_areas(new MeshNode<AreaVertex>(frame))
    , m_lines(new MeshNode<LineVertex>(frame))
    , m_sprites(new MeshNode<SpriteVertex>(frame))
{
    // Siblings are painted in this order, so lines cover areas and sprites cover both. Pictures go
    // in before `m_areas`, below all three.
    appendChildNode(m_areas);
    appendChildNode(m_lines);
    appendChildNode(m_sprites);
}

void DrawingLayerNode::Update(const DrawnRegion& region, bool regionChanged, QQuickWindow& window)
{
    if (regionChanged || m_painter.IsShortLived || m_revision != MapDrawing::Revision(m_layer)) {
        // Read before drawing, so that a drawing that invalidates its layer meanwhile has it
        // painted again in the next update.
        m_revision = MapDrawing::Revision(m_layer);
        m_painter.Begin(region);
        MapDrawing::DrawLayer(m_layer, m_painter);

        SetPictures(m_painter.Pictures, window);
        m_areas->SetMesh(m_painter.Areas);
        m_lines->SetMesh(m_painter.Lines);
        // Most meshes hold no line with arrows, and then nothing needs to work them out for every pixel.
        m_lines->Material.SetShader(m_painter.LinesHaveArrows ? GroundShader::Line : GroundShader::PlainLine);
        m_lines->markDirty(QSGNode::DirtyMaterial);
        m_sprites->SetMesh(m_painter.Sprites);
    }

    // In device pixels: a texel of 0.02 at a marker scale of 50 is 1 map unit, which at 2 units
    // per pixel makes 0.5, so texels are blended.
    const float texelPixels = m_painter.LargestTexel * m_frame.MarkerScale / m_frame.UnitsPerDevicePixel;
    m_sprites->Material.Filtering = texelPixels > FineTexelPixels ? QSGTexture::Linear : QSGTexture::Nearest;

    for (const PictureQuad& quad : m_pictures)
        PlacePicture(quad);
}

void DrawingLayerNode::SetPictures(const std::vector<GroundPicture>& pictures, QQuickWindow& window)
{
    // Surplus quads go away here, and a destroyed node takes itself out of the tree.
    m_pictures.resize(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        PictureQuad& quad = m_pictures[i];
        if (!quad.Node) {
            quad.Node = std::make_unique<MeshNode<TileVertex>>(m_frame);
            insertChildNodeBefore(quad.Node.get(), m_areas);
        }
        if (quad.Picture.Image.cacheKey() != pictures[i].Image.cacheKey()) {
            quad.Texture.reset(window.createTextureFromImage(pictures[i].Image));
            quad.Texture->setMipmapFiltering(QSGTexture::Linear);
        }
        quad.Picture = pictures[i];
        quad.Node->Material.Texture = quad.Texture.get();
        quad.Node->Material.Opacity = quad.Picture.Opacity;
    }
}

void DrawingLayerNode::PlacePicture(const PictureQuad& quad) const
{
    const GroundPicture& picture = quad.Picture;
    Mesh<TileVertex> mesh;
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        // Texture rows run downwards, so y = 0 takes the side that `HalfHeight` points to.
        const Vector2d ground =
            picture.Center + picture.HalfWidth * (2 * corner.x - 1) + picture.HalfHeight * (1 - 2 * corner.y);
        // Subtracted as doubles, since rounding the corner to a float first would lose the small
        // difference.
        mesh.Vertices.push_back({Vector2(ground - Vector2d(m_frame.Origin)), corner});
    }
    mesh.CloseQuad();
    quad.Node->SetMesh(mesh);
}

} // namespace Dravik::VelantoConnect
