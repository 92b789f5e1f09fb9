/*
 * Builds two sliders and a toggle, each of which starts from the stored map setting and hands a
 * change directly to its setter. The limits come from MapSettings too, so a new range needs no
 * change here. Developers get one more row, which starts the KML import.
 */
#include "settings/pages/MapSettingsPage.h"

#include "core/settings/MapSettings.h"
#include "core/state/Static.h"
#include "geodata/kmltools/MapIconImport.h"
#include "ui/inspector/inputs/InspectSlider.h"

namespace Dravik::VelantoConnect {

void MapSettingsPage::OnStart()
{
    Add<InspectSlider>()->ApplyData({
        .Max = MapSettings::MaxCameraDurationMax,
        .Min = MapSettings::MaxCameraDurationMin,
        .OnValueChanged = MapSettings::SetMaxCameraDuration,
        .Title = STR::MaxCameraDuration() + " (" + STR::Seconds().toLower() + ")",
        .Value = MapSettings::MaxCameraDuration(),
    });
    Add<InspectSlider>()->ApplyData({
        .Max = MapSettings::SinglePinCameraViewAltitudeMax,
        .Min = MapSettings::SinglePinCameraViewAltitudeMin,
        .OnValueChanged = MapSettings::SetSinglePinCameraViewAltitude,
        .Title = STR::SinglePinCameraViewAltitudeString(),
        .Value = MapSettings::SinglePinCameraViewAltitude(),
    });
    AddToggle(STR::CameraRotatable(), MapSettings::CameraRotate(), MapSettings::SetCameraRotate);

    // Checked only while the page is being built, so a change of privileges shows when the rows
    // are built again.
    if (Static::IsDeveloper()) {
        AddButton(STR::ImportKMLMapData(), UpdateKMLMapData_Click)
            ->Describe(STR::Pick("Bir KML dosyasındaki önemli yerleri bu cihaza kaydeder.",
                                 "Stores the points of interest of a KML file on this device."));
    }
}

// Being static, it can be given to the button as a plain function that holds no page.
void MapSettingsPage::UpdateKMLMapData_Click()
{
    UpdateMapIconsData();
}

} // namespace Dravik::VelantoConnect
