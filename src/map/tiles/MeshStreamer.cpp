/*
 * Carries one tile from request to removal, changing its alpha frame by frame in tasks that it
 * owns. ReloadTile loads the picture, FadeIn brings alpha to 1, and DestroyFaded takes it to 0,
 * after which IsGone holds. The decoded pixels are dropped when a fade ends, while the encoded
 * bytes stay for TakePicture.
 */
#include "map/tiles/MeshStreamer.h"

#include "core/config/InitConfig.h"
#include "map/tiles/MapsConfig.h"
#include "platform/loop/FrameLoop.h"

#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float FadeOutSeconds = 1;
constexpr double FadeOutSpreadSeconds = 0.5;

/// Several services send an alpha channel that is opaque throughout.
bool HasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    // Four bytes per pixel leave no padding at the ends of rows, so the pixels can be read as one
    // run.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const auto* first = reinterpret_cast<const QRgb*>(pixels.constBits());
    return std::any_of(first, first + pixels.width() * pixels.height(),
                       [](QRgb pixel) { return qAlpha(pixel) < 255; });
}

} // namespace

MeshStreamer::MeshStreamer(const TileIdentifier& tile)
    : Tile(tile)
{}

void MeshStreamer::ReloadTile(std::function<void(bool)> onDone)
{
    // A reload must not be answered by the request before it.
    m_request.Stop();
    auto load = MapsConfig::GetCustomTileProvider(Tile.MapType)
                    .GetTileTexture2D(InitConfig::Get().TileResolution, Tile.ZoomLevel, Tile.GetTileX(),
                                      Tile.GetTileY(), false);
    m_request = m_tasks.Run(std::move(load), [this, onDone](const std::optional<TilePicture>& picture) {
        if (picture)
            OnTextureLoaded(*picture);
        onDone(picture.has_value());
    });
}

void MeshStreamer::OnTextureLoaded(const TilePicture& picture)
{
    static std::uint64_t lastPictureId = 0;
    // Ids start at 1, so 0 means that no picture has loaded yet.
    m_pictureId = ++lastPictureId;
    m_picture = picture;
    m_hasTransparency = HasTransparency(picture.Image);
}

void MeshStreamer::FadeIn()
{
    m_alpha = 0;
    m_tasks.Run(FadeTo(1, FadeInSeconds));
}

void MeshStreamer::DestroyFaded()
{
    if (std::exchange(m_isMarkedForDestroy, true))
        return;
    // A fade-in still running would pull alpha against the fade-out.
    m_tasks.StopAll();
    m_tasks.Run(FadeTo(0, FadeOutSeconds + float(QRandomGenerator::global()->bounded(FadeOutSpreadSeconds))));
}

QImage MeshStreamer::TakePicture()
{
    return m_picture.Image.isNull() ? TilePicture::Decode(m_picture.Bytes)
                                    : std::exchange(m_picture.Image, {});
}

Task<> MeshStreamer::FadeTo(float targetAlpha, float inSeconds)
{
    while (m_alpha != targetAlpha) {
        const float step = FrameLoop::DeltaTime() / inSeconds;
        // The clamp lands exactly on the target, which ends the loop: at 0.1 seconds a frame and
        // 0.25 in all, the step is 0.4 and alpha goes 0, 0.4, 0.8, 1.
        m_alpha = std::clamp(targetAlpha, m_alpha - step, m_alpha + step);
        co_await NextFrame();
    }
    // If it was in view, it has been drawn by now.
    DropPixels();
}

} // namespace Dravik::VelantoConnect
