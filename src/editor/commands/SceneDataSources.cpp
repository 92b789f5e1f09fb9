/*
 * Opens a window at once, loads the sources that can be offered and then fills it with either a
 * message or the list. The list asks CanAdd before it takes a source, and the scene is saved after
 * each change it reports.
 */
#include "editor/commands/SceneDataSources.h"

#include "core/text/STR.h"
#include "geodata/sources/DataSourceWindowDrawer.h"
#include "storage/editing/TreeEditing.h"
#include "storage/presents/DataSources.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float OrderHintSeconds = 6;

void DrawSources(const ScenePtr& scene, std::vector<DataSourcePtr> offered)
{
    DataSourceWindowDrawer* drawer = DataSourceWindowDrawer::Open(scene, std::move(offered));
    // Both callbacks hold the scene by pointer, so it stays the one the window was opened for,
    // whichever scene is open later.
    drawer->OnBeforeAddDataSourceConfirmed = [scene](const DataSourcePtr& source) {
        return SceneDataSources::CanAdd(*scene, *source);
    };
    drawer->OnChanged.Attach(drawer, [scene] { Save(scene); });
}

} // namespace

void SceneDataSources::ShowWindow(const ScenePtr& scene)
{
    // The sources arrive later, and the user may have closed the window by then. The QPointer
    // becomes null in that case, and both the messages and the list are dropped.
    const QPointer window = DataSourceWindowDrawer::DrawEmptyWindow();

    const auto say = [window](const QString& text) {
        if (window)
            window->Add<InspectLabel>()->Set(text);
    };
    const auto onLoaded = [=](const std::vector<DataSourcePtr>& offered) {
        // A scene must be able to give up links whose sources have all been deleted.
        if (offered.empty() && !scene->IsDataSource())
            say(STR::Pick("Eklenebilir veri kaynağı bulunamadı.",
                          "There is no data source that can be added."));
        else if (window)
            DrawSources(scene, offered);
    };
    GetMyDataSources(
        {DataSourceType::GroupingPolygons, DataSourceType::MapMarkers}, onLoaded, [say](const QString&) {
            say(STR::Pick("Veri kaynakları yüklenemedi.", "The data sources could not be loaded."));
        });
}

bool SceneDataSources::CanAdd(const SceneData& scene, const DataSource& source)
{
    using enum DataSourceType;
    if (!scene.IsDataSource())
        return true;

    // A scene without sources has returned above, so there is a last one. Comparing with it is
    // enough, because the order is kept at each step: after two grouping sources a marker source
    // may follow, but from then on a further grouping source is refused.
    const DataSource& last = *scene.ExtraData.DataSources.back();
    if (last.Type == MapMarkers && source.Type == GroupingPolygons) {
        Popup::Pop("Bir gösterge kaynağının ardına bir gruplama kaynağı eklenemez.", Popup::ErrorColor);
        return false;
    }
    // These two toasts only inform, and the source is added all the same. A marker source after a
    // grouping source needs no toast.
    if (last.Type == GroupingPolygons && source.Type == GroupingPolygons)
        Popup::Pop("Gruplama poligonlarını büyükten küçüğe sıraladığınıza emin olunuz", Popup::WarningColor,
                   OrderHintSeconds);
    else if (last.Type == MapMarkers && source.Type == MapMarkers)
        Popup::Pop("Eklediğiniz gösterge kaynağı \"" + last.Name + "\" kaynağına işlenecek",
                   Popup::SuccessColor);
    return true;
}

} // namespace Dravik::VelantoConnect
