#include "platform/system/Files.h"

#include <QFile>
#include <QSaveFile>

namespace Dravik::VelantoConnect {

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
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
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace Dravik::VelantoConnect
