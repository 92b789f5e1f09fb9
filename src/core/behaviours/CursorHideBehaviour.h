#pragma once

#include "platform/loop/Behaviour.h"

#include <qqml.h>

namespace Dravik::VelantoConnect {

/// While it exists, the cursor is hidden whenever the mouse has rested for two seconds.
class CursorHideBehaviour : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;
    ~CursorHideBehaviour() override;

protected:
    void Update() override;

private:
    void SetCursorHidden(bool hidden);

    double m_restSeconds = 0;
    bool m_isHidden = false;
};

} // namespace Dravik::VelantoConnect
