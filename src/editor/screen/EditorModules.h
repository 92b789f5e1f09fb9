#pragma once

#include "editor/mapping/MapModules.h"

namespace Dravik::VelantoConnect {

/// Owns the modules of the editor screen for as long as it is open.
class EditorModules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::MapModules* map READ Map CONSTANT)

public:
    using QObject::QObject;

    MapModules* Map() { return &m_map; }

private:
    MapModules m_map;
};

} // namespace Dravik::VelantoConnect
