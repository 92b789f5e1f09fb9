#pragma once

#include "model/media/DFile.h"
#include "platform/loop/Task.h"

/// Turns the bytes of an outside file, given in `DataBytes`, into the record's data file and preview file.
namespace Dravik::VelantoConnect {

/// Shrinks the picture to the user's resolution limit and encodes it in the record's format.
Task<bool> ProcessPicture(DFilePtr file);
/// A video that does not play is kept all the same, without a preview.
Task<bool> ProcessMP4(DFilePtr file);

/// A small picture of an early moment of the video; null when it does not play.
Task<QImage> GenerateVideoPreview(QString videoPath);

/// Rewrites the data and preview of a picture on this device that exceeds the user's resolution limit.
Task<> ShrinkToResolutionLimit(DFilePtr file);

} // namespace Dravik::VelantoConnect
