#pragma once

#include "core/text/STR.h"
#include "settings/window/SettingsBehaviour.h"

namespace Dravik::VelantoConnect {

/// The page on which the password is changed. As a link it opens the account's web page instead.
class AccountSettings : public SettingsBehaviour
{
public:
    AccountSettings()
        : SettingsBehaviour("account_circle")
    {}

    QString GetTitle() const override { return STR::AccountSettings(); }
    QString GetButtonTitle() const override { return STR::Account(); }
    void OnMenuClick() override;

private:
    void OnStart() override;
};

} // namespace Dravik::VelantoConnect
