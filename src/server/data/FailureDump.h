#pragma once

#include <QByteArray>
#include <QString>

namespace Dravik::VelantoConnect {

/// Keeps a failed request in the debug folder as "Failed_<ticks>_<endpoint>.txt".
void WriteFailureDump(const QString& endPoint, const QString& message, const QByteArray& requestBody,
                      const QByteArray& answerBody);

/// Keeps the answer to the latest failed file form in the debug folder as "InternalError.txt".
void WriteInternalError(const QByteArray& answerBody);

/// The text with the session's tokens and the application id blanked, since a server may echo them.
QString WithoutCredentials(QString text);

} // namespace Dravik::VelantoConnect
