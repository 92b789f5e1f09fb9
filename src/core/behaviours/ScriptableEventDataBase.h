#pragma once

#include <algorithm>
#include <vector>

namespace Dravik::VelantoConnect {

template <typename Data>
class IOnDataChanged
{
public:
    virtual void OnScriptableDataChanged(const Data& data) = 0;

protected:
    ~IOnDataChanged() = default;
};

/// A channel that hands a value to its listeners, the last registered first, and then to itself. A listener
/// unregisters before it is destroyed, and may do so while it is called.
template <typename Data, typename Listener = IOnDataChanged<Data>>
class ScriptableEventDataBase
{
public:
    void Register(Listener* listener) { m_listeners.push_back(listener); }

    bool Unregister(Listener* listener)
    {
        const auto found = std::ranges::find(m_listeners, listener);
        if (found == m_listeners.end())
            return false;
        m_listeners.erase(found);
        return true;
    }

    void RaiseChanged(const Data& data)
    {
        for (std::size_t left = m_listeners.size(); left > 0; left = std::min(left - 1, m_listeners.size()))
            m_listeners[left - 1]->OnScriptableDataChanged(data);
        OnScriptableDataChanged(data);
    }

protected:
    ~ScriptableEventDataBase() = default;
    virtual void OnScriptableDataChanged(const Data& data) = 0;

private:
    std::vector<Listener*> m_listeners;
};

} // namespace Dravik::VelantoConnect
