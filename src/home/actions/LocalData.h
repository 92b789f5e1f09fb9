#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Dravik::VelantoConnect {

/// The folder of presentations and media on this device, as a whole. The tile cache lies elsewhere.
class LocalData
{
public:
    /// These ask the user, work behind the wait screen and report.
    static void OfferBackup();
    static void OfferRestore();
    static void OfferClear();

    /// These give a message for the user when they fail, and have then changed nothing.
    static std::optional<QString> CreateBackup(const QString& parentFolder, const QDateTime& now);
    static std::optional<QString> RestoreDatabase(const QString& backupFolder);
};

} // namespace Dravik::VelantoConnect
