#pragma once

#include "model/tree/PresentData.h"

#include <QDateTime>

#include <optional>

/// A presentation's two files on this device: the saved copy, which matches the server, and the unsaved
/// edits, which win over it for the account that made them. Several accounts may share a device, and each
/// sees only its own edits; offline, only those of the last account that signed in here (`DeviceAccount`).
/// The saved copy is always something that the server gave or accepted, whoever was signed in then.
namespace Dravik::VelantoConnect {

QString Path(const PresentData& present);
QString CachePath(const PresentData& present);

/// Writes the saved copy and, once that has worked, deletes the unsaved edits unless another account made
/// them: those stay for that account.
bool SaveToDisk(PresentData& present);
/// Writes the unsaved edits as the device account's. Refuses, with false, to go over another account's.
bool SaveToCache(PresentData& present);

/// The fingerprint of a presentation's unsaved-edits file: the SHA-256 of its bytes. While one lives, the
/// writes of that file by this program tell it what they wrote, so that a save need not read the file back.
class UnsavedEditsPrint
{
public:
    explicit UnsavedEditsPrint(const PresentData& present);
    UnsavedEditsPrint(const UnsavedEditsPrint&) = delete;
    UnsavedEditsPrint& operator=(const UnsavedEditsPrint&) = delete;
    ~UnsavedEditsPrint();

    /// As the last write since it was made left the file, a deletion counting as an empty file. Without
    /// one, the file is read; empty when that fails.
    QString Value() const;

    const QString& Path() const { return m_path; }
    void SetWritten(const QString& print) { m_written = print; }

private:
    QString m_path;
    std::optional<QString> m_written;
};

/// Whether the device account made the edits of this copy of unsaved edits.
bool AreOwnEdits(const PresentData& unsavedEdits);
/// Whether there is an unsaved-edits file, and it holds the device account's edits.
bool HasUnsavedEdits(const PresentData& present);
/// Deletes the unsaved-edits file unless it holds another account's edits. False when it could not be
/// deleted.
bool DiscardUnsavedEdits(const PresentData& present);

/// The device account's unsaved edits if there are any, else the saved copy; null without either. A file
/// whose content cannot be read is set aside and the next one is tried. Throws when a file cannot be read at
/// all, or cannot be set aside.
PresentPtr ReadLocalCopy(int presentId);

/// The date of the saved copy, which is that of the server's version whose content this device holds: the
/// unsaved edits may bear a later one. None without a readable saved copy.
std::optional<std::int64_t> SavedCopyDate(const PresentData& present);

/// When it was last opened for editing on this device; the earliest time for never.
QDateTime LastOpenTime(const PresentData& present);
void SetLastOpenTime(const PresentData& present, const QDateTime& time);

/// "Last Updated: ...".
QString GetDateString(const PresentData& present);

} // namespace Dravik::VelantoConnect
