#pragma once

#include "server/session/ApplicationContainer.h"
#include "ui/extensions/ObjectExtensions.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// Destroys the item that it is placed in when nobody is signed in at that item's creation.
class RemoveIfNotLoggedIn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override
    {
        QQuickItem::componentComplete();
        if (!ApplicationContainer::IsLoggedIn && parentItem())
            SceneObjectExtensions::DisableAndDestroy(parentItem());
    }
};

} // namespace Dravik::VelantoConnect
