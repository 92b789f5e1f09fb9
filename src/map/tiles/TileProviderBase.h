#pragma once

#include "platform/json/JsonDocument.h"
#include "platform/loop/Task.h"
#include "platform/math/Color.h"

#include <QImage>

#include <optional>

namespace Dravik::VelantoConnect {

/// The numbers name the services' folders in the tile cache.
enum class MapService {
    OSM_Tile,
    Here_Tile,
    Wiki_Tile,
    Thunderforest_Tile,
    TUCBS_Tile,
    Esri_WMS,
    HGM_Tile,
    HGM_Atlas_Tile,
    TUCBS_Tile_2,
};

struct TilePicture
{
    QImage Image;
    /// The file that `Image` was decoded from: a tenth of its size, for keeping.
    QByteArray Bytes;

    /// A null image for anything that is not a tile.
    static QImage Decode(const QByteArray& bytes);
};

/// One base map: where its tiles come from and where they are cached. `x` and `y` are the service's
/// column and row, and `resolution` is the width of a tile in pixels.
class TileProviderBase
{
public:
    virtual ~TileProviderBase() = default;

    /// Scenes and presentations store it, so it never changes.
    int Id = 0;
    /// Names the preview picture.
    QString PreviewName;
    /// The Turkish name, a vertical bar, the English name.
    QString BilingualName = "TR|EN";
    QString copyrightNote;
    Color BackgroundColor;
    /// Offered in the base-map panel.
    bool Release = true;
    VelantoConnect::MapService MapService;
    QString fileExtension;

    JSON_FIELDS_NAMED("Id, Preview, _name, copyrightNote, BackgroundColor, Release, MapService", Id,
                      PreviewName, BilingualName, copyrightNote, BackgroundColor, Release, MapService)

    QString Name() const;
    QString CopyrightNote() const;
    QString CopyrightNoteWithoutYear() const { return copyrightNote; }
    QImage Preview() const;

    /// Takes the settings that only this kind of provider has from its entry in the provider list.
    virtual void ReadServiceSettings(JsonValue /*entry*/) {}
    /// Whether the deployment names the service's address and keys.
    virtual bool IsConfigured() const { return !BaseAddress().isEmpty(); }
    /// Keys travel in the query only.
    virtual QString GetTileURL(int resolution, int zoom, int x, int y) const = 0;
    QString GetCacheFolder(int resolution, int zoom, int x) const;
    QString GetCacheFile(int resolution, int zoom, int x, int y) const;

    /// Takes the tile from the cache, or else from the service. Gives nothing when both fail.
    Task<std::optional<TilePicture>> GetTileTexture2D(int resolution, int zoom, int x, int y,
                                                      bool saveToCache) const;
    /// The tile is filed under its own width, whatever resolution was asked for.
    bool SaveTileToCache(const QImage& texture, int zoom, int x, int y) const;

protected:
    TileProviderBase(VelantoConnect::MapService service, QString extension);

    virtual QString BaseAddress() const = 0;
    /// Keeps the base maps of one service apart in the cache; empty for a service with only one.
    virtual QString StyleFolder() const { return {}; }
};

} // namespace Dravik::VelantoConnect
