#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Dravik::VelantoConnect {

/// The whole file, or nothing when it cannot be read; `error` then says why.
[[nodiscard]] std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error = nullptr);

/// Replaces the file only once all bytes are on disk, so a failed or interrupted write leaves the old one.
[[nodiscard]] bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace Dravik::VelantoConnect
