/*
 * Holds every module of the editor screen as a direct member and hands the visible ones to QML as
 * constant properties. The modules come and go with this object, in an order set by their
 * declarations, and some are built on references to earlier ones. Edits only mark the rows of the
 * group and scene columns as outdated; LateUpdate then refreshes both columns together.
 */
#pragma once

#include "editor/columns/SearchController.h"
#include "editor/gallery/EditorGaleriModulu.h"
#include "editor/groups/EditorGroupListView.h"
#include "editor/header/EditorBaslikModulu.h"
#include "editor/header/FileToolbar.h"
#include "editor/header/OrtaBaslikModulu.h"
#include "editor/mapping/MapModules.h"
#include "editor/properties/SceneDetailModules.h"
#include "editor/properties/ScenePropertyDrawer.h"
#include "editor/saving/SavePresentationButton.h"
#include "editor/saving/SaveToServerButton.h"
#include "editor/scenes/EditorSceneListView.h"
#include "geodata/import/MapDataDragHandler.h"
#include "geodata/wfs/EditorWFSController.h"

namespace Dravik::VelantoConnect {

/// Owns the modules of the editor screen for as long as it is open.
class EditorModules : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::MapModules* map READ Map CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::FileToolbar* toolbar READ Toolbar CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SavePresentationButton* saveButton READ SaveButton CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SaveToServerButton* serverButton READ ServerButton CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::OrtaBaslikModulu* breadcrumb READ Breadcrumb CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::EditorGroupListView* groups READ Groups CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::EditorSceneListView* scenes READ Scenes CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SearchController* search READ Search CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::EditorGaleriModulu* gallery READ Gallery CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::Visual* sceneProperties READ SceneProperties CONSTANT)
    Q_PROPERTY(QList<QObject*> sceneDetails READ SceneDetails CONSTANT)

public:
    explicit EditorModules(QObject* parent = nullptr);

    // These accessors return addresses of members, which stay the same for the object's whole
    // life; that is why the properties can be CONSTANT and need no change signal.
    MapModules* Map() { return &m_map; }
    FileToolbar* Toolbar() { return &m_toolbar; }
    SavePresentationButton* SaveButton() { return &m_saveButton; }
    SaveToServerButton* ServerButton() { return &m_serverButton; }
    OrtaBaslikModulu* Breadcrumb() { return &m_breadcrumb; }
    EditorGroupListView* Groups() { return &m_groups; }
    EditorSceneListView* Scenes() { return &m_scenes; }
    SearchController* Search() { return &m_search; }
    EditorGaleriModulu* Gallery() { return &m_gallery; }
    Visual* SceneProperties() { return m_properties.Container(); }
    QList<QObject*> SceneDetails() { return {&m_sceneName, &m_sceneDescription, &m_sceneNotes}; }

private:
    void Start() override;
    // Clears the mark before it refreshes, so an edit made during the refresh is picked up by the
    // next pass.
    void LateUpdate() override;

    // Set by each request to save, however many come between two passes of LateUpdate.
    bool m_areRowsOutdated = false;

    // First, so that no other module sees the scene that was open on the previous screen.
    EditorBaslikModulu m_header;
    MapModules m_map;
    FileToolbar m_toolbar;
    // Both buttons take a reference to the toolbar, so it must stay declared above them: members
    // are built from top to bottom and destroyed in reverse.
    SavePresentationButton m_saveButton{m_toolbar};
    SaveToServerButton m_serverButton{m_toolbar};
    OrtaBaslikModulu m_breadcrumb;
    EditorGroupListView m_groups;
    EditorSceneListView m_scenes;
    // Refers to both columns and therefore has to come after them.
    SearchController m_search{m_groups, m_scenes};
    ScenePropertyDrawer m_properties;
    SceneNameModule m_sceneName;
    SceneDescriptionModule m_sceneDescription;
    SceneNotesModule m_sceneNotes;
    EditorGaleriModulu m_gallery;
    // This and the next member have no property; they are kept here just to live as long as the
    // screen.
    EditorWFSController m_wfs;
    MapDataDragHandler m_droppedGeodata;
};

} // namespace Dravik::VelantoConnect
