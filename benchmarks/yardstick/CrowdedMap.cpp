// The yardstick of the crowded map frame: the map benchmark's pins, areas and paths, of the same sizes and
// widths under the same camera, drawn straight into the scene graph in three batches, with one read of an
// atlas for each pixel of a pin. It prints the processor time of a frame of the flight without and with them.
//
// velanto-crowded-map WIDTH HEIGHT PITCH MARKER_UNIT_PER_ALTITUDE PIN_SIZE PIN_TILT

#include "CrowdedLoad.h"
#include "FrameLoad.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <set>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

constexpr int FramesPerRun = 60;
constexpr int Runs = 7;
constexpr double VerticalFieldOfViewDegrees = 60;
// As the product draws them, in marker units.
constexpr float OutlineWidth = 0.2f;
constexpr float PathWidth = 0.7f;
constexpr float ShadowWidthFactor = 1.1f;
constexpr int PinTexels = 64;
/// The texels that a pin's quad covers, reaching 3 beyond its rim of 2, as in pin.vert.
constexpr float PinQuadTexels = 54;
// 54 / 2 - 5 = 22 texels, the radius at which PinField puts the zero of its distance.
constexpr float PinRadiusTexels = PinQuadTexels / 2 - 5;

struct Settings
{
    QSize Size{1280, 720};
    double Pitch = 30;
    double MarkerUnitPerAltitude = 0.0209;
    float PinSize = 1;
    float PinTilt = 90;
};

/// What the shaders need in each frame.
struct Frame
{
    QMatrix4x4 Ground;
    // Map units in one marker unit. It grows with the altitude, which keeps markers the same size
    // at the middle of the screen.
    float MarkerUnit = 1;
    float PixelsPerUnit = 1;
    float AreaAlpha = 0.5f;
    /// The side of a pin's quad, in marker units.
    float PinSize = 1;
};

// User time of all threads of the process, without the time spent in the kernel. Only differences
// of two readings have a meaning here.
double UserMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec) * 1e3 + double(usage.ru_utime.tv_usec) / 1e3;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// ---- Ground geometry -------------------------------------------------------------------------------------

double Distance(LoadPoint point, LoadPoint a, LoadPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // A closed ring starts and ends at the same point, which gives no line to measure from. With
    // the distance to that point instead, the first split falls at the vertex farthest from the
    // start.
    if (length == 0)
        return std::hypot(point.x - a.x, point.y - a.y);
    return std::abs((point.x - a.x) * dy - (point.y - a.y) * dx) / length;
}

/// The points of the line that keep it within `tolerance` of itself.
void Simplify(const std::vector<LoadPoint>& line, std::size_t first, std::size_t last, double tolerance,
              std::vector<LoadPoint>& kept)
{
    double farthest = 0;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double distance = Distance(line[i], line[first], line[last]);
        if (distance > farthest) {
            farthest = distance;
            index = i;
        }
    }
    // The line is split at its farthest point while that lies beyond the tolerance; otherwise all
    // inner points are dropped. As the tolerance is not negative, a split needs a distance above
    // zero, so index lies strictly between the ends and the recursion comes to an end.
    if (farthest > tolerance) {
        Simplify(line, first, index, tolerance, kept);
        Simplify(line, index, last, tolerance, kept);
    } else {
        // Only the end of a stretch is added, as its start is already in the list. This keeps the
        // order and avoids doubles at the splits.
        kept.push_back(line[last]);
    }
}

std::vector<LoadPoint> Simplified(const std::vector<LoadPoint>& line, double tolerance)
{
    std::vector<LoadPoint> kept{line.front()};
    Simplify(line, 0, line.size() - 1, tolerance, kept);
    return kept;
}

// ---- Materials -------------------------------------------------------------------------------------------

enum class Kind { Area, Line, Pin };

// Ties a mesh to its shader. It refers to the map's Frame instead of copying it, so values set by
// Fly reach the shader without a new material, and the Frame must outlive its use.
class Material : public QSGMaterial
{
public:
    Material(Kind kind, const Frame& frame, QSGTexture* atlas = nullptr)
        : Shape(kind)
        , Current(frame)
        , Atlas(atlas)
    {
        // The vertices are ground coordinates and the perspective is in the uniform matrix, so the
        // renderer must not transform or merge them itself. Blending makes it keep the order of
        // the nodes.
        setFlag(Blending | RequiresFullMatrix | NoBatching);
    }

