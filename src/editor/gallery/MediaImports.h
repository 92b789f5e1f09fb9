#pragma once

#include "model/Forward.h"
#include "model/media/DFile.h"
#include "model/media/MediaBoxData.h"
#include "platform/loop/Task.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

// How the user names the files that become media: by picking them, by picking their folder, or by a drop.

/// Extensions are compared exactly, letter case included.
inline const QStringList resimFormatlari{"jpg", "jpeg", "png"};
inline const QStringList videoFormatlari{"mp4"};
/// What a folder import takes.
inline const QStringList uyumluFormatlar{"jpg", "jpeg", "mp4"};

/// Asks for pictures, a pair or videos, checks the choice and imports it into the scene. Throws
/// `std::out_of_range` for any other type.
void PickMediaFiles(const ScenePtr& scene, MediaType type);
void PickMediaFolder(const ScenePtr& scene);

/// The pictures among dropped files. Tells the user when that leaves out a file that nothing else takes.
QStringList DroppedPictures(const QStringList& paths, const QStringList& extensionsTakenElsewhere = {});
/// Null for any failure, so that a batch goes on.
Task<DFilePtr> TryImport(FileFormat format, QString path);
/// Names the files that could not be imported, if there are any.
void WarnOfFailedImports(const QStringList& paths);

} // namespace Dravik::VelantoConnect
