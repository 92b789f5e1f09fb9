#pragma once

#include "platform/loop/Behaviour.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// A controller that makes QObjects of one kind and keeps the list of them. They live until they are
/// destroyed through it, or with it.
template <typename T>
class InstantiateBehaviour : public Behaviour
{
public:
    using Behaviour::Behaviour;

    T* CreateObject() { return m_objects.emplace_back(OnBuildTemplate()); }

    void DestroyObjectAt(int index)
    {
        T* object = m_objects.at(index);
        m_objects.erase(m_objects.begin() + index);
        OnDestroyTemplate(object);
    }

    /// Leaves alone an object that was not made here.
    void DestroyObject(T* object)
    {
        if (const auto found = std::ranges::find(m_objects, object); found != m_objects.end())
            DestroyObjectAt(static_cast<int>(found - m_objects.begin()));
    }

    int InstantiatedObjectCount() const { return static_cast<int>(m_objects.size()); }
    const std::vector<T*>& InstantiatedObjects() const { return m_objects; }

protected:
    virtual T* OnBuildTemplate() { return new T(this); }
    virtual void OnDestroyTemplate(T* object) { object->deleteLater(); }

private:
    std::vector<T*> m_objects;
};

} // namespace Dravik::VelantoConnect
