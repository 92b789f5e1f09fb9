#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

class GraphicSettings
{
public:
    static constexpr int VsyncCountMax = 3;

    /// The state of the application's window.
    static bool IsFullScreen();
    static void SetFullScreen(bool fullScreen);
    /// Shows that window as the user last asked for it.
    static void ShowWindow();

    static bool IsPostProcessingOn();
    static void SetIsPostProcessingOn(bool on);
    /// Whether a view shows its effects: the mobile edition leaves them out unless the view forces them.
    static bool RunsPostProcessing(bool forceRun = false);

    /// Display refreshes for each frame; 0 is off.
    static int VsyncCount();
    static void SetVsyncCount(int count);
    static QString VsyncTranslator(int count);

    /// Paces the frame loop by the stored count; at 60 frames a second when that is off, and on mobile.
    static void ApplyFramePacing();
};

} // namespace Dravik::VelantoConnect
