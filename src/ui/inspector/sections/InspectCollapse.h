#pragma once

#include "ui/inspector/InspectContainer.h"

namespace Dravik::VelantoConnect {

struct CollapseData
{
    Action OnClicked;
    /// Whether it is open while nothing is remembered.
    bool StartValue = false;
    QString Title;
};

/// A section that folds away. Whether it is open is kept in the preferences under its title.
class InspectCollapse : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool open READ IsOn NOTIFY changed)

public:
    InspectCollapse();

    void SetContext(CollapseData data);
    QString Title() const { return m_data.Title; }
    bool IsOn() const { return m_open; }
    void Show() { Change(m_open, true); }
    void Hide() { Change(m_open, false); }
    void Toggle();

    static bool TryGetHistory(const CollapseData& data);
    void SaveHistory(bool isOn) const;

    Q_INVOKABLE void click();

private:
    bool ShowsChildren() const override { return m_open; }

    CollapseData m_data;
    bool m_open = true;
};

} // namespace Dravik::VelantoConnect
