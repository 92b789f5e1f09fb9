#pragma once

#include "ui/inspector/InspectContainer.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

struct TabData
{
    Sprite Icon;
    QString Title;
};

/// One tab, and the container of its elements.
class TabView : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString iconName READ IconName NOTIFY changed)

public:
    void SetContext(const TabData& data);
    QString Title() const { return m_data.Title; }
    QString IconName() const { return m_data.Icon.Glyph(); }

    /// Shows this tab.
    Q_INVOKABLE void open();

private:
    TabData m_data;
};

/// A row of tabs above the elements of the shown one, at first the first.
class InspectTabLayout : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")

public:
    InspectTabLayout();

    TabView* AddTab(const TabData& data);
    void ShowTab(const TabView* tab);
    /// Shows the tab of that title.
    void ShowTab(const TabData& data);

private:
    std::vector<TabView*> Tabs() const;
};

} // namespace Dravik::VelantoConnect
