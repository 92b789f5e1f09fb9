#include "platform/system/QmlSetup.h"

#include <QtGlobal>

namespace Dravik::VelantoConnect {

void PrepareQtQuick()
{
    // Scene-graph nodes are built straight from the UI thread's state, so rendering must happen there too.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
}

void PrepareQmlEngine(QQmlEngine& engine)
{
    engine.addImportPath("qrc:/qt/qml");
}

} // namespace Dravik::VelantoConnect