    QSGMaterialType* type() const override
    {
        // One type for each Kind: the scene graph reuses a shader among materials of the same
        // type, so a shared type could draw pins with the area shader.
        static std::array<QSGMaterialType, 3> types;
        return &types[std::size_t(Shape)];
    }

    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    int compare(const QSGMaterial* other) const override { return this == other ? 0 : this < other ? -1 : 1; }

    Kind Shape;
    const Frame& Current;
    QSGTexture* Atlas;
};

class Shader : public QSGMaterialShader
{
public:
    explicit Shader(const char* name)
    {
        setShaderFileName(VertexStage, QString(":/yardstick/shaders/%1.vert.qsb").arg(name));
        setShaderFileName(FragmentStage, QString(":/yardstick/shaders/%1.frag.qsb").arg(name));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        const auto& material = *static_cast<Material*>(newMaterial);
        const Frame& frame = material.Current;
        // Copied to the uniform buffer byte for byte, so order and sizes must match the block in
        // the shaders: 64 bytes of matrix, then four floats, 80 bytes in all.
        struct
        {
            std::array<float, 16> Matrix;
            float MarkerUnit;
            float PixelsPerUnit;
            float AreaAlpha;
            float PinSize;
        } block{};
        // Ground is applied first and gives item pixels; the scene graph's matrix then takes these
        // to clip space.
        const QMatrix4x4 matrix = state.combinedMatrix() * frame.Ground;
        std::copy_n(matrix.constData(), 16, block.Matrix.begin());
        block.MarkerUnit = frame.MarkerUnit;
        block.PixelsPerUnit = frame.PixelsPerUnit;
        block.AreaAlpha = frame.AreaAlpha;
        block.PinSize = frame.PinSize;
        std::memcpy(state.uniformData()->data(), &block, sizeof block);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial*) override
    {
        *texture = static_cast<Material*>(newMaterial)->Atlas;
        (*texture)->setFiltering(QSGTexture::Linear);
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* Material::createShader(QSGRendererInterface::RenderMode) const
{
    // Indexed by Kind, so the names must stay in the order of its enumerators.
    static constexpr std::array names{"area", "line", "pin"};
    return new Shader(names[std::size_t(Shape)]);
}

// ---- Meshes ----------------------------------------------------------------------------------------------

struct AreaVertex
{
    float X, Y;
};

struct LineVertex
{
    float X, Y;
    /// Outwards from the axis and beyond the segment's end, in marker units.
    float OutX, OutY;
    /// Along the segment beyond its ends, and across from the axis, in half widths; the half length in them.
    float Along, Across, HalfLength;
    std::array<std::uint8_t, 4> Tint;
};

struct PinVertex
{
    float X, Y;
    /// From the anchor in marker units: across, along the ground, up.
    float CornerX, CornerY, CornerZ;
    float U, V;
};

const QSGGeometry::AttributeSet& AreaAttributes()
{
    // Static because QSGGeometry keeps a reference to the set, not a copy.
    static const QSGGeometry::Attribute attributes[] = {QSGGeometry::Attribute::createWithAttributeType(
        0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute)};
    static const QSGGeometry::AttributeSet set{1, sizeof(AreaVertex), attributes};
    return set;
}

const QSGGeometry::AttributeSet& LineAttributes()
{
    // The offsets follow from the order and sizes of the entries, so these must mirror LineVertex:
    // 0, 8, 16 and 28 of its 32 bytes.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 3, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute)};
    static const QSGGeometry::AttributeSet set{4, sizeof(LineVertex), attributes};
    return set;
}

const QSGGeometry::AttributeSet& PinAttributes()
{
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 3, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute)};
    static const QSGGeometry::AttributeSet set{3, sizeof(PinVertex), attributes};
    return set;
}

