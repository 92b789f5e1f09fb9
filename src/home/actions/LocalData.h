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

    /// These give a message for the user when they fail, and have then changed nothing. A backup takes its
    /// name only once it is whole, and lists its files last, each with its size and SHA-256. A restore takes
    /// only such a backup, and of it only the files that its list names, each checked against the list
    /// before the data folder is touched; or, with `acceptEarlierVersion`, one from a version that wrote no
    /// list or no SHA-256, which cannot be checked so far. It refuses a backup that holds anything but files
    /// and folders, and opens nothing through a link. The offers run the work on a pool thread behind the
    /// wait screen, which keeps being drawn.
    static std::optional<QString> CreateBackup(const QString& parentFolder, const QDateTime& now);
    static std::optional<QString> RestoreDatabase(const QString& backupFolder,
                                                  bool acceptEarlierVersion = false);
};

} // namespace Dravik::VelantoConnect
