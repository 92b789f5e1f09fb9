#pragma once

#include "ui/inspector/InspectContainer.h"

#include <memory>

namespace Dravik::VelantoConnect {

/// One item of a navigation menu, which draws its own page.
class INavigationMenuDrawer
{
public:
    virtual ~INavigationMenuDrawer() = default;
    virtual QString GetTitle() const = 0;
    virtual void Draw(InspectContainer& target) = 0;
};

struct InspectNavigationData
{
    std::vector<std::shared_ptr<INavigationMenuDrawer>> Drawers;
};

/// A menu at the left and the page of its chosen item, which is this container's content, at the right.
class InspectNavigation : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QStringList titles MEMBER m_titles NOTIFY menuChanged)
    Q_PROPERTY(int current MEMBER m_current NOTIFY changed)

public:
    InspectNavigation();

    /// Appends the items, and shows the first one's page unless a page is shown.
    void ApplyData(const InspectNavigationData& data);
    void CreateNavigationMenu(std::shared_ptr<INavigationMenuDrawer> drawer);
    Q_INVOKABLE void showPage(int index);

signals:
    void menuChanged();

private:
    std::vector<std::shared_ptr<INavigationMenuDrawer>> m_drawers;
    QStringList m_titles;
    int m_current = -1;
};

} // namespace Dravik::VelantoConnect
