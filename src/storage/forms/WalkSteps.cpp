/*
 * Keeps the overlay's count in balance: the `Stack` functions add the media boxes and polygons
 * before a walk, and `FinishBoxStep` and `WalkMarkers` take them off as they are done. The walks
 * over files and markers run a `FileStep` on one file at a time and report afterwards whether any
 * failed.
 */
#include "storage/forms/WalkSteps.h"

#include "core/text/STR.h"
#include "platform/loop/Waits.h"
#include "ui/progress/DProgress.h"

#include <QElapsedTimer>

namespace Dravik::VelantoConnect {

namespace {

constexpr qint64 MarkerBudgetMilliseconds = 250;

QString ProgressText(const MapMarkerData& marker)
{
    return STR::Process() + '\n'
           + (marker.Name.isEmpty() ? STR::MarMarkerTypeName[marker.MarkerType] : marker.Name);
}

} // namespace

void StackScenes(const PresentData& present)
{
    DProgress::ClearProcess();
    DProgress::AddProcess(static_cast<int>(present.GetScenes().size()));
}

void StackMediasAndPolygons(const PresentData& present)
{
    DProgress::ClearProcess();
    StackMediasAndPolygons(*present.RootGroup);
}

void StackMediasAndPolygons(const GroupData& group)
{
    for (const ScenePtr& scene : group.GetScenes())
        StackMediasAndPolygons(*scene);
}

void StackMediasAndPolygons(const SceneData& scene)
{
    DProgress::AddProcess(static_cast<int>(scene.Medias.size()));
    StackPolygons(*scene.MapData);
}

void StackPolygons(const MapData& map)
{
    DProgress::AddProcess(map.CountPolygons());
}

Task<> FinishBoxStep()
{
    DProgress::RemoveProcess();
    co_await EndOfFrame();
}

Task<bool> ForEachValidFile(std::vector<DFilePtr> files, FileStep step)
{
    bool succeeded = true;
    for (const DFilePtr& file : files) {
        // Validity is tested first, so the step never sees an invalid file, and a skipped one does
        // not count as a failure.
        if (IsValid(file) && !co_await step(file))
            succeeded = false;
    }
    co_return succeeded;
}

Task<bool> WalkMarkers(MapDataPtr map, FileStep iconStep, void (MapMarkerData::*visit)())
{
    bool succeeded = true;
    QElapsedTimer sincePause;
    sincePause.start();
    // Walks a copy, since the map's markers may change while the loop is suspended.
    for (const MarkerPtr& marker : std::vector(map->MapMarkers)) {
        DProgress::SetInfo(ProgressText(*marker));
        if (visit)
            std::invoke(visit, marker);

        std::vector<DFilePtr> icons;
        marker->GetDFiles(icons);
        if (!co_await ForEachValidFile(std::move(icons), iconStep))
            succeeded = false;

        // A polygon is counted as done even if its icon failed; otherwise the overlay's count
        // would not run down.
        if (marker->MarkerType == MarkerType::Polygon)
            DProgress::RemoveProcess();
        // The time is checked between markers. If each takes 100 ms, the overlay gets its frame
        // after the third, at 300 ms, and the clock starts again after that frame.
        if (sincePause.hasExpired(MarkerBudgetMilliseconds)) {
            co_await EndOfFrame();
            sincePause.restart();
        }
    }
    co_return succeeded;
}

std::vector<DFilePtr> FilesOutsideTheTree(const PresentData& present)
{
    std::vector files{present.Intro, present.Logo};
    for (const POIData& poi : present.POIs)
        files.push_back(poi.Icon);
    return files;
}

} // namespace Dravik::VelantoConnect
