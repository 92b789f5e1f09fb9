#pragma once

#include "core/text/STR.h"
#include "settings/rows/IN_KeySelector.h"
#include "settings/window/SettingsBehaviour.h"

namespace Dravik::VelantoConnect {

/// Edits `KeyboardSettings`, in the desktop edition. The keys are stored when the page is left.
class KeyboardSettingsPage : public SettingsBehaviour
{
public:
    KeyboardSettingsPage()
        : SettingsBehaviour("keyboard")
    {}

    QString GetTitle() const override { return STR::KeySettings(); }
    QString GetButtonTitle() const override { return STR::Keys(); }

private:
    void OnStart() override;
    void OnExit() override;
    bool TakeInput() override { return m_selector && m_selector->TakeInput(); }
    void OfferReset();

    /// Null in the mobile edition.
    IN_KeySelector* m_selector = nullptr;
};

} // namespace Dravik::VelantoConnect
