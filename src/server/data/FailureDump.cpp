/*
 * Writes failed exchanges to text files in the debug folder, or nothing at all while that folder's
 * path is empty. Answer bodies pass through `WithoutCredentials` on the way, but the request body
 * is written as it comes, so the caller must have taken the secrets out of it.
 */
#include "server/data/FailureDump.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "platform/system/Guarded.h"
#include "server/session/ApplicationContainer.h"

#include <QDateTime>

namespace Dravik::VelantoConnect {

namespace {

/// The local time in units of 100 nanoseconds since the year 1.
qint64 LocalTicks()
{
    constexpr qint64 millisecondsBefore1970 = 62'135'596'800'000;
    constexpr qint64 ticksPerMillisecond = 10'000;
    QDateTime wallClock = QDateTime::currentDateTime();
    // This keeps the clock's reading and only relabels it as UTC: 12:00 in a zone three hours
    // ahead is counted as 12:00, not as 09:00.
    wallClock.setTimeSpec(Qt::UTC);
    return (millisecondsBefore1970 + wallClock.toMSecsSinceEpoch()) * ticksPerMillisecond;
}

/// A full disk must not keep the caller from learning of the failure itself.
void WriteDebugFile(const QString& name, const QString& text)
{
    if (!PathOf::DebugFolder.isEmpty())
        Guarded([&] { FileManager::WriteAllText(PathOf::DebugFolder + name, text); });
}

} // namespace

void WriteFailureDump(const QString& endPoint, const QString& message, const QByteArray& requestBody,
                      const QByteArray& answerBody)
{
    // A slash would be taken for a folder, so an end point "/a/b" ends the name with "_.a.b.txt".
    const QString name =
        QString("Failed_%1_%2.txt").arg(LocalTicks()).arg(QString(endPoint).replace('/', '.'));
    const QString text = "Message: " + message + "\n\nRequest Body:\n" + QString::fromUtf8(requestBody)
                         + "\n\nResponse Body:\n" + WithoutCredentials(QString::fromUtf8(answerBody));
    WriteDebugFile(name, text);
}

void WriteInternalError(const QByteArray& answerBody)
{
    WriteDebugFile("InternalError.txt", WithoutCredentials(QString::fromUtf8(answerBody)));
}

QString WithoutCredentials(QString text)
{
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    for (const QString& secret :
         {credentials.SessionToken, credentials.UserToken, credentials.ApplicationId}) {
        // Replacing an empty string would insert the asterisks between all the characters of the
        // text.
        if (!secret.isEmpty())
            text.replace(secret, "***");
    }
    return text;
}

} // namespace Dravik::VelantoConnect
