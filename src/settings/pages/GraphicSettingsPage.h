#pragma once

#include "core/text/STR.h"
#include "settings/window/SettingsBehaviour.h"

namespace Dravik::VelantoConnect {

/// Edits `GraphicSettings`, in the desktop edition.
class GraphicSettingsPage : public SettingsBehaviour
{
public:
    GraphicSettingsPage()
        : SettingsBehaviour("desktop_windows")
    {}

    QString GetTitle() const override { return STR::GraphicsSettings(); }
    QString GetButtonTitle() const override { return STR::Graphics(); }

private:
    void OnStart() override;
    void AddPostProcessingRows();
    void AddVsyncRow();
    void OnVsyncSettingChanged(int newVsync);

    /// Null until the warning is first needed.
    IN_OnlyText* m_vsyncWarning = nullptr;
};

} // namespace Dravik::VelantoConnect
