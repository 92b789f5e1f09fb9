#pragma once

#include "core/text/STR.h"
#include "settings/window/SettingsBehaviour.h"

namespace Dravik::VelantoConnect {

/// Edits `UserSettings` and the interface language.
class UserSettingsPage : public SettingsBehaviour
{
public:
    UserSettingsPage()
        : SettingsBehaviour("person")
    {}

    QString GetTitle() const override { return STR::UserSettings(); }
    QString GetButtonTitle() const override { return STR::User(); }

private:
    void OnStart() override;
    void AddGeneralRows();
    void AddMediaRows();
    void AddFixedPointRows();
    void AddLanguageRow();

    /// A row that offers the values from 0 to `last`.
    template <typename Enum>
    void AddChoice(const QString& label, Enum selected, Enum last, QString (*name)(Enum), void (*store)(Enum))
    {
        Add<IN_InspectDropdown>()
            ->SetOptionsFromEnum(selected, last, name)
            ->AddOnValueChangedListener([store](int index) { store(static_cast<Enum>(index)); })
            ->SetText(label);
    }
    /// A row that offers these numbers.
    void AddChoice(const QString& label, int selected, std::vector<int> numbers, QString (*name)(int),
                   void (*store)(int));
};

} // namespace Dravik::VelantoConnect
