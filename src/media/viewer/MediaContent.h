#pragma once

#include "model/media/MediaBoxData.h"
#include "platform/loop/Task.h"

// How the views get at what a media box holds.

namespace Dravik::VelantoConnect {

/// The box's file at that place. One that is missing is logged and given as an empty record.
DFilePtr FileOf(const MediaBoxData& box, std::size_t index = 0);

/// The file's description as the audience sees it.
QString TitleOf(const DFile& file);

/// Each is empty when there is no such content or it cannot be had. A picture that can be read again is
/// not left on its record, or a long presentation would come to hold all of its pictures.
Task<QString> LoadText(DFilePtr file);
Task<QImage> LoadPicture(DFilePtr file);
Task<QImage> LoadPreview(DFilePtr file);

} // namespace Dravik::VelantoConnect
