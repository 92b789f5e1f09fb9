/*
 * Switches the application between its screens and keeps the state that has to change with them:
 * the active presentation, the editor flag and the open groups. Each load function settles that
 * state first and asks ScreenManager for the screen last, because the switch itself happens later
 * and the new screen starts from what was left here. Developer rights are kept in the preferences,
 * and the enum-name tables of STR are filled from here in the current language.
 */
#include "core/state/Static.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/PreferenceKeys.h"
#include "core/text/STR.h"
#include "model/tree/PresentData.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/ScreenManager.h"

#include <QFileInfo>

namespace Dravik::VelantoConnect {

namespace {

void LoadBehindWaitScreen(const QString& text, const QString& screen)
{
    // The action holds its own copy of the screen name, because the wait screen may run it after
    // this function has returned.
    const Action load = [screen] { ScreenManager::Load(screen); };
    if (Static::ShowWaitScreen)
        Static::ShowWaitScreen(text, load);
    else
        load();
}

void ClosePresent()
{
    // The presentation goes first, so that no scene event reaches the screen that is being left.
    Static::ActivePresent = nullptr;
    SceneListView::SetActiveScene(nullptr);
    GroupListView::SetActiveGroup(nullptr);
}

// The count is logged before the move, since the moved list no longer tells its size. The new list
// replaces the old selection as a whole, so an empty list clears it.
void Select(std::vector<MarkerPtr>& selection, std::vector<MarkerPtr> markers, const QString& logText)
{
    Log::Info(logText + QString::number(markers.size()));
    selection = std::move(markers);
}

} // namespace

void Static::LoadLoginScreen()
{
    ScreenManager::Load(STR::SceneLogin());
}

void Static::LoadHomeScreen()
{
    // Both tests are needed. IsEditor stays true after the editor has been left for the home
    // screen, and it is already false when a presentation is loading while the editor is still the
    // active screen.
    const bool isEditing = ScreenManager::ActiveScreen() == STR::SceneEditor() && IsEditor;
    // The request has to go out before the presentation is closed below, as ActivePresent is null
    // from then on. An unchanged presentation raises nothing.
    if (isEditing && ActivePresent && ActivePresent->IsChanged)
        OnSaveToCacheRequired.Raise();
    LoadHomeScreenWithoutAskingToSave();
}

// Closing comes before loading, so the wait screen and the home screen already find no active
// presentation. IsEditor and the open groups stay as they are.
void Static::LoadHomeScreenWithoutAskingToSave()
{
    ClosePresent();
    LoadBehindWaitScreen(STR::Loading(), STR::SceneHome());
}

void Static::LoadEditor(PresentPtr present)
{
    IsEditor = true;
    ActivePresent = std::move(present);
    // The flag and the presentation are set by now, so the editor finds both when it starts on a
    // later turn of the event loop.
    ScreenManager::Load(STR::SceneEditor());
}

void Static::LoadPresentation(PresentPtr present, bool previewMode)
{
    ActivePresent = std::move(present);
    IsEditor = false;
    // A normal play forgets the groups that were open before, while a preview goes on from where
    // the editor stood.
    if (!previewMode)
        GroupListView::ClearActiveGroups();
    LoadBehindWaitScreen(previewMode ? STR::PresentPreviewLoading() : STR::PresentLoading(),
                         STR::ScenePresenter());
}

// OnSaveToCacheRequired is not raised here, which is what makes this the way out that drops
// unsaved edits. It also clears the open groups and loads without the wait screen, unlike
// LoadHomeScreen.
void Static::UnloadEditor()
{
    ClosePresent();
    GroupListView::ClearActiveGroups();
    ScreenManager::Load(STR::SceneHome());
}

void Static::SetActiveMapMarkerSelections(std::vector<MarkerPtr> markers)
{
    Select(s_activeMapMarkers, std::move(markers), "Seçili Gösterge Adedi:  ");
}

void Static::SetActivePathPointSelections(std::vector<MarkerPtr> pathPoints)
{
    Select(s_activePathPoints, std::move(pathPoints), "Seçili Durak Adedi:  ");
}

void Static::SetActivePOISelections(std::vector<MarkerPtr> pois)
{
    Select(s_activePOIs, std::move(pois), "Seçili Sabit Pin Adedi:  ");
}

bool Static::IsPasswordDeveloper()
{
    // The key contains the user name, so the flag belongs to one user on this device.
    // ActiveUserName must be set before this is read or written.
    return Preferences::GetBool(PreferenceKeys::IsPasswordDeveloper(ActiveUserName));
}

void Static::SetIsPasswordDeveloper(bool unlocked)
{
    Preferences::SetBool(PreferenceKeys::IsPasswordDeveloper(ActiveUserName), unlocked);
}

bool Static::WantDeveloperPrivilege()
{
    // This key carries no user name, so the wish is shared by all users of the device. It counts
    // as true until it has been stored otherwise.
    return Preferences::GetBool(PreferenceKeys::WantDeveloperPrivilege, true);
}

void Static::SetWantDeveloperPrivilege(bool wanted)
{
    Preferences::SetBool(PreferenceKeys::WantDeveloperPrivilege, wanted);
}

bool Static::IsDeveloper()
{
    // Both flags have to be set. A user who is unlocked but has switched the wish off is no
    // developer, and gets the rights back by switching it on, without unlocking again.
    return IsPasswordDeveloper() && WantDeveloperPrivilege();
}

void Static::InitMapMarkerTypeNames()
{
    // The texts are read at this moment and stored, so a later change of language does not reach
    // them until RebuildTypeNames runs.
    STR::MarMarkerTypeName.FillOnce({
        {MarkerType::Point, STR::Pin()},
        {MarkerType::Path, STR::Path()},
        {MarkerType::PathPoint, STR::PathPoint()},
        {MarkerType::Polygon, STR::Polygon()},
        {MarkerType::POI, STR::POI()},
    });
}

void Static::InitImporterTypeNames()
{
    // The prompt comes first because the table keeps this order for the lists. STR::None() also
    // stands in ContentFilterName, which is no clash, as ValueOf searches one table only.
    STR::GeoFilterName.FillOnce({
        {GeoFilter::PleaseSelectFiles, STR::PleaseSelectFiles()},
        {GeoFilter::None, STR::None()},
        {GeoFilter::ActivePolygons, STR::FilterByActivePolygons()},
        {GeoFilter::SelectedPolygons, STR::FilterBySelectedPolygons()},
    });
    STR::TargetNodeName.FillOnce({
        {TargetNode::PleaseSelectGeoFilter, STR::PleaseSelectGeoFilter()},
        {TargetNode::ForEachSceneInPresent, STR::ForEachSceneInPresent()},
        {TargetNode::ForEachSceneInSelectedGroup, STR::ForEachSceneInSelectedGroup()},
        {TargetNode::ActivePresent, STR::ActivePresent()},
        {TargetNode::SelectedGroup, STR::SelectedGroup()},
        {TargetNode::SelectedScene, STR::SelectedScene()},
    });
    STR::StructureName.FillOnce({
        {Structure::PleaseSelectTargetNode, STR::PleaseSelectTargetNode()},
        {Structure::FilesToGroups, STR::FilesToGroups()},
        {Structure::FilesToMarkerGroups, STR::FilesToMarkerGroups()},
        {Structure::FilesToScenes, STR::FilesToScenes()},
        {Structure::GeometriesToGroups, STR::GeometriesToGroups()},
        {Structure::GeometriesToMarkerGroup, STR::GeometriesToMarkerGroup()},
        {Structure::GeometriesToMarkers, STR::GeometriesToMarkers()},
        {Structure::GeometriesToScenes, STR::GeometriesToScenes()},
    });
    STR::ContentFilterName.FillOnce({
        {ContentFilter::None, STR::None()},
        {ContentFilter::ContainsAll, STR::ContainsAll()},
        {ContentFilter::ContainsAny, STR::ContainsAny()},
        {ContentFilter::NotContainsAll, STR::NotContainsAll()},
        {ContentFilter::NotContainsAny, STR::NotContainsAny()},
    });
}

void Static::RebuildTypeNames()
{
    // FillOnce ignores a table that has entries, so without clearing first the old language would
    // stay. A table added to the Init functions needs its Clear here too.
    STR::MarMarkerTypeName.Clear();
    STR::GeoFilterName.Clear();
    STR::TargetNodeName.Clear();
    STR::StructureName.Clear();
    STR::ContentFilterName.Clear();
    InitMapMarkerTypeNames();
    InitImporterTypeNames();
}

QString Static::GetFileExtension(const QString& filePath)
{
    // Only the part after the last dot counts, and its case is kept: "map.tar.GZ" gives "GZ".
    return QFileInfo(filePath).suffix();
}

} // namespace Dravik::VelantoConnect
