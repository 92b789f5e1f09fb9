#pragma once

namespace Dravik::VelantoConnect {

class IVideoPlayer
{
public:
    /// Unlike `Play` and `Pause`, it shows the audience which of the two it did.
    virtual void PlayPause() = 0;
    virtual void Pause() = 0;
    virtual void Play() = 0;
    /// These move by one frame's worth of fast winding, so a held button calls them in every frame.
    virtual void Skip() = 0;
    virtual void SkipBack() = 0;
    virtual void Restart() = 0;
    virtual void Stop() = 0;

protected:
    ~IVideoPlayer() = default;
};

} // namespace Dravik::VelantoConnect
