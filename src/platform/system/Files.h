#pragma once

#include "platform/loop/Event.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace Dravik::VelantoConnect {

/// The whole file, or nothing when it cannot be read; `error` then says why.
[[nodiscard]] std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error = nullptr);

/// Replaces the file only once all bytes are on disk, so a failed or interrupted write leaves the old one.
[[nodiscard]] bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// A stored file that could not be read, and where it is kept now.
struct SetAsideFile
{
    QString Path;
    QString KeptAs;
};

/// Renames a stored file that cannot be read to a free name beside it that says so, so that no later write
/// goes over it and no reader trips on it again. Gives the new name, or nothing when the file stays where it
/// is (missing, or the folder cannot be written to). `reason` goes to the log.
std::optional<QString> SetAside(const QString& path, const QString& reason);

/// The files set aside since the last call, oldest first, for telling the user.
std::vector<SetAsideFile> TakeSetAsideFiles();

/// Raised after each `SetAside` that moved a file.
inline Event<> OnFileSetAside;

} // namespace Dravik::VelantoConnect
