/*
 * Looks up the names listed under one manifest key; the manifest is parsed once, and a missing key
 * gives an empty list.
 */
#include "ui/registry/AssetManifest.h"

#include "platform/system/Files.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace Dravik::VelantoConnect {

QStringList ManifestEntries(const QString& path)
{
    static const auto manifest = QJsonDocument::fromJson(ReadWholeFile(":/ui/manifest.json").value_or(""));
    return manifest[path].toVariant().toStringList();
}

} // namespace Dravik::VelantoConnect
