/*
 * Hands the map's shaders to the scene graph and fills in their uniforms for each draw. `type()`
 * tells the renderer which materials can share a shader, `createShader()` makes that shader, and
 * the shader reads the material and its frame at draw time. The material only refers to the frame,
 * which must therefore outlive it.
 */
#include "map/render/GroundMaterial.h"

#include <QSGMaterialShader>

#include <array>

namespace Dravik::VelantoConnect {

namespace {

// Indexed by `GroundShader`, so the order must match the enum's. The length also sets the number
// of material types.
constexpr std::array ShaderNames{"tile", "area", "line", "sprite", "plain-line"};

std::int64_t s_drawCount = 0;

/// The shaders' uniform block, in its std140 layout.
struct UniformBlock
{
    // The matrix takes 64 bytes, the three vectors start at 64, 72 and 80, and the four floats
    // fill 88 to 104. No padding is needed, so the struct can be copied as a whole.
    std::array<float, 16> Matrix;
    Vector2 Origin;
    Vector2 Right;
    Vector2 TexelSize;
    float MarkerScale;
    float UnitsPerPixel;
    float Seconds;
    float Opacity;
};

class GroundMaterialShader : public QSGMaterialShader
{
public:
    GroundMaterialShader(const QString& vertexName, const QString& name)
    {
        setShaderFileName(VertexStage, QString(":/map/shaders/%1.vert.qsb").arg(vertexName));
        setShaderFileName(FragmentStage, QString(":/map/shaders/%1.frag.qsb").arg(name));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        ++s_drawCount;
        const auto& material = *static_cast<GroundMaterial*>(newMaterial);
        const FrameUniforms& frame = material.Frame;
        // Without a texture, a size of 1 by 1 keeps the divisions below finite.
        const QSize textureSize = material.Texture ? material.Texture->textureSize() : QSize(1, 1);

        UniformBlock block{.Origin = frame.Origin,
                           .Right = frame.Right,
                           .TexelSize = {1.0f / textureSize.width(), 1.0f / textureSize.height()},
                           .MarkerScale = frame.MarkerScale,
                           .UnitsPerPixel = frame.UnitsPerDevicePixel,
                           .Seconds = frame.Seconds,
                           .Opacity = material.Opacity * state.opacity()};
        // The ground matrix acts first, then the scene graph's own transform and projection.
        const QMatrix4x4 matrix = state.combinedMatrix() * frame.GroundMatrix;
        std::copy_n(matrix.constData(), block.Matrix.size(), block.Matrix.begin());

        Q_ASSERT(state.uniformData()->size() >= qsizetype(sizeof block));
        std::memcpy(state.uniformData()->data(), &block, sizeof block);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial*) override
    {
        // Layers share the atlas but may differ in filtering, so it is set anew at each binding.
        const auto& material = *static_cast<GroundMaterial*>(newMaterial);
        *texture = material.Texture;
        (*texture)->setFiltering(material.Filtering);
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

} // namespace

GroundMaterial::GroundMaterial(GroundShader shader, const FrameUniforms& frame)
    : Frame(frame)
    , m_shader(shader)
{
    // The vertices are map units, so the renderer must not merge them as if they were pixels.
    setFlag(Blending | RequiresFullMatrix | NoBatching);
}

std::int64_t GroundMaterial::DrawCount()
{
    return s_drawCount;
}

QSGMaterialType* GroundMaterial::type() const
{
    // Only the addresses count: the renderer lets materials with the same type pointer share a
    // shader.
    static std::array<QSGMaterialType, ShaderNames.size()> types;
    return &types[std::size_t(m_shader)];
}

QSGMaterialShader* GroundMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    const char* name = ShaderNames[std::size_t(m_shader)];
    return new GroundMaterialShader(m_shader == GroundShader::PlainLine ? "line" : name, name);
}

} // namespace Dravik::VelantoConnect
