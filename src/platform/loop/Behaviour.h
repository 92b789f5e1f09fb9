#pragma once

#include "platform/loop/FrameLoop.h"
#include "platform/loop/TaskOwner.h"

#include <QObject>

namespace Dravik::VelantoConnect {

/// A controller that takes part in the frame loop and owns tasks. Behaviours are called in the order of
/// their creation. Not for things that come in thousands.
class Behaviour : public QObject
{
    Q_OBJECT

public:
    explicit Behaviour(QObject* parent = nullptr);

    /// A disabled behaviour gets no frame calls; its tasks go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    TaskOwner& Tasks() { return m_tasks; }

protected:
    /// Once, at the beginning of the first frame after creation, when the whole screen exists.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// When `SetEnabled` changes the state; not at creation or destruction.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    bool m_enabled = true;
    bool m_started = false;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
