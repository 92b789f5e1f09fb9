#pragma once

#include "model/media/DFile.h"
#include "platform/loop/Task.h"

#include <vector>

/// What the rest of the application asks of the upload queue. Objects of the same file count as one.
namespace Dravik::VelantoConnect {

struct FailedTransfer;

/// By local id, or by server id for a record without one.
bool IsSameFile(const DFile& first, const DFile& second);
/// A user is signed in and the data server answers.
bool CanUpload();

/// The queue keeps the transfers of every account that uses the device, and shows, counts, offers and sends
/// only those of the signed-in account. A transfer that nobody queued (0) is every account's, until the next
/// sign-in takes it.
bool IsQueuedBy(int queuedBy, int account);
/// Whether a transfer queued by that account is the signed-in account's; while nobody is signed in, only
/// those that nobody queued are.
bool IsOwnTransfer(int queuedBy);
bool IsOwnTransfer(const DFile& queued);
/// The queued transfers of the signed-in account, the one in progress included.
int OwnTransferCount();

/// Saves the record and queues it. Without `isUpdate`, a file that the server has is left alone.
void SaveToServer(const DFilePtr& file, bool isUpdate);
/// Queues each again as the same kind of transfer as the one that failed, and writes the queue once.
void SaveToServer(const std::vector<FailedTransfer>& transfers);
/// Writes the loaded content and queues the file. False, with nothing queued, when the write fails.
[[nodiscard]] bool SaveData(const DFilePtr& file, bool isUpdate);
/// Tells the user that what was to be saved could not be written.
void WarnOfFailedWrite();

bool IsUploadingNow(const DFile& file);
/// The queue's object for this file, or null. Also refreshes the record's `IsUploading`.
DFilePtr GetDFileFromUploadList(const DFilePtr& file);
/// Takes back a waiting file and deletes its content from the device. Does nothing to any other.
void TryDelete(const DFilePtr& file);
/// Tells the record's badge that its upload runs.
void OnUploadResumed(const DFilePtr& file);

/// Ends when the file has a server id, has left the queue, or cannot be sent for want of a server. Tells
/// whether it has that id.
Task<bool> WaitForUpload(DFilePtr file);

} // namespace Dravik::VelantoConnect
