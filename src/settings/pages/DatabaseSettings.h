#pragma once

#include "core/text/STR.h"
#include "settings/window/SettingsBehaviour.h"

namespace Dravik::VelantoConnect {

/// The page that clears what this device keeps for offline use.
class DatabaseSettings : public SettingsBehaviour
{
public:
    /// The home screen's list does the clearing. While nothing is attached, the row is disabled.
    static inline Event<> OnDeleteOfflineFilesClicked;

    DatabaseSettings()
        : SettingsBehaviour("storage")
    {}

    QString GetTitle() const override { return STR::DatabaseSettings(); }
    QString GetButtonTitle() const override { return STR::Database(); }

private:
    void OnStart() override;
};

} // namespace Dravik::VelantoConnect
