#pragma once

#include "model/Forward.h"

#include <QByteArray>
#include <QString>

namespace Dravik::VelantoConnect {

namespace Version {

/// Reads an exported presentation of the current or the first file format. Where it gives null, a toast has
/// told the user why.
class Loader
{
public:
    static PresentPtr LoadFromPath(const QString& path);
    /// These throw `JsonError` for a malformed text.
    static PresentPtr LoadFromJson(const QByteArray& text);
    static PresentPtr Upgrade(int version, const QByteArray& text);
    /// Reads the text as the current format, whatever its version.
    static PresentPtr Direct(const QByteArray& text);
};

} // namespace Version

} // namespace Dravik::VelantoConnect
