#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// Owns the modules that work on the editor's map and its markers.
class MapModules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen owns it")
};

} // namespace Dravik::VelantoConnect
