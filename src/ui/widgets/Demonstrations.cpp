/*
 * Holds two developer aids that work from frame callbacks: one writes a window count into its
 * target, the other steps through prepared toasts. `Start` has to fill the samples before `Update`
 * can pop one.
 */
#include "ui/widgets/Demonstrations.h"

#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "ui/inspector/windows/InspectWindow.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

void WindowTest::Update()
{
    // Set by property name, so the target can be any item with a `text` property.
    if (Target())
        Target()->setProperty("text", QString("Window Count : %1").arg(InspectWindow::TotalWindowCount()));
}

void TestPopup::Start()
{
    // Whole builders are stored by copy, and none shows before its `Pop`.
    m_samples = {
        Popup::New().Text("Plain"),
        Popup::New().Text("Brief").Time(0.5f),
        Popup::New().Text("Saved").Icon(RuntimeAssets::Success).Background(Popup::SuccessColor),
        Popup::New().Text("Careful").Icon(RuntimeAssets::InfoIcon).Background(Popup::WarningColor),
        Popup::New().Text("Failed").Icon(RuntimeAssets::ErrorIcon).Background(Popup::ErrorColor).Time(3),
        Popup::New().Text("Working").Icon(RuntimeAssets::LoadingIcon, true).Time(4),
        Popup::New().Text("Coloured", Popup::SuccessColor).Icon(RuntimeAssets::Copy, Popup::WarningColor),
        Popup::New().Icon(RuntimeAssets::WifiIcon),
    };
}

void TestPopup::Update()
{
    if (!Input::GetKeyDown(KeyCode::Space))
        return;
    m_samples[m_next].Pop();
    // `m_next` counts from 0, so the log runs from 1/8 to 8/8; then (7 + 1) % 8 leads back to the
    // first.
    Log::Info(QString("%1/%2").arg(m_next + 1).arg(m_samples.size()));
    m_next = (m_next + 1) % m_samples.size();
}

} // namespace Dravik::VelantoConnect
