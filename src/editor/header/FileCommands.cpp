#include "editor/header/FileCommands.h"

#include "core/scenes/GroupListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/WebJson.h"
#include "editor/mapping/EditorHaritaModulu.h"
#include "geodata/catalogue/KatmanListesi.h"
#include "geodata/import/MapDataImporter.h"
#include "geodata/kmltools/KmlDistribution.h"
#include "geodata/kmltools/KmlMarkers.h"
#include "geodata/sources/DataSourceUpdate.h"
#include "geodata/survey/SurveyImport.h"
#include "geodata/survey/SurveyPhotos.h"
#include "model/Records.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/presents/DataSources.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

void SaveAndReopen(const PresentPtr& present)
{
    Save(present, true);
    Static::LoadEditor(present);
}

void CleanUpActiveGroup(const std::function<void(GroupData&)>& cleanUp)
{
    const GroupPtr group = GroupListView::ActiveGroup();
    const PresentPtr present = group ? PresentToEdit() : nullptr;
    if (!present)
        return;
    cleanUp(*group);
    SaveAndReopen(present);
}

Task<> UpdateOrReport(PresentPtr present)
{
    try {
        co_await UpdateDataSourcesCoroutine(present, UpdateDataSource);
    } catch (const std::exception& failure) {
        ReportFailure(QString::fromUtf8(failure.what()));
        SaveAndReopen(present);
    }
}

} // namespace

void FileCommands::setStartCamera()
{
    EditorHaritaModulu::Instance()->Cameras().SetStartCamera();
}

void FileCommands::copyAsWebJson()
{
    Guarded(CopyAsWebJson);
}

void FileCommands::createMapDataImporter()
{
    Guarded(MapDataImporter::Show);
}

void FileCommands::openOnlineSourcesWindow()
{
    Guarded(KatmanListesi::Show);
}

void FileCommands::addMarkersFromKmlFiles()
{
    Guarded(DImporter::AddMarkersFromKmlFiles);
}

void FileCommands::distributeKmlPoints()
{
    Guarded(DImporter::DistributeKMLPointsToGroup);
}

void FileCommands::importSurvey()
{
    Guarded(DImporter::LoadListYigmTespitFormu);
}

void FileCommands::downloadSurveyPhotos()
{
    Guarded(DImporter::DownloadListYigmTespitFormuPhotos);
}

void FileCommands::updateDataSources()
{
    const PresentPtr present = PresentToEdit();
    if (!present)
        return;
    DProgress::BeginFullScreen(STR::DataSourcesUpdating(), true, [present] {
        RemoveLeftoversOfUpdate(*present);
        SaveAndReopen(present);
    });
    DProgress::Run(UpdateOrReport(present));
}

void FileCommands::deletePointMarkers()
{
    CleanUpActiveGroup([](GroupData& group) { group.DeletePointMarkers(IsForeign); });
}

void FileCommands::deleteEmptyScenes()
{
    CleanUpActiveGroup([](GroupData& group) {
        group.RemoveEmptyScenes(IsForeign);
        group.DisableEmptyGroups(IsForeign);
        group.RemoveDisabledGroups(IsForeign);
    });
}

bool FileCommands::hasActiveGroup() const
{
    return GroupListView::ActiveGroup() != nullptr;
}

} // namespace Dravik::VelantoConnect
