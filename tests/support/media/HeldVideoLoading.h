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

} // namespace Dravik::VelantoConnect::Testing
