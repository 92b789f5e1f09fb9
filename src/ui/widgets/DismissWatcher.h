#pragma once

#include "ui/effects/ComponentBehaviour.h"

namespace Dravik::VelantoConnect {

/// Tells an item that is open for a moment about the things that usually close it. It takes no input away.
class DismissWatcher : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DismissWatcher(QObject* parent = nullptr);

signals:
    /// The left button went down outside the item.
    void pressedBeside();
    /// The right button went down anywhere.
    void rightPressed();
    void sceneChanged();

private:
    void Update() override;
};

} // namespace Dravik::VelantoConnect
