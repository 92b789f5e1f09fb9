#pragma once

#include "map/tiles/TileIdentifier.h"
#include "platform/loop/TaskOwner.h"

namespace Dravik::VelantoConnect {

/// One tile of the base map on screen: it loads its picture, fades in, and fades out when it has to go.
class MeshStreamer
{
public:
    explicit MeshStreamer(const TileIdentifier& tile);

    const TileIdentifier Tile;

    /// Asks for the picture, and reports whether it came. The report may come at once.
    void ReloadTile(std::function<void(bool loaded)> onDone);
    void FadeIn();
    /// Fades out and gives up its request. Only the first call counts.
    void DestroyFaded();

    bool IsLoading() const { return m_request.IsRunning(); }
    /// Whether it has faded out for good.
    bool IsGone() const { return m_isMarkedForDestroy && m_alpha == 0; }
    float Alpha() const { return m_alpha; }
    /// Whether nothing beneath it shows.
    bool IsOpaque() const { return m_alpha == 1 && !m_hasTransparency; }

    /// Tells one loaded picture from every other of the run.
    std::uint64_t PictureId() const { return m_pictureId; }
    /// The pixels, which the tile does not keep: a later call decodes them again.
    QImage TakePicture();
    void DropPixels() { m_picture.Image = {}; }

private:
    void OnTextureLoaded(const TilePicture& picture);
    Task<> FadeTo(float targetAlpha, float inSeconds);

    TilePicture m_picture;
    std::uint64_t m_pictureId = 0;
    bool m_hasTransparency = false;
    float m_alpha = 0;
    bool m_isMarkedForDestroy = false;
    TaskHandle m_request;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
