/*
 * Reads and writes whole files and moves unreadable ones out of the way. Reading and writing
 * report failure through the return value and fill `error` only then. SetAside renames a file,
 * queues it and raises the event, and TakeSetAsideFiles empties that queue.
 */
#include "platform/system/Files.h"

#include "platform/system/Log.h"

#include <QFile>
#include <QSaveFile>

namespace Dravik::VelantoConnect {

namespace {

constexpr char SetAsideSuffix[] = ".unreadable";

std::vector<SetAsideFile>& PendingSetAside()
{
    static std::vector<SetAsideFile> files;
    return files;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // readAll does not report a failure itself, so a read broken off halfway would pass as a
        // shorter file. An empty file is a success with no bytes.
        if (file.error() == QFile::NoError)
            return bytes;
    }
    if (error)
        *error = file.errorString();
    return std::nullopt;
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, because a buffer that cannot be flushed does not always stop QSaveFile from committing.
    QSaveFile file(path);
    // The commit comes last and only after a full write; without it QSaveFile discards the new
    // bytes.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

std::optional<QString> SetAside(const QString& path, const QString& reason)
{
    if (!QFile::exists(path))
        return std::nullopt;
    QString target = path + SetAsideSuffix;
    // Earlier copies are kept: the second file set aside from a.json becomes a.json.unreadable-2.
    for (int number = 2; QFile::exists(target); ++number)
        target = path + SetAsideSuffix + '-' + QString::number(number);
    if (QFile file(path); !file.rename(target)) {
        Log::Error("A file that cannot be read cannot be set aside either: " + path + "\n" + reason + "\n"
                   + file.errorString());
        return std::nullopt;
    }
    Log::Warning("A file that cannot be read is kept as " + target + ": " + reason);
    // Queued before the event, so a handler that takes the list finds this file in it.
    PendingSetAside().push_back({path, target});
    OnFileSetAside.Raise();
    return target;
}

std::vector<SetAsideFile> TakeSetAsideFiles()
{
    return std::exchange(PendingSetAside(), {});
}

} // namespace Dravik::VelantoConnect
