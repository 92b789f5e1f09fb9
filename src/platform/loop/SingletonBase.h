#pragma once

#include <vector>

namespace Dravik::VelantoConnect {

namespace Single {

/// Makes the live object of type T findable by the class and its subclasses. It creates nothing; of
/// several objects the oldest is the instance.
template <typename T>
class PrivateSingletonBase
{
public:
    PrivateSingletonBase(const PrivateSingletonBase&) = delete;
    PrivateSingletonBase& operator=(const PrivateSingletonBase&) = delete;

protected:
    PrivateSingletonBase() { s_live.push_back(this); }
    ~PrivateSingletonBase() { std::erase(s_live, this); }

    /// Null while no object of the type exists.
    static T* Instance() { return s_live.empty() ? nullptr : static_cast<T*>(s_live.front()); }

private:
    static inline std::vector<PrivateSingletonBase*> s_live;
};

/// Makes the live object of type T findable by everyone.
template <typename T>
class SingletonBase : public PrivateSingletonBase<T>
{
public:
    using PrivateSingletonBase<T>::Instance;
};

} // namespace Single

/// A screen module that others find and ask to redraw itself.
template <typename T>
class SingletonBase : public Single::SingletonBase<T>
{
public:
    /// Does nothing while the module's screen is not open.
    static void Refresh()
    {
        if (SingletonBase* instance = Single::SingletonBase<T>::Instance())
            instance->onRefresh();
    }

protected:
    ~SingletonBase() = default;
    virtual void onRefresh() {}
};

} // namespace Dravik::VelantoConnect
