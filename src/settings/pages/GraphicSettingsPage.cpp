/*
 * Builds the rows for full screen, post-processing and VSync, each of which passes a change
 * straight to GraphicSettings. In the mobile edition only a notice is added. The full-screen row
 * also follows the window itself, and the VSync row adds a warning below when it is turned on.
 */
#include "settings/pages/GraphicSettingsPage.h"

#include "core/settings/GraphicSettings.h"
#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "ui/inspector/Inspect.h"
#include "ui/theme/Markup.h"
#include "ui/toasts/Popup.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

constexpr double ComparisonHeightPixels = 220;
constexpr double WarningFontSize = 27;

} // namespace

void GraphicSettingsPage::OnStart()
{
    // OnStart builds the rows anew, so a warning row from an earlier build must not be written to.
    // With null, the next warning adds its own row.
    m_vsyncWarning = nullptr;
    if (AddNoticeIfMobile())
        return;

    IN_Toggle* fullScreen =
        AddToggle(STR::FullScreen(), GraphicSettings::IsFullScreen(), GraphicSettings::SetFullScreen);
    // The window manager may refuse the change, or make one of its own.
    connect(Input::Window(), &QWindow::windowStateChanged, fullScreen,
            [fullScreen] { fullScreen->Set({fullScreen->Title(), GraphicSettings::IsFullScreen()}); });
    Add<InspectDivider>();
    AddPostProcessingRows();
    AddVsyncRow();
}

void GraphicSettingsPage::AddPostProcessingRows()
{
    auto* comparison =
        Add<InspectImage>()->Set(GetSprite("post_processing_comparison_" + STR::Pick("tr", "en")));
    comparison->SetTitle(STR::Pick("Efektsiz ve efektli sunum", "A presentation without and with effects"));
    comparison->SetInteractable(false);
    comparison->SetHeight(ComparisonHeightPixels);
    AddToggle(Markup(STR::PostProcessing()), GraphicSettings::IsPostProcessingOn(),
              GraphicSettings::SetIsPostProcessingOn);
}

void GraphicSettingsPage::AddVsyncRow()
{
    Add<IN_InspectDropdown>()
        ->SetOptionsFromEnum(GraphicSettings::VsyncCount(), GraphicSettings::VsyncCountMax,
                             GraphicSettings::VsyncTranslator)
        ->AddOnValueChangedListener([this](int count) { OnVsyncSettingChanged(count); })
        ->SetText("VSync");
}

void GraphicSettingsPage::OnVsyncSettingChanged(int newVsync)
{
    // Going from 0 to 1 adds the row, back to 0 blanks its text, and 1 again fills the same row.
    // It is kept because a further Add would leave one more row after each switch.
    if (newVsync != 0) {
        if (!m_vsyncWarning)
            m_vsyncWarning = Add<IN_OnlyText>();
        m_vsyncWarning->Set(
            Markup(STR::Pick("<b>Uyarı</b> : Vsync performansı kayda değer oranda düşürebilir.",
                             "<b>Warning</b> : Vsync can lower the performance considerably.")),
            Popup::ErrorColor, WarningFontSize);
    } else if (m_vsyncWarning) {
        m_vsyncWarning->Set({});
    }
    GraphicSettings::SetVsyncCount(newVsync);
}

} // namespace Dravik::VelantoConnect
