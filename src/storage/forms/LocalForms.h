#pragma once

#include "storage/presents/PresentResult.h"

/// The edit form and the player form are the records themselves, once the media that the editor or the
/// presenter needs are on this device.
namespace Dravik::VelantoConnect {

/// Fetches the presentation with this record's id into this record, and its previews. After a failure the
/// overlay has been ended and the user has been told.
Task<PresentResult> GetForEditCoroutine(PresentPtr present);
void GetForEdit(PresentPtr present, PresentCallback callback, TextCallback onFailed = {});

/// Downloads all media of the record as it is. A download that fails does not stop the show: it is tried
/// again next time. After a failure the overlay has been ended and the user has been told.
Task<PresentResult> GetForPlayerCoroutine(PresentPtr present);
void GetForPlayer(PresentPtr present, PresentCallback callback, TextCallback onFailed = {});

/// These load the previews that can be had.
Task<> GetForEdit(GroupPtr group);
Task<> GetForEdit(ScenePtr scene);
Task<> GetForEdit(MapDataPtr map);
Task<> GetForEdit(MediaBoxPtr box);
/// False for a record that is not valid.
Task<bool> GetForEdit(DFilePtr file);

/// From worst to best.
enum class Playability {
    /// A media box holds a record that stands for no file.
    Broken,
    /// Some data could not be downloaded.
    Incomplete,
    Complete,
};

Task<Playability> GetForPlayer(GroupPtr group);
Task<Playability> GetForPlayer(ScenePtr scene);
Task<Playability> GetForPlayer(MediaBoxPtr box);
/// Whether the data is on the device now. A picture is shrunk to the user's limit; nothing stays loaded.
Task<bool> GetForPlayer(DFilePtr file);

} // namespace Dravik::VelantoConnect
