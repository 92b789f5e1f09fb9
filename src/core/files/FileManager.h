#pragma once

#include "platform/json/Json.h"

#include <QStringList>

#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace Dravik::VelantoConnect {

class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

/// What stopped a walk through a folder, by its path below that folder ('/' between names): an entry that is
/// neither a regular file nor a folder, or one that could not be read.
class FolderEntryError : public FileError
{
public:
    enum class Problem { Link, Pipe, Device, Socket, Unreadable };

    FolderEntryError(Problem problem, const QString& path, const QString& detail);

    Problem What;
    QString Path;
};

/// A regular file below a folder, by its path from that folder with '/' between names.
struct FolderFile
{
    QString Path;
    std::int64_t Size = 0;
    /// These tell one content of the file from a later one without reading it: a file written anew and
    /// renamed into place has another inode, and one written in place a later time of change (in ns).
    std::uint64_t Inode = 0;
    std::int64_t Changed = 0;

    bool IsSameVersion(const FolderFile& other) const
    {
        return Size == other.Size && Inode == other.Inode && Changed == other.Changed;
    }
};

/// Reads and writes local files. An operation that returns a bool logs its failure and says whether it
/// worked (having nothing to do counts as working); the others throw `FileError`. A file is only ever
/// replaced by a completed write.
class FileManager
{
public:
    static inline bool json_beautify = true;

    static QString CombinePaths(const QStringList& parts);
    static bool IsDirectoryExist(const QString& path);
    static bool IsFileExist(const QString& path);
    /// Whether `path` is `folder` or lies below it, with symbolic links resolved. Neither has to exist.
    static bool IsInside(const QString& path, const QString& folder);

    /// `hidden` takes effect where the system has such an attribute; on Linux only a name can hide a folder.
    static bool CreateDirectory(const QString& path, bool hidden = false);
    static bool DeleteDirectory(const QString& path, bool recursive = true);
    static bool DeleteFile(const QString& path);

    /// None of these overwrites an existing file.
    static bool MoveFile(const QString& source, const QString& target);
    static bool MoveDirectory(const QString& source, const QString& target);
    /// These copy regular files and folders only, and follow no link below the source.
    static bool CopyFile(const QString& source, const QString& target);
    static bool CopyDirectory(const QString& source, const QString& target);

    /// These go through a folder in the order of the names in each, and never through a link: a link, a pipe,
    /// a device, a socket or something that cannot be read anywhere below it ends them with a
    /// `FolderEntryError`; a file that is removed meanwhile is passed over. Nothing but regular files is
    /// opened. They log nothing, so they may run on any thread.
    static void VisitFiles(const QString& folder, const std::function<void(const FolderFile&)>& visit);
    /// Copies the regular files that `take` accepts into the same places below `target`, or, without `take`,
    /// every file and folder. Never writes over a file; a failed write throws `FileError` and leaves no part
    /// of that file. `copied` hears of each file once it is whole, with the SHA-256 of its bytes.
    static void CopyFiles(const QString& source, const QString& target,
                          const std::function<bool(const QString& path)>& take,
                          const std::function<void(const FolderFile&, const QByteArray& sha256)>& copied);
    /// Copies one regular file in the same way, following no link at its last step, and gives what it copied;
    /// nothing when there is no such file.
    static std::optional<FolderFile> CopyRegularFile(const QString& source, const QString& target,
                                                     QByteArray& sha256);
    /// Reads a regular file of at most `mostBytes`, opened in the same way; nothing for a file that is
    /// larger, missing or unreadable, or for anything but a regular file. Logs nothing, so it may run on any
    /// thread.
    static std::optional<QByteArray> ReadRegularFile(const QString& path, std::int64_t mostBytes);

    static void WriteAllText(const QString& path, const QString& text);
    static void WriteAllBytes(const QString& path, const QByteArray& bytes);
    static QString ReadAllText(const QString& path);
    static QByteArray ReadAllBytes(const QString& path);

    template <typename Record>
    static bool SaveAsJson(const Record& record, const QString& path)
    {
        const JsonStyle style = json_beautify ? JsonStyle::Indented : JsonStyle::Compact;
        return SaveJsonText(Json::ToText(record, style), path, typeid(Record));
    }

    /// Fields that the file does not mention keep their values.
    template <typename Record>
    static bool FromJsonOverwrite(Record& record, const QString& path)
    {
        return ApplyJsonFile(path, typeid(Record),
                             [&](const QByteArray& text) { Json::Overwrite(text, record); });
    }

    /// The same for a file that the program wrote itself: one whose content cannot be read is set aside
    /// (`SetAside`), and the record is then left as it was.
    template <typename Record>
    static bool FromStoredJson(Record& record, const QString& path)
    {
        Record read = record;
        if (!ApplyJsonFile(
                path, typeid(Record), [&](const QByteArray& text) { Json::Overwrite(text, read); }, true))
            return false;
        record = std::move(read);
        return true;
    }

    /// In mebibytes.
    static float GetFileSize(const QString& path);
    static float GetFilesSize(const QStringList& paths);
    /// Of all files below the folder, as a text for the user.
    static QString GetDirectorySize(const QString& path);

private:
    static bool SaveJsonText(const QByteArray& text, const QString& path, const std::type_info& type);
    static bool ApplyJsonFile(const QString& path, const std::type_info& type,
                              const std::function<void(const QByteArray&)>& apply, bool setAside = false);
};

} // namespace Dravik::VelantoConnect
