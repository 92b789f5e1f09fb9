#pragma once

#include "ui/inspector/InspectElement.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

struct DropdownData
{
    QStringList Options;
    int DefaultValue = 0;
    QString Title;
    Sprite Icon;
    std::function<void(int)> OnValueChanged;
    /// None, or one icon name for each option.
    QStringList OptionIcons;
};

class InspectDropdown : public InspectField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QStringList options READ Options NOTIFY changed)
    Q_PROPERTY(QStringList optionIcons MEMBER m_optionIcons NOTIFY changed)
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(int align MEMBER m_alignIndex NOTIFY changed)

public:
    InspectDropdown();

    /// Appends the options to those that are there, and selects the default without reporting it.
    void ApplyData(DropdownData data);
    QStringList Options() const { return m_options; }
    void ClearOptions();

    /// An index outside the options selects the nearest one.
    int Value() const { return m_value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetIcon(const Sprite& icon) { Change(m_icon, icon); }
    void SetTextAlign(TextAlign align) { Change(m_alignIndex, static_cast<int>(align)); }

    Q_INVOKABLE void choose(int index);

private:
    QStringList m_options;
    QStringList m_optionIcons;
    int m_value = 0;
    Sprite m_icon;
    int m_alignIndex = 0;
    std::function<void(int)> m_onValueChanged;
};

using InspectLegacyDropdown = InspectDropdown;

} // namespace Dravik::VelantoConnect
