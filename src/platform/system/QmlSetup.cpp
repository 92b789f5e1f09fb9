#include "platform/system/QmlSetup.h"

#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Dravik::VelantoConnect {

void PrepareQtQuick()
{
    // Scene-graph nodes are built straight from the UI thread's state, so rendering must happen there too.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
#ifdef __GLIBC__
    // Every scene brings pictures, video frames and map tiles of its own, decoded anew. Buffers of that size
    // are mapped and given back as soon as they are freed. By default the allocator raises this bound as it
    // goes, and the buffers then leave holes in its heap, which only grows over a long presentation.
    constexpr int LargeBuffer = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBuffer);
#endif
}

void PrepareQmlEngine(QQmlEngine& engine)
{
    engine.addImportPath("qrc:/qt/qml");
}

} // namespace Dravik::VelantoConnect
