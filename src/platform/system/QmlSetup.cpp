#include "platform/system/QmlSetup.h"

#include "platform/loop/FrameLoop.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSet>
#include <QtGlobal>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace Dravik::VelantoConnect {

#ifdef __GLIBC__
namespace {

double ResidentBytes()
{
    long totalPages = 0;
    long residentPages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &totalPages, &residentPages) != 2)
            residentPages = 0;
        std::fclose(statm);
    }
    return double(residentPages) * double(sysconf(_SC_PAGESIZE));
}

/// The windows whose next frame shows only ambient motion.
QSet<const QObject*> s_ambientWindows;

/// Notes when a window last drew a frame in motion, and once none has for a moment, gives what the heap
/// holds free back to the system, once for each such rest. A trim of a large heap takes milliseconds, which
/// would show in a flight or a drag, but not on a still screen or between the frames of a slow pulse.
class RestWatch : public QObject
{
public:
    void Look()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window))
                connect(quick, &QQuickWindow::afterRendering, this, &RestWatch::NoteDrawn,
                        Qt::UniqueConnection);
        if (m_hasRested || FrameLoop::Time() - m_lastMotion < RestSeconds)
            return;
        m_hasRested = true;
        // Not for what a rest after a small change leaves free: that is taken again by the next frames.
        if (ResidentBytes() - m_residentAfterTrim < GrowthBytes)
            return;
        malloc_trim(0);
        m_residentAfterTrim = ResidentBytes();
    }

private:
    void NoteDrawn()
    {
        // Only the one frame that was asked for, whenever the window draws it: also after the frame loop's
        // next frame began. Another frame, drawn for a video's next picture, is motion, also within the same
        // frame of the loop.
        if (s_ambientWindows.remove(sender()))
            return;
        m_lastMotion = FrameLoop::Time();
        m_hasRested = false;
    }

    static constexpr double RestSeconds = 0.1;
    static constexpr double GrowthBytes = 4.0 * 1024 * 1024;
    double m_lastMotion = 0;
    double m_residentAfterTrim = 0;
    bool m_hasRested = false;
};

} // namespace
#endif

void PrepareQtQuick()
{
    // Scene-graph nodes are built straight from the UI thread's state, so rendering must happen there too.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
#ifdef __GLIBC__
    // A frame of the software rasteriser takes scratch buffers of up to a few megabytes and frees them
    // again; mapped each on its own, they would be faulted in and unmapped in every frame. They come from
    // the heap instead, and only larger buffers are mapped and given back as soon as they are freed. A fixed
    // bound also keeps the allocator from raising it as it goes. What pictures, video frames and tiles
    // leave free in the heap goes back to the system at rest (`ReturnFreeMemory`).
    constexpr int LargeBuffer = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBuffer);
    // Nor is the top of the heap given back whenever a buffer there is freed.
    mallopt(M_TRIM_THRESHOLD, 4 * LargeBuffer);
#endif
}

void ReturnFreeMemory()
{
#ifdef __GLIBC__
    static RestWatch watch;
    watch.Look();
#endif
}

void NoteAmbientFrame(const QQuickWindow* window)
{
#ifdef __GLIBC__
    if (window)
        s_ambientWindows.insert(window);
#else
    Q_UNUSED(window);
#endif
}

void PrepareQmlEngine(QQmlEngine& engine)
{
    engine.addImportPath("qrc:/qt/qml");
}

} // namespace Dravik::VelantoConnect
