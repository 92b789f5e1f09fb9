#pragma once

#include "model/Records.h"

#include <QColor>

namespace Dravik::VelantoConnect {

namespace Testing {

/// Writes a picture of one colour into the test's folder and gives its path.
QString WritePicture(const QString& fileName, QColor color, QSize size = {64, 48});

/// These make local files as the editor would; all but the text are queued for upload.
DFilePtr ImportPicture(QColor color, FileFormat format = FileFormat::png);
DFilePtr ImportVideo();
DFilePtr MakeTextFile(const QString& text);
/// A text card with a caption and one picture.
DFilePtr MakeCard(const QString& caption, const DFilePtr& picture);

MediaBoxPtr MakeBox(MediaType type, std::vector<DFilePtr> files);

/// A presentation of the signed-in user, not yet saved: nested groups, a hidden scene, a box of each media
/// type, a logo, an intro, and icons on a marker, a stop and a point of interest.
PresentPtr MakeSamplePresent();

} // namespace Testing

} // namespace Dravik::VelantoConnect