// Copies the mesh, so one Level can be shown repeatedly. Vertex must be the struct that the
// attribute set describes, as raw bytes are copied. The caller owns the result until Add hands it
// to a node.
template <typename Vertex>
QSGGeometry* MakeGeometry(const QSGGeometry::AttributeSet& attributes, const std::vector<Vertex>& vertices,
                          const std::vector<quint32>& indices)
{
    // 20,000 pins can need 80,000 vertices, more than 16-bit indices can address.
    auto* geometry =
        new QSGGeometry(attributes, int(vertices.size()), int(indices.size()), QSGGeometry::UnsignedIntType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::memcpy(geometry->vertexData(), vertices.data(), vertices.size() * sizeof(Vertex));
    std::memcpy(geometry->indexData(), indices.data(), indices.size() * sizeof(quint32));
    return geometry;
}

// Expects corners 0 and 1 in one row, 2 and 3 in the next. With first = 4 the triangles are 4, 5,
// 6 and 6, 5, 7.
void AddQuadIndices(std::vector<quint32>& indices, quint32 first)
{
    for (const quint32 corner : {0, 1, 2, 2, 1, 3})
        indices.push_back(first + corner);
}

/// Each segment as one quad reaching half a width beyond its ends, whose fragments round them.
void AddLine(const std::vector<LoadPoint>& line, float width, std::array<std::uint8_t, 4> tint,
             std::vector<LineVertex>& vertices, std::vector<quint32>& indices)
{
    const float half = width / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const LoadPoint a = line[i - 1];
        const LoadPoint b = line[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A segment without length has no direction, and dividing by it would put NaN into the
        // vertices.
        if (length == 0)
            continue;
        const LoadPoint along{(b.x - a.x) / length, (b.y - a.y) / length};
        const LoadPoint across{-along.y, along.x};
        const float halfLength = length / 2;
        const auto first = quint32(vertices.size());
        for (const float end : {-1.0f, 1.0f}) {
            const LoadPoint at = end < 0 ? a : b;
            for (const float side : {-1.0f, 1.0f}) {
                // Stays apart from the position because it is in marker units, whose size in map
                // units changes with the altitude. One mesh can then serve all altitudes of a
                // level.
                const LoadPoint out = across * (side * half) + along * (end * half);
                // Measured in half widths from the segment's middle; the marker unit scales both alike.
                vertices.push_back({at.x, at.y, out.x, out.y, end, side, halfLength / half, tint});
            }
        }
        AddQuadIndices(indices, first);
    }
}

/// A pin's head over its tip, as a distance field: red finely within 2 texels, green coarsely within 16.
QImage PinField()
{
    QImage image(PinTexels, PinTexels, QImage::Format_RGBA8888);
    const double radius = PinRadiusTexels;
    for (int y = 0; y < PinTexels; ++y) {
        for (int x = 0; x < PinTexels; ++x) {
            const double depth = radius - std::hypot(x + 0.5 - PinTexels / 2.0, y + 0.5 - PinTexels / 2.0);
            const auto channel = [depth](double reach) {
                // Maps -reach to 0 and +reach to 255, with the rim near 127. A depth of 1 texel
                // gives (1 / 4 + 0.5) * 255 = 191 in red but 135 in green. The clamp comes first
                // because casting a value out of range is undefined.
                return std::uint8_t(std::clamp((depth / (2 * reach) + 0.5) * 255, 0.0, 255.0));
            };
            image.setPixel(x, y, qRgba(channel(2), channel(16), 0, 255));
        }
    }
    return image;
}

/// The meshes for one level of detail: details under 2^level map units are left out, and of pins that
/// would cover one another one is drawn.
struct Level
{
    std::vector<AreaVertex> Fills;
    std::vector<quint32> FillIndices;
    std::vector<LineVertex> Lines;
    std::vector<quint32> LineIndices;
    std::vector<PinVertex> Pins;
    std::vector<quint32> PinIndices;
};

Level MakeLevel(const CrowdedLoad& load, int level, const Settings& settings, double focalLength)
{
    Level made;
    const double detail = std::ldexp(1.0, level);
    const std::array<std::uint8_t, 4> outline{0, 0, 255, 255};
    const std::array<std::uint8_t, 4> path{0, 255, 0, 255};
    const std::array<std::uint8_t, 4> shadow{0, 0, 0, 96};

    std::vector<std::vector<LoadPoint>> rings;
    for (const auto& area : load.Areas) {
        std::vector<LoadPoint> closed = area;
        closed.push_back(area.front());
        rings.push_back(Simplified(closed, detail));
    }
    std::vector<std::vector<LoadPoint>> paths;
    for (const auto& line : load.Paths)
        paths.push_back(Simplified(line, detail));

    // A fan from the middle of each ring, which is star-shaped around it.
    for (const auto& ring : rings) {
        // Mean of the ring's points. The loop starts at 1 because point 0 comes again at the end
        // and would count twice.
        LoadPoint middle;
        for (std::size_t i = 1; i < ring.size(); ++i)
            middle = middle + ring[i] * (1.0f / float(ring.size() - 1));
        const auto first = quint32(made.Fills.size());
        made.Fills.push_back({middle.x, middle.y});
        for (std::size_t i = 1; i < ring.size(); ++i)
            made.Fills.push_back({ring[i].x, ring[i].y});
        const auto count = quint32(ring.size() - 1);
        // The remainder closes the fan: with four points, i = 3 gives first, first + 4 and first +
        // 1.
        for (quint32 i = 0; i < count; ++i)
            made.FillIndices.insert(made.FillIndices.end(),
                                    {first, first + 1 + i, first + 1 + (i + 1) % count});
    }

    // All shadows lie under all lines.
    for (const auto& ring : rings)
        AddLine(ring, OutlineWidth * ShadowWidthFactor, shadow, made.Lines, made.LineIndices);
    for (const auto& line : paths)
        AddLine(line, PathWidth * ShadowWidthFactor, shadow, made.Lines, made.LineIndices);
    // A mesh is blended in the order of its indices, so outlines cover shadows, and the paths
    // added after them cover both.
    for (const auto& ring : rings)
        AddLine(ring, OutlineWidth, outline, made.Lines, made.LineIndices);
    for (const auto& line : paths)
        AddLine(line, PathWidth, path, made.Lines, made.LineIndices);

    // The smallest marker unit that this level serves.
    const double leastUnit = detail * focalLength * settings.MarkerUnitPerAltitude;
    // A third of the pin's smallest size on the ground, but not less than the detail. With the
    // default settings, level -4 gives 0.0625 * 623.5 * 0.0209 / 3, about 0.27 map units.
    const double cellSize = std::max(settings.PinSize * leastUnit / 3, detail);
    std::set<std::pair<int, int>> taken;
    const float tilt = float(settings.PinTilt * std::numbers::pi / 180);
    const float half = settings.PinSize / 2;
    for (const LoadPoint pin : load.Pins) {
        // The first pin in a cell wins and later ones are skipped. Rounding goes down because
        // rounding towards zero would join the cells on both sides of an axis: -0.5 and 0.5 would
        // both become 0.
        if (!taken.emplace(int(std::floor(pin.x / cellSize)), int(std::floor(pin.y / cellSize))).second)
            continue;
        const auto first = quint32(made.Pins.size());
        for (const float v : {1.0f, 0.0f}) {
            for (const float u : {0.0f, 1.0f}) {
                const float up = v * 2 * half;
                // Cuts the texture to the texels in use: (1 - 54 / 64) / 2 = 0.078, or 5 texels at
                // each side.
                const float margin = (1 - PinQuadTexels / PinTexels) / 2;
                // The tilt splits the height between ground and vertical: at 90 degrees the pin
                // lies flat, at 0 it stands upright. Texture rows count downwards, hence 1 - v.
                made.Pins.push_back({pin.x, pin.y, (u * 2 - 1) * half, up * std::sin(tilt),
                                     up * std::cos(tilt), margin + u * (1 - 2 * margin),
                                     margin + (1 - v) * (1 - 2 * margin)});
            }
        }
        AddQuadIndices(made.PinIndices, first);
    }
    return made;
}

// ---- The map ---------------------------------------------------------------------------------------------

class CrowdedMap : public QQuickItem
{
public:
    CrowdedMap(const Settings& settings, QQuickItem* parent)
        : QQuickItem(parent)
        , m_settings(settings)
    {
        setFlag(ItemHasContents);
        const CrowdedLoad load;
        // All levels that the flight passes are built now, so that no measured frame spends time
        // on simplifying. For a view 720 pixels high they are -4 to -2.
        for (const double altitude : {60.0, 200.0}) {
            for (int level = LevelAt(altitude); level <= LevelAt(200); ++level) {
                if (!m_levels.contains(level))
                    m_levels.emplace(level, MakeLevel(load, level, settings, FocalLength()));
            }
        }
    }

    bool ShowsMarkers = false;

    /// The flight of the map benchmark: across 120 map units, rising from 60 to 200 and back.
    void Fly(double share)
    {
        // Share 0 is x = -60 at altitude 60, share 0.5 is x = 0 at altitude 200. Shares from 0 to
        // 1 keep the altitude within this range, for which m_levels has meshes.
        const double x = std::lerp(-60.0, 60.0, share);
        m_altitude = 60 + 140 * std::sin(share * std::numbers::pi);
        const double pitch = m_settings.Pitch * std::numbers::pi / 180;
        const double sine = std::sin(pitch);
        const double cosine = std::cos(pitch);
        const double focal = FocalLength();
        const double w = m_settings.Size.width() / 2.0;
        const double h = m_settings.Size.height() / 2.0;
        // Gives homogeneous pixel coordinates: after the division by the fourth part, a point lies
        // focal * groundX / depth beside the middle column. Dividing all parts by the altitude
        // leaves that unchanged and makes the fourth part 1 at the middle of the view.
        const auto column = [&](double groundX, double groundY, double height, double eye) {
            const double depth = eye + groundY * sine - height * cosine;
            return QVector4D(float((w * depth + focal * groundX) / m_altitude),
                             float((h * depth - focal * (groundY * cosine + height * sine)) / m_altitude), 0,
                             float(depth / m_altitude));
        };
        // The projection is linear, so its values for the unit vectors are the matrix columns. The
        // camera's x and distance are constants and enter through the last one.
        m_frame.Ground.setColumn(0, column(1, 0, 0, 0));
        m_frame.Ground.setColumn(1, column(0, 1, 0, 0));
        m_frame.Ground.setColumn(2, column(0, 0, 1, 0));
        m_frame.Ground.setColumn(3, column(-x, 0, 0, m_altitude));
        // Times PixelsPerUnit this is focal * MarkerUnitPerAltitude, about 13 pixels with the
        // defaults, whatever the altitude.
        m_frame.MarkerUnit = float(m_altitude * m_settings.MarkerUnitPerAltitude);
        m_frame.PixelsPerUnit = float(focal / m_altitude);
        m_frame.AreaAlpha = float(0.35 + 0.15 * std::sin(share * 2 * std::numbers::pi));
        m_frame.PinSize = m_settings.PinSize;
        update();
    }

protected:
    // Keeps one plain root node and replaces its children only when the level or the visibility
    // changes; in other frames only the uniforms are new.
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        // Null at the first call. The texture waits until here because it needs the window's
        // running scene graph.
        if (!node) {
            node = new QSGNode;
            m_atlas.reset(window()->createTextureFromImage(PinField()));
        }
        // The smallest int stands for hidden markers. No level takes this value, so switching them
        // on or off also counts as a change.
        const int level = ShowsMarkers ? LevelAt(m_altitude) : std::numeric_limits<int>::min();
        if (level != m_shownLevel) {
            m_shownLevel = level;
            // Deleting a node frees its geometry and material too, as Add made it their owner. The
            // list must be cleared afterwards, or the loop below would touch deleted nodes.
            for (QSGGeometryNode* shown : m_nodes) {
                node->removeChildNode(shown);
                delete shown;
            }
            m_nodes.clear();
            if (ShowsMarkers) {
                const Level& meshes = m_levels.at(level);
                // Child order is painting order: areas, then lines, then pins on top.
                Add(node, MakeGeometry(AreaAttributes(), meshes.Fills, meshes.FillIndices), Kind::Area);
                Add(node, MakeGeometry(LineAttributes(), meshes.Lines, meshes.LineIndices), Kind::Line);
                Add(node, MakeGeometry(PinAttributes(), meshes.Pins, meshes.PinIndices), Kind::Pin);
            }
        }
        // Fly changes m_frame without the scene graph's knowledge; the mark makes it take up the
        // new uniforms.
        for (QSGGeometryNode* geometryNode : m_nodes)
            geometryNode->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

private:
    double FocalLength() const
    {
        // In pixels: 360 / tan 30° = 623.5 for a height of 720.
        return m_settings.Size.height() / 2.0
               / std::tan(VerticalFieldOfViewDegrees / 2 * std::numbers::pi / 180);
    }

    // The base-2 logarithm of the map units per pixel, rounded down. At a height of 720, altitude
    // 60 gives 0.096 and level -4, whose detail of 0.0625 is finer than a pixel; altitude 200
    // gives 0.32 and level -2.
    int LevelAt(double altitude) const { return std::ilogb(altitude / FocalLength()); }

    void Add(QSGNode* parent, QSGGeometry* geometry, Kind kind)
    {
        auto* geometryNode = new QSGGeometryNode;
        geometryNode->setGeometry(geometry);
        geometryNode->setFlag(QSGNode::OwnsGeometry);
        geometryNode->setMaterial(new Material(kind, m_frame, m_atlas.get()));
        geometryNode->setFlag(QSGNode::OwnsMaterial);
        parent->appendChildNode(geometryNode);
        m_nodes.push_back(geometryNode);
    }

    Settings m_settings;
    Frame m_frame;
    double m_altitude = 60;
    std::map<int, Level> m_levels;
    std::unique_ptr<QSGTexture> m_atlas;
    // Differs from the real levels and from the mark for hidden markers, so the first
    // updatePaintNode takes its change branch.
    int m_shownLevel = std::numeric_limits<int>::max();
    /// Owned by the node that holds them.
    std::vector<QSGGeometryNode*> m_nodes;
};

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark

int main(int argc, char** argv)
{
    using namespace Dravik::VelantoConnect::Benchmark;
    // The product's render loop, which draws each frame on this thread when asked.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    Settings settings;
    // Settings are read only when all six arguments are there; otherwise all defaults hold.
    if (arguments.size() == 7) {
        settings.Size = {arguments[1].toInt(), arguments[2].toInt()};
        settings.Pitch = arguments[3].toDouble();
        settings.MarkerUnitPerAltitude = arguments[4].toDouble();
        settings.PinSize = arguments[5].toFloat();
        settings.PinTilt = arguments[6].toFloat();
    }

    QQuickWindow window;
    window.setColor(QColor(18, 23, 28));
    window.resize(settings.Size);
    CrowdedMap map(settings, window.contentItem());
    map.setSize(settings.Size);
    window.show();

    const auto drawFrame = [&window] {
        // Sent, not posted: with the basic render loop the frame is drawn before sendEvent
        // returns.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
        // Waits for the GL commands to finish, so that their cost does not slip into a later
        // frame. Without a current OpenGL context the wait is left out.
        if (QOpenGLContext* context = QOpenGLContext::currentContext())
            context->functions()->glFinish();
    };
    const auto fly = [&](const char* name) {
        FrameLoad load;
        for (int frame = 0; frame < FramesPerRun; ++frame) {
            // The first frame may have to replace nodes, so the load begins with the second and
            // End is told 59 frames.
            if (frame == 1)
                load.Begin();
            map.Fly(double(frame) / FramesPerRun);
            drawFrame();
        }
        load.End(name, FramesPerRun - 1);
    };
    // Mean user time of a frame over one flight, then the median of seven flights, so that a
    // single disturbed run carries no weight.
    const auto frameMilliseconds = [&] {
        std::vector<double> runs;
        for (int run = 0; run < Runs; ++run) {
            const double start = UserMilliseconds();
            for (int frame = 0; frame < FramesPerRun; ++frame) {
                map.Fly(double(frame) / FramesPerRun);
                drawFrame();
            }
            runs.push_back((UserMilliseconds() - start) / FramesPerRun);
        }
        return Median(runs);
    };

    // A window that is not exposed draws nothing, and its frames would seem to cost nothing.
    while (!window.isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One frame outside the measurement pays for setting up the scene graph and the atlas.
    map.Fly(0);
    drawFrame();
    const double bare = frameMilliseconds();
    fly("minimal bare");
    // Takes effect with the next Fly. The first crowded run then also pays for creating the nodes,
    // which the median keeps from weighing.
    map.ShowsMarkers = true;
    const double crowded = frameMilliseconds();
    fly("minimal crowded");
    std::printf("bare %.3f crowded %.3f\n", bare, crowded);
    return 0;
}
