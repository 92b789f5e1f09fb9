#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Dravik::VelantoConnect::Testing {

/// A backup's list of `count` files as a backup writes it, indented and with the SHA-256 of each; each entry
/// takes about 106 bytes.
QByteArray GenuineBackupList(int count);

/// What a restore from a folder that holds nothing but a given list cost.
struct ListRestore
{
    std::optional<QString> Problem;
    /// The most resident memory that the restore added.
    double Megabytes = 0;
    double Seconds = 0;
};

/// Puts `list` into `folder` as its backup's list and restores from it.
ListRestore RestoreFromList(const QString& folder, const QByteArray& list);

} // namespace Dravik::VelantoConnect::Testing
