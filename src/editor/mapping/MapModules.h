/*
 * Builds the map's modules as members of one object, wires them together and exposes them to QML
 * as constant properties. The selection module feeds the inspector and the selection buttons, the
 * inspector feeds the pin helper, and the toolbox works through the map module and the selection
 * module. One link is an event: an element placed on the map goes to the pin helper.
 */
#pragma once

#include "editor/basemap/MapSelectionManager.h"
#include "editor/mapping/EditorHaritaModulu.h"
#include "editor/markerlist/GostergeModulu.h"
#include "editor/markerlist/MarkerListView.h"
#include "editor/selection/GostergeSecimModulu.h"
#include "editor/selection/PinCreationHelper.h"
#include "editor/selection/SelectionPropertyContainer.h"
#include "editor/selection/SelectionPropertyDrawer.h"
#include "editor/toolbox/ToolBoxBehaviour.h"

namespace Dravik::VelantoConnect {

/// Owns the modules that work on the editor's map and its markers. `MapArea`, `MarkerPanel` and
/// `SelectionPanel` show them.
class MapModules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen owns it")
    Q_PROPERTY(Dravik::VelantoConnect::EditorHaritaModulu* mapModule READ MapModule CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SceneCameraCommands* cameras READ Cameras CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ReferenceImages* references READ References CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::GostergeModulu* markerPanel READ MarkerPanel CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::MarkerListView* markerList READ MarkerList CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SelectionPropertyDrawer* inspector READ Inspector CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::Visual* selectionButtons READ SelectionButtons CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::PinCreationHelper* pinHelper READ PinHelper CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ToolBoxBehaviour* toolbox READ Toolbox CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::MapSelectionManager* baseMaps READ BaseMaps CONSTANT)

public:
    // Attached in the constructor's body because both ends must exist: `m_pinHelper` is declared,
    // and so built, after `m_mapModule`.
    MapModules() { m_mapModule.OnElementPlaced.Attach(&m_pinHelper, &PinCreationHelper::CreateHelperView); }

    EditorHaritaModulu* MapModule() { return &m_mapModule; }
    // The camera commands and the reference images belong to the map module; this object just
    // passes them on.
    SceneCameraCommands* Cameras() { return &m_mapModule.Cameras(); }
    ReferenceImages* References() { return &m_mapModule.References(); }
    GostergeModulu* MarkerPanel() { return &m_markerPanel; }
    MarkerListView* MarkerList() { return &m_markerList; }
    SelectionPropertyDrawer* Inspector() { return &m_inspector; }
    // QML gets the container's content, not the container itself.
    Visual* SelectionButtons() { return m_selectionButtons.PropertyContent(); }
    PinCreationHelper* PinHelper() { return &m_pinHelper; }
    ToolBoxBehaviour* Toolbox() { return &m_toolbox; }
    MapSelectionManager* BaseMaps() { return &m_baseMaps; }

private:
    // This is also their order within a frame: a right press closes the pin panel before a tool opens the
    // next one.
    EditorHaritaModulu m_mapModule;
    // Must stay above the inspector, the selection buttons and the toolbox, which are built from
    // it. Members are built in the order of declaration and destroyed in reverse, so it also
    // outlives them.
    GostergeSecimModulu m_selection;
    GostergeModulu m_markerPanel;
    MarkerListView m_markerList;
    SelectionPropertyDrawer m_inspector{m_selection};
    SelectionPropertyContainer m_selectionButtons{m_selection};
    // Takes the inspector, so it has to follow it.
    PinCreationHelper m_pinHelper{m_inspector};
    // The map module fills the first three places and the selection module the fourth.
    ToolBoxBehaviour m_toolbox{{m_mapModule, m_mapModule, m_mapModule, m_selection}};
    MapSelectionManager m_baseMaps;
};

} // namespace Dravik::VelantoConnect
