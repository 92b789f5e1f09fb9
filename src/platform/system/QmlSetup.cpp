#include "platform/system/QmlSetup.h"

#include <QElapsedTimer>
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
    // leave free in the heap goes back to the system between frames (`ReturnFreeMemory`).
    constexpr int LargeBuffer = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBuffer);
    // Nor is the top of the heap given back whenever a buffer there is freed.
    mallopt(M_TRIM_THRESHOLD, 4 * LargeBuffer);
#endif
}

void ReturnFreeMemory()
{
#ifdef __GLIBC__
    // Looked at once a second; memory goes back once the process has grown by this much since it last did and
    // the heap holds at least as much free. A frame's own scratch buffers, taken and given back again and
    // again, stay below it and are not faulted in anew.
    constexpr qint64 IntervalMilliseconds = 1000;
    constexpr double GrowthBytes = 32.0 * 1024 * 1024;
    static QElapsedTimer sinceLast;
    static double residentAfterLast = 0;
    if (sinceLast.isValid() && !sinceLast.hasExpired(IntervalMilliseconds))
        return;
    sinceLast.start();
    const double resident = ResidentBytes();
    if (resident - residentAfterLast < GrowthBytes || double(mallinfo2().fordblks) < GrowthBytes)
        return;
    malloc_trim(0);
    residentAfterLast = ResidentBytes();
#endif
}

void PrepareQmlEngine(QQmlEngine& engine)
{
    engine.addImportPath("qrc:/qt/qml");
}

} // namespace Dravik::VelantoConnect
