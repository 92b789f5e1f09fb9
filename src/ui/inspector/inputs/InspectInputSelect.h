#pragma once

#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

struct InputSelectData
{
    /// Whether there is something to clear; asked when the pointer enters the field.
    std::function<bool()> ClearButtonCondition;
    Action OnClearClicked;
    Action OnClicked;
    QString Text;
};

/// A field that shows what was chosen elsewhere, opens that choice on a click, and can be cleared.
class InspectInputSelect : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(bool clearShown MEMBER m_clearShown NOTIFY changed)

public:
    InspectInputSelect();

    void ApplyData(InputSelectData data);
    /// A long text is cut short.
    void RefreshText(const QString& newText);

    Q_INVOKABLE void click();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void setHovered(bool hovered);

private:
    InputSelectData m_data;
    bool m_clearShown = false;
};

} // namespace Dravik::VelantoConnect
