#pragma once

#include "core/text/STR.h"
#include "settings/window/SettingsBehaviour.h"

namespace Dravik::VelantoConnect {

/// Edits `MapSettings`. A developer can also import points of interest here.
class MapSettingsPage : public SettingsBehaviour
{
public:
    MapSettingsPage()
        : SettingsBehaviour("map")
    {}

    QString GetTitle() const override { return STR::MapSettings(); }
    QString GetButtonTitle() const override { return STR::Map(); }

private:
    void OnStart() override;
    static void UpdateKMLMapData_Click();
};

} // namespace Dravik::VelantoConnect
