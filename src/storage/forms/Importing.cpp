/*
 * Turns export forms into local records in two ways: coroutines for a whole import, plain
 * functions for pasting. Both walk down to the files, where the Base64 content is moved out of the
 * record and written as a new local file under a new local id. Cards are dealt with at the media
 * box, because their pictures need their new ids before the card text is written. The file then
 * goes to the upload queue.
 */
#include "storage/forms/Importing.h"

#include "platform/system/Log.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaStore.h"
#include "storage/files/TextCards.h"
#include "storage/forms/WalkSteps.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"

#include <ranges>

namespace Dravik::VelantoConnect {

namespace {

bool CarriesContent(const DFilePtr& file)
{
    return !file->ExportedString.isEmpty();
}

/// Passes over the empty records of the many markers that have no icon.
Task<> ImportFiles(std::vector<DFilePtr> files)
{
    for (const DFilePtr& file : files) {
        // A valid record without content is let through as well, so that its ids from elsewhere
        // are cleared.
        if (CarriesContent(file) || file->IsValid())
            co_await ImportDataCoroutine(file);
    }
}

void PasteFiles(const std::vector<DFilePtr>& files)
{
    for (const DFilePtr& file : files | std::views::filter(CarriesContent))
        ImportData(file);
}

std::optional<ElementList> ExportedCard(const MediaBoxData& box, const DFile& file)
{
    // Charts are left out by the box type, so their text stays as it came. Plain text gives
    // nothing either, as it does not parse.
    if (box.MediaType != MediaType::Text || file.Format != FileFormat::txt)
        return std::nullopt;
    return ParseCard(QByteArray::fromBase64(file.ExportedString));
}

} // namespace

Task<> ImportDataCoroutine(PresentPtr present)
{
    present->Id = 0;
    present->IsShared = false;
    present->UserId = ApplicationContainer::UserId();
    co_await ImportDataCoroutine(present->RootGroup);
    co_await ImportFiles(FilesOutsideTheTree(*present));
}

Task<> ImportDataCoroutine(GroupPtr group)
{
    group->Id = 0;
    group->ExtraData = {};
    for (const ScenePtr& scene : group->Scenes) {
        // Comes before the scene's import, which follows this link to name the group in the log.
        scene->ParentGroup = group;
        // Has to be asked before the scene's import sets its id to 0. If scene 12 is disabled, a
        // later lookup would ask for scene 0 and the setting would be lost.
        scene->HideOnceNumbered = group->IsSceneDisabled(scene->Id);
        co_await ImportDataCoroutine(scene);
    }
    // Cleared only after the loop, which still needs the old ids in it.
    group->DisabledScenes.clear();
    for (const GroupPtr& child : group->Groups)
        co_await ImportDataCoroutine(child);
}

Task<> ImportDataCoroutine(ScenePtr scene)
{
    scene->Id = 0;
    scene->UserId = ApplicationContainer::UserId();
    scene->ExternalLinks.clear();
    scene->ExtraData.IsConnected = false;
    scene->ExtraData.IsDataBinded = false;
    scene->ExtraData.DataSources.clear();
    scene->ExtraData.MediaSorting.clear();
    scene->ExtraData.WfsSetting = std::make_shared<WfsServiceConnection>();

    const GroupPtr group = scene->ParentGroup.lock();
    for (int index = 0; const MediaBoxPtr& box : scene->Medias) {
        Log::Info(QString("Group: %1   Scene: %2  MediaIndex: %3")
                      .arg(group ? group->Name : "", scene->Name, QString::number(index++)));
        co_await ImportDataCoroutine(box);
    }
    // Runs after the boxes have dropped their files without content, so a box that lost its last
    // file goes too.
    std::erase_if(scene->Medias, [](const MediaBoxPtr& box) { return box->MediaDatas.empty(); });
    co_await ImportDataCoroutine(scene->MapData);
}

Task<> ImportDataCoroutine(MapDataPtr map)
{
    std::vector<DFilePtr> icons;
    map->GetDFiles(icons);
    // The list is moved into the task, which may go on after this function has returned.
    return ImportFiles(std::move(icons));
}

Task<> ImportDataCoroutine(MediaBoxPtr box)
{
    box->Id = 0;
    for (const DFilePtr& file : box->MediaDatas) {
        if (file->Format == FileFormat::txt)
            Log::Info("TXT Found");
        if (const std::optional<ElementList> card = ExportedCard(*box, *file)) {
            Log::Info("Elements Count: " + QString::number(card->List.size()));
            // The pictures come first: their import sets new local ids on the card's own objects,
            // and CardText then writes those ids in place of the content.
            co_await ImportFiles(card->GetDFiles());
            file->ExportedString = CardText(*card).toBase64();
        }
        co_await ImportDataCoroutine(file);
        // The queue sends a card after its pictures, and enters their server ids into it first.
        if (file->Format == FileFormat::txt)
            SaveToServer(file, false);
    }
    // Waits until the loop is over, since erasing inside it would invalidate the iteration.
    std::erase_if(box->MediaDatas, [](const DFilePtr& file) { return !IsValid(file); });
}

Task<> ImportDataCoroutine(DFilePtr file)
{
    // Both ids are cleared before the content check, so a file without content ends up as a record
    // that is not valid, and its box drops it.
    file->Id = 0;
    file->CacheId = 0;
    if (!CarriesContent(file)) {
        Log::Warning("Exported String is empty!");
        co_return;
    }

    // This very object is what goes into the queue, so that it is the one to receive the server id.
    const DFileImportSettings unqueued{.NotExistOnServer = false};
    const DFilePtr imported = co_await FileWizard::ImportFileFromBase64Coroutine(
        file->Format, std::exchange(file->ExportedString, {}), unqueued);
    // Taken out before the check for failure, so the Base64 text does not stay in the record in
    // either case.
    file->PreviewBytes = QByteArray::fromBase64(std::exchange(file->ExportedPreviewString, {}));
    if (!imported)
        co_return;

    // The importer made a record of its own. With its local id this object stands for the content
    // just written, so the id has to be set before the preview and the record are saved.
    file->CacheId = imported->CacheId;
    // The exported preview is used only when the importer has made none.
    if (imported->PreviewBytes.isEmpty())
        WritePreviewData(*file);
    SaveDFile(*file);
    if (file->Format != FileFormat::txt)
        SaveToServer(file, false);
}

void ImportData(const MapDataPtr& map)
{
    for (const MarkerPtr& marker : map->MapMarkers)
        ImportData(marker);
}

void ImportData(const MarkerPtr& marker)
{
    std::vector<DFilePtr> icons;
    marker->GetDFiles(icons);
    PasteFiles(icons);
}

void ImportData(const MediaBoxPtr& box)
{
    box->Id = 0;
    for (const DFilePtr& file : box->MediaDatas) {
        if (file->Format == FileFormat::txt)
            Log::Info("TXT Found");
        if (const std::optional<ElementList> card = ExportedCard(*box, *file)) {
            PasteFiles(card->GetDFiles());
            file->ExportedString = CardText(*card).toBase64();
        }
        // The card text is final here, so the file step can queue a text itself, unlike in the
        // coroutine version.
        ImportData(file);
    }
}

void ImportData(const DFilePtr& file)
{
    file->Id = 0;
    file->CacheId = FileWizard::GetUniqueFileId();
    if (!CarriesContent(file))
        return;

    // Has to come before the new bytes are set, as it would drop them afterwards. The new local id
    // is set earlier still, because the writes below go by it.
    file->Dispose();
    file->DataBytes = QByteArray::fromBase64(std::exchange(file->ExportedString, {}));
    file->PreviewBytes = QByteArray::fromBase64(std::exchange(file->ExportedPreviewString, {}));
    WriteData(*file);
    WritePreviewData(*file);
    SaveToServer(file, false);
}

} // namespace Dravik::VelantoConnect
