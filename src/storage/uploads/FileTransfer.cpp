/*
 * Takes one media file to the data server in two steps. LoadForTransfer reads the bytes where
 * needed, after entering in a text card the server ids that its pictures have got. Transfer
 * uploads a new file or updates a known one. Both log a failure and give false.
 */
#include "storage/uploads/FileTransfer.h"

#include "platform/system/Log.h"
#include "server/data/DataServerFileController.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/files/TextCards.h"

namespace Dravik::VelantoConnect {

namespace {

void LogFailure(const DFile& file)
{
    Log::Error((file.HasUploaded() ? "Update Failed: " : "Upload Failed: ") + ReadDataPath(file));
}

/// A card's pictures go up ahead of it, and other devices can find them only by their server ids.
bool EnterPictureIds(DFile& file)
{
    const std::optional<ElementList> card = ReadCard(file);
    const std::vector<DFilePtr> pictures = card ? PicturesWithoutServerId(*card) : std::vector<DFilePtr>();
    if (pictures.empty())
        return true;

    for (const DFilePtr& picture : pictures)
        ReconcileIds(*picture);
    // With two of three ids known, the && stops before WriteCard: the card stays unwritten and its
    // load fails.
    return std::ranges::all_of(pictures, &DFile::HasUploaded) && WriteCard(file, *card);
}

} // namespace

Task<bool> LoadForTransfer(DFilePtr file)
{
    // Uploaded files other than txt pass without their bytes being loaded here.
    if (file->HasUploaded() && file->Format != FileFormat::txt)
        co_return true;

    if (!EnterPictureIds(*file) || !co_await LoadDataCoroutine(file, true) || file->DataBytes.isEmpty()) {
        LogFailure(*file);
        co_return false;
    }
    co_await LoadPreviewDataCoroutine(file, true);
    co_return true;
}

Task<bool> Transfer(DFilePtr file)
{
    // Read before sending: past the status check below HasUploaded is always true, so
    // SaveUploadedDFile would never run.
    const bool isNew = !file->HasUploaded();
    if (!isNew && !file->UpdateRequired) {
        Log::Error("Why DFile in Upload List?: " + ReadDataPath(*file));
        co_return false;
    }

    const OperationStatus status = co_await (isNew ? DataServerFileController::UploadFileCoroutine(file)
                                                   : DataServerFileController::UpdateFileCoroutine(file));
    if (status != OperationStatus::COMPLETED || !file->HasUploaded()) {
        LogFailure(*file);
        co_return false;
    }
    if (isNew)
        SaveUploadedDFile(*file);
    co_return true;
}

} // namespace Dravik::VelantoConnect
