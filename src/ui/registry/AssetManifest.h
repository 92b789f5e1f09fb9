#pragma once

#include "ui/registry/Sprite.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The names in one folder of the built-in manifest, such as "Fonts" or "Icons/Pin/".
///
/// Stored presentations refer to these by position: append to assets/manifest.json, never reorder it.
QStringList ManifestEntries(const QString& path);

/// One folder of the manifest, loaded on first use.
template <typename T>
class RuntimeAssetPack
{
public:
    explicit RuntimeAssetPack(QString path)
        : m_path(std::move(path))
    {}

    bool IsLoaded() const { return !m_assets.empty(); }
    void Load()
    {
        if (IsLoaded())
            return;
        const QStringList names = ManifestEntries(m_path);
        m_assets.assign(names.begin(), names.end());
    }
    const std::vector<T>& GetAssets()
    {
        Load();
        return m_assets;
    }
    QString ToString() const { return (std::is_same_v<T, Sprite> ? "Sprite-" : "Font-") + m_path; }

private:
    QString m_path;
    std::vector<T> m_assets;
};

using SpriteAssetPack = RuntimeAssetPack<Sprite>;
/// A font is its family name.
using FontAssetPack = RuntimeAssetPack<QString>;

} // namespace Dravik::VelantoConnect
