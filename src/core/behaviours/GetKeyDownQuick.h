#pragma once

#include "platform/input/Input.h"
#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

/// Runs an action in every frame in which a key goes down, for as long as its parent lives.
class GetKeyDownQuick : public Behaviour
{
public:
    GetKeyDownQuick(QObject* parent, KeyCode key, Action action)
        : Behaviour(parent)
        , m_key(key)
        , m_action(std::move(action))
    {}

protected:
    void Update() override
    {
        if (Input::GetKeyDown(m_key))
            Invoke(m_action);
    }

private:
    KeyCode m_key;
    Action m_action;
};

} // namespace Dravik::VelantoConnect
