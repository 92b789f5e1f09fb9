/*
 * Builds export forms by walking down from the presentation over groups, scenes and media boxes to
 * the files. Each step copies its record and replaces the children in the copy by their own export
 * forms, one after another. At the bottom a file's bytes become Base64 text. The first null stops
 * the walk and is passed up to the top, where the callback versions turn it into a message.
 */
#include "storage/forms/ExportForms.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/TextCards.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

/// Replaces a field of a copy by its export form.
template <typename Record, typename... Options>
Task<bool> ExportInPlace(Record* field, Options... options)
{
    *field = co_await GetForExport(*field, options...);
    // After a failure the field itself is null, so the caller has to drop the whole copy, as the
    // steps below do.
    co_return *field != nullptr;
}

// The list is reached through a pointer while files are being loaded, so it must outlive the task
// and keep its size until then. An empty list succeeds.
template <typename Record, typename... Options>
Task<bool> ExportEach(std::vector<Record>* records, Options... options)
{
    for (Record& record : *records) {
        if (!co_await ExportInPlace(&record, options...))
            co_return false;
    }
    co_return true;
}

/// For stops and points of interest.
template <typename Point>
Task<bool> ExportIcons(std::vector<Point>* points)
{
    for (Point& point : *points) {
        if (!co_await ExportInPlace(&point.Icon))
            co_return false;
    }
    co_return true;
}

/// Nothing when a picture cannot be had. A text that is no card goes as it is.
Task<std::optional<QByteArray>> ExportCard(QByteArray text)
{
    std::optional<ElementList> card = ParseCard(text);
    if (!card)
        co_return text;

    for (ElementData& element : card->List) {
        // The flag keeps a text inside a card from being read as a card in turn, so the nesting
        // ends after one level.
        if (!co_await ExportInPlace(&element.DFile, true))
            co_return std::nullopt;
    }
    co_return CardText(*card);
}

template <typename Record>
void ExportOnOverlay(Record record, std::function<void(const Record&)> callback)
{
    DProgress::Run(GetForExport(std::move(record)), [callback](const Record& exported) {
        if (exported)
            Invoke(callback, exported);
        else
            ReportFailure(ExportFailureText());
    });
}

} // namespace

Task<PresentPtr> GetForExport(PresentPtr present)
{
    const PresentPtr copy = present->GetLinked(0);
    copy->Version = InitConfig::Get().DataModelVersion;
    // The chain stops at the first failure, so nothing more is fetched for an export that is
    // already lost.
    const bool succeeded = co_await ExportInPlace(&copy->RootGroup) && co_await ExportInPlace(&copy->Intro)
                           && co_await ExportInPlace(&copy->Logo) && co_await ExportIcons(&copy->POIs);
    co_return succeeded ? copy : nullptr;
}

Task<GroupPtr> GetForExport(GroupPtr group)
{
    const GroupPtr copy = group->GetLinked();
    copy->ExtraData.SceneSorting.clear();
    const bool succeeded = co_await ExportEach(&copy->Groups) && co_await ExportEach(&copy->Scenes);
    co_return succeeded ? copy : nullptr;
}

Task<ScenePtr> GetForExport(ScenePtr scene)
{
    const ScenePtr copy = scene->GetLinked();
    copy->ExtraData.MediaSorting.clear();
    const bool succeeded = co_await ExportEach(&copy->Medias) && co_await ExportInPlace(&copy->MapData);
    co_return succeeded ? copy : nullptr;
}

Task<MapDataPtr> GetForExport(MapDataPtr map)
{
    const MapDataPtr copy = map->GetLinked();
    for (const MarkerPtr& marker : copy->MapMarkers) {
        if (!co_await ExportInPlace(&marker->Icon) || !co_await ExportIcons(&marker->PathPoints))
            co_return nullptr;
    }
    co_return copy;
}

Task<MediaBoxPtr> GetForExport(MediaBoxPtr box)
{
    const MediaBoxPtr copy = box->GetLinked();
    // A chart is a text too, but would parse as a card without elements and be written back
    // without its content. The flag lets its bytes through unchanged.
    const bool succeeded = co_await ExportEach(&copy->MediaDatas, false, box->MediaType == MediaType::Chart);
    co_return succeeded ? copy : nullptr;
}

Task<DFilePtr> GetForExport(DFilePtr file, bool isElementData, bool isChart)
{
    // Null would count as a failure, so a marker without an icon would stop the whole export.
    if (!IsValid(file))
        co_return std::make_shared<DFile>();

    const DFilePtr copy = file->GetNew();
    copy->Dispose();
    // The result is not looked at: a missing preview only leaves `ExportedPreviewString` empty,
    // while missing or empty data fails the file.
    co_await LoadPreviewDataCoroutine(copy, true);
    if (!co_await LoadDataCoroutine(copy, true) || copy->DataBytes.isEmpty())
        co_return nullptr;

    std::optional<QByteArray> data = copy->DataBytes;
    if (copy->Format == FileFormat::txt && !isElementData && !isChart)
        data = co_await ExportCard(copy->DataBytes);
    if (!data)
        co_return nullptr;

    // The ids go only now that the content is loaded, as until here they tie the copy to its file.
    copy->Id = 0;
    copy->CacheId = 0;
    // The bytes of "abc" become "YWJj", for example. For a card this is the rewritten text, with
    // the pictures inside it.
    copy->ExportedString = data->toBase64();
    copy->ExportedPreviewString = copy->PreviewBytes.toBase64();
    // Frees the raw bytes, which would otherwise stay in memory beside their Base64 form until the
    // export ends.
    copy->Dispose();
    co_return copy;
}

QString ExportFailureText()
{
    return STR::Pick("Bazı medya dosyaları alınamadı. Bağlantınızı denetleyip yeniden deneyin.",
                     "Some media files could not be fetched. Check your connection and try again.");
}

void GetForExport(PresentPtr present, std::function<void(const PresentPtr&)> callback)
{
    ExportOnOverlay(std::move(present), std::move(callback));
}

void GetForExport(GroupPtr group, std::function<void(const GroupPtr&)> callback)
{
    ExportOnOverlay(std::move(group), std::move(callback));
}

void GetForExport(ScenePtr scene, std::function<void(const ScenePtr&)> callback)
{
    ExportOnOverlay(std::move(scene), std::move(callback));
}

void GetForExport(MediaBoxPtr box, std::function<void(const MediaBoxPtr&)> callback)
{
    ExportOnOverlay(std::move(box), std::move(callback));
}

} // namespace Dravik::VelantoConnect
