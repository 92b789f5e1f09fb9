#pragma once

#include "storage/presents/PresentResult.h"

/// Presentations between this device and the data server. The forms with callbacks run on the progress
/// overlay; showing and ending the overlay is the caller's part.
namespace Dravik::VelantoConnect {

/// The local copy, or the server's when that is newer or the only one. A download replaces the local files,
/// so the user is asked first when they hold unsaved edits.
Task<PresentResult> GetPresentCoroutine(int presentId);
void GetPresent(int presentId, PresentCallback onSuccess, TextCallback onFailed = {});

/// Uploads what the server lacks and then adds or updates the presentation. After a failure the edits are
/// still in the unsaved-edits file, and another call goes on where this one stopped.
/// `onSending` runs when all is prepared; edits made after that stay unsaved. When the server has stored the
/// save but this device could not write its copy, the result is a failure that says so and still holds the
/// presentation (`ReachedTheServer`); the device's old files are then left for the next opening to replace.
Task<PresentResult> SaveToServerCoroutine(PresentPtr present, Action onSending = {});
/// Whether the server holds what the save sent, also when this device could not keep it.
bool ReachedTheServer(const PresentResult& result);
/// Calls neither callback when the user may not edit the presentation; a toast has said so.
void SaveToServer(PresentPtr present, Action onSuccess, TextCallback onFailed = {});

/// Shares the presentation with the whole team, or stops sharing it.
void SetShareToggle(PresentPtr present, bool isShared, TextCallback onSuccess, TextCallback onFailed,
                    TextCallback processInformation = {});

/// Makes a new presentation on the server from the one with this record's id. With `unlinkScenes` it also
/// ends the overlay, and reports a failed unlinking itself in place of calling `onFailed`.
void CopyPresentByPresentOnlyInfo(const PresentPtr& present, const QString& copiedPresentName,
                                  bool unlinkScenes, PresentCallback onSuccess, TextCallback onFailed);

} // namespace Dravik::VelantoConnect
