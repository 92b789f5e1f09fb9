#pragma once

// What the rasteriser was given to draw over some frames, for comparing the load of two programs.

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <cstdio>

namespace Dravik::VelantoConnect::Benchmark {

/// Counts, where OpenGL offers its pipeline statistics, the fragments shaded and the primitives that reach
/// the screen between `Begin` and `End`, both on the current context. Elsewhere it counts nothing.
class FrameLoad
{
public:
    void Begin()
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context || !context->hasExtension("GL_ARB_pipeline_statistics_query"))
            return;
        m_functions = context->extraFunctions();
        m_functions->glGenQueries(2, m_queries);
        m_functions->glBeginQuery(FragmentShaderInvocations, m_queries[0]);
        m_functions->glBeginQuery(ClippingOutputPrimitives, m_queries[1]);
    }

    /// Prints the counts per frame, under the name.
    void End(const char* name, int frames)
    {
        if (!m_functions)
            return;
        m_functions->glEndQuery(FragmentShaderInvocations);
        m_functions->glEndQuery(ClippingOutputPrimitives);
        GLuint fragments = 0;
        GLuint primitives = 0;
        m_functions->glGetQueryObjectuiv(m_queries[0], GL_QUERY_RESULT, &fragments);
        m_functions->glGetQueryObjectuiv(m_queries[1], GL_QUERY_RESULT, &primitives);
        m_functions->glDeleteQueries(2, m_queries);
        m_functions = nullptr;
        std::printf("load %s: %.0f fragments and %.0f primitives a frame\n", name, double(fragments) / frames,
                    double(primitives) / frames);
    }

private:
    static constexpr GLenum FragmentShaderInvocations = 0x82F4;
    static constexpr GLenum ClippingOutputPrimitives = 0x82F7;

    QOpenGLExtraFunctions* m_functions = nullptr;
    GLuint m_queries[2]{};
};

} // namespace Dravik::VelantoConnect::Benchmark
