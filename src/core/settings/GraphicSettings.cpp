/*
 * Keeps the window mode, the post-processing switch and the frame pacing in the preference store,
 * and applies the first and the last of them to the running application. `SetVsyncCount` stores a
 * count and at once paces the loop by it, while `ApplyFramePacing` alone applies what is already
 * stored.
 */
#include "core/settings/GraphicSettings.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/RangedPreference.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace Dravik::VelantoConnect {

namespace {

constexpr double TargetFramesPerSecond = 60;
// A stored count outside 0 to 3 reads as 0, which means off.
constexpr RangedPreference<int> Vsync{PreferenceKeys::VsyncCount, 0, 0, GraphicSettings::VsyncCountMax};

double DisplayRefreshRate()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing screen, or one that reports a rate of 1 or less, counts as 60 Hz, so the pacing
    // has a usable rate to divide.
    return screen && screen->refreshRate() > 1 ? screen->refreshRate() : TargetFramesPerSecond;
}

} // namespace

bool GraphicSettings::IsFullScreen()
{
    return Input::Window()->windowStates().testFlag(Qt::WindowFullScreen);
}

void GraphicSettings::SetFullScreen(bool fullScreen)
{
    Preferences::SetBool(PreferenceKeys::FullScreen, fullScreen);
    Input::Window()->setWindowStates(
        Input::Window()->windowStates().setFlag(Qt::WindowFullScreen, fullScreen));
}

void GraphicSettings::ShowWindow()
{
    // Mobile ignores the stored mode, and returns before the handler below is connected.
    if (Static::IsMobile) {
        Input::Window()->show();
        return;
    }
    if (Preferences::GetBool(PreferenceKeys::FullScreen))
        Input::Window()->showFullScreen();
    else
        Input::Window()->show();
    // Full screen left or entered by the window manager's own means is remembered as well; a minimised
    // window keeps what it was.
    QObject::connect(Input::Window(), &QWindow::windowStateChanged, Input::Window(),
                     [](Qt::WindowState state) {
                         if (state != Qt::WindowMinimized)
                             Preferences::SetBool(PreferenceKeys::FullScreen, state == Qt::WindowFullScreen);
                     });
}

bool GraphicSettings::IsPostProcessingOn()
{
    return Preferences::GetBool(PreferenceKeys::IsPostProcessingOn, true);
}

void GraphicSettings::SetIsPostProcessingOn(bool on)
{
    Preferences::SetBool(PreferenceKeys::IsPostProcessingOn, on);
}

bool GraphicSettings::RunsPostProcessing(bool forceRun)
{
    // Forcing lifts only the mobile limit; effects that the user has switched off stay off.
    return (!Static::IsMobile || forceRun) && IsPostProcessingOn();
}

int GraphicSettings::VsyncCount()
{
    return Vsync.Get();
}

void GraphicSettings::SetVsyncCount(int count)
{
    Vsync.Set(count);
    ApplyFramePacing();
}

QString GraphicSettings::VsyncTranslator(int count)
{
    const QStringList names = {STR::OffBestPerformance(), STR::Low(), STR::Medium(), STR::High()};
    // The position in the list is the count; a count without a name is shown as its number.
    return names.value(count, QString::number(count));
}

void GraphicSettings::ApplyFramePacing()
{
    const int count = Static::IsMobile ? 0 : VsyncCount();
    // A count of 2 on a 144 Hz display gives 72 frames a second. The test for 0 also keeps the
    // division valid.
    FrameLoop::SetFrameRate(count == 0 ? TargetFramesPerSecond : DisplayRefreshRate() / count);
}

} // namespace Dravik::VelantoConnect
