#pragma once

#include "platform/loop/Event.h"

#include <utility>
#include <vector>

namespace Dravik::VelantoConnect {

/// Work that one screen leaves for the start of the next.
class HandOver
{
public:
    void Add(Action action) { m_actions.push_back(std::move(action)); }
    bool IsEmpty() const { return m_actions.empty(); }

    /// Runs the actions in the order added, and forgets them.
    void RunOnce()
    {
        for (const Action& action : std::exchange(m_actions, {}))
            Guarded(action);
    }

private:
    std::vector<Action> m_actions;
};

} // namespace Dravik::VelantoConnect
