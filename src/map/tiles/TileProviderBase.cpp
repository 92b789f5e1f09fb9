/*
 * Gets a tile's picture from the disk cache or, when online, from the service, and files it for
 * later. GetTileTexture2D leads the way: cache file, request, decoding, reachability record, and
 * saving if asked. Subclasses supply the address and the style folder, and the cache path is built
 * from these and the tile's numbers. Decode is the one test of what counts as a tile, for cached
 * files and answers alike.
 */
#include "map/tiles/TileProviderBase.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "map/tiles/MapStreamer.h"
#include "map/tiles/TileReachability.h"
#include "platform/net/Http.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "ui/Araclar.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace Dravik::VelantoConnect {

namespace {

constexpr double RequestTimeoutSeconds = 5;
// A picture with a side of exactly this length is taken for no tile.
constexpr int PlaceholderSidePixels = 8;
constexpr int LargestSidePixels = 1024;
constexpr int JpegQuality = 100;
constexpr QSize PreviewSize{320, 200};

std::optional<TilePicture> ToPicture(const QByteArray& bytes)
{
    QImage image = TilePicture::Decode(bytes);
    if (image.isNull())
        return std::nullopt;
    return TilePicture{std::move(image), bytes};
}

} // namespace

QImage TilePicture::Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const auto fits = [](int side) {
        return side > 0 && side != PlaceholderSidePixels && side <= LargestSidePixels;
    };
    // The size is read ahead of the pixels, so an oversized picture is refused without being
    // decoded. Unreadable data gives a size of -1 and fails the same test.
    const QSize size = reader.size();
    return fits(size.width()) && fits(size.height()) ? reader.read() : QImage();
}

TileProviderBase::TileProviderBase(VelantoConnect::MapService service, QString extension)
    : MapService(service)
    , fileExtension(std::move(extension))
{}

QString TileProviderBase::Name() const
{
    const QStringList names = BilingualName.split('|');
    // A name without a bar serves both languages.
    return names.size() == 1 ? names[0] : STR::Pick(names[0], names[1]);
}

QString TileProviderBase::CopyrightNote() const
{
    // Both values go in with one call, so a "%2" inside the note itself would stay as it is.
    return QString("%1 %2©").arg(copyrightNote,
                                 QString::number(QDateTime::currentDateTimeUtc().date().year()));
}

QImage TileProviderBase::Preview() const
{
    const QString pattern = ":/map/TileProviderPreviews/%1.svg";
    QSvgRenderer drawing(pattern.arg(QFile::exists(pattern.arg(PreviewName)) ? PreviewName : "Default"));
    QImage preview(PreviewSize, QImage::Format_RGB32);
    QPainter painter(&preview);
    drawing.render(&painter);
    return preview;
}

QString TileProviderBase::GetCacheFolder(int resolution, int zoom, int x) const
{
    // The service's enumeration value is part of the path, so renumbering MapService would cut off
    // the tiles already cached.
    QStringList folders{QString::number(resolution) + "px", QString::number(int(MapService)), StyleFolder(),
                        QString::number(zoom), QString::number(x)};
    // A service with one style gets no level for it: number 2, zoom 3 and column 5 at 256 pixels
    // give "256px/2/3/5", and with style 1 "256px/2/1/3/5".
    folders.removeAll(QString());
    return QDir(PathOf::Maps).filePath(folders.join('/'));
}

QString TileProviderBase::GetCacheFile(int resolution, int zoom, int x, int y) const
{
    return GetCacheFolder(resolution, zoom, x) + '/' + QString::number(y) + fileExtension;
}

Task<std::optional<TilePicture>> TileProviderBase::GetTileTexture2D(int resolution, int zoom, int x, int y,
                                                                    bool saveToCache) const
{
    const QString cacheFile = GetCacheFile(resolution, zoom, x, y);
    // A cached file that does not decode is logged, and the tile is then requested as if it were
    // absent.
    if (const auto bytes = ReadWholeFile(cacheFile)) {
        if (auto cached = ToPicture(*bytes))
            co_return cached;
        Log::Warning("The cached tile is not a picture: " + cacheFile);
    }
    if (!MapStreamer::use_online)
        co_return std::nullopt;

    // Building the address can move a provider on to its next host, so it waits until a request is
    // certain.
    const QString url = GetTileURL(resolution, zoom, x, y);
    ++Araclar::TileRequestCounter;
    const HttpReply reply = co_await Http::Send(HttpRequest::Get(url, RequestTimeoutSeconds));
    if (!reply.IsSuccess()) {
        TileReachability::RecordFailure(*this, reply.Error, url);
        co_return std::nullopt;
    }
    auto picture = ToPicture(reply.Body);
    // An answer that is no tile counts neither as a failure nor as a success for reachability.
    if (!picture) {
        Log::Warning("The answer is not a tile: "
                     + QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
        co_return std::nullopt;
    }
    TileReachability::RecordTile(*this);

    // A caller that wants the tile cached gets nothing if saving fails, even though the picture
    // has arrived.
    if (saveToCache && !SaveTileToCache(picture->Image, zoom, x, y))
        co_return std::nullopt;
    co_return picture;
}

bool TileProviderBase::SaveTileToCache(const QImage& texture, int zoom, int x, int y) const
{
    // The extension decides the encoding, so the file's content matches its name whatever format
    // the service sent.
    const bool isJpeg = fileExtension == ".jpg" || fileExtension == ".jpeg";
    if (!isJpeg && fileExtension != ".png") {
        Log::Error("'*" + fileExtension + "' encoding type for caching not specified.");
        return false;
    }

    QBuffer encoded;
    QString error = "The tile cannot be encoded.";
    // A picture 512 pixels wide goes to the "512px" folder, where a lookup at resolution 512 finds
    // it.
    QDir().mkpath(GetCacheFolder(texture.width(), zoom, x));
    // Encoding goes to memory first, so a failure there leaves the cache file untouched and the
    // preset error text in place.
    if (texture.save(&encoded, isJpeg ? "JPEG" : "PNG", isJpeg ? JpegQuality : -1)
        && WriteFileSafely(GetCacheFile(texture.width(), zoom, x, y), encoded.data(), &error))
        return true;

    Log::Error("A tile was not cached: " + error);
    return false;
}

} // namespace Dravik::VelantoConnect
