#pragma once

#include "model/tree/IconData.h"
#include "ui/inspector/InspectElement.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

struct IconPickerData
{
    QString Title;
    IconData SelectedIcon;
    Action OnSelectButtonClicked;
};

/// An icon field. A click opens the icon picker window, whose choices then come to this field alone.
class InspectIconPicker : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER m_icon NOTIFY changed)

public:
    InspectIconPicker();

    void ApplyData(IconPickerData data);
    /// Whether the picker window is open.
    bool IsOn() const;

    std::function<void(IconData)> OnIconSelected;

    Q_INVOKABLE void select();

private:
    void Choose(IconData icon);

    Sprite m_icon;
    Action m_onSelectClicked;
};

} // namespace Dravik::VelantoConnect
