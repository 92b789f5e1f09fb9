#pragma once

namespace Dravik::VelantoConnect::Testing {

/// While it lives, every video stays loading: its pictures and sound wait before they leave the file's
/// reader, so no player gets its first frame, and with it its length, until this is let go. What is read
/// while a player opens the file, on the thread that opens it, is not held.
class HeldVideoLoading
{
public:
    HeldVideoLoading();
    ~HeldVideoLoading();
    HeldVideoLoading(const HeldVideoLoading&) = delete;
    HeldVideoLoading& operator=(const HeldVideoLoading&) = delete;

    void LetGo();
};

/// Starts counting GStreamer's pipelines; call it before the first one that is to be counted is made. From
/// then on, a thread of GLib's pools that has no more work ends at once.
void CountPipelines();
/// The pipelines made since counting started that are not yet freed.
int LivePipelines();
/// The threads of this process, GStreamer's among them, but not those of Qt's pool, which wait a while for
/// more work.
int LiveThreads();

} // namespace Dravik::VelantoConnect::Testing
