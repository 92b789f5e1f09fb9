#pragma once

#include "core/state/EventManager.h"
#include "platform/loop/Behaviour.h"
#include "presenter/header/SunumOrtaBaslikModulu.h"
#include "presenter/screen/SunumHaritaModulu.h"

namespace Dravik::VelantoConnect {

/// The presenter's header module: it has the screen's modules refresh on every scene change.
class SunumBaslikModulu : public Behaviour, public SingletonBase<SunumBaslikModulu>
{
private:
    void Start() override
    {
        EventManager::OnSceneChanged.Attach(this, &SunumBaslikModulu::onRefresh,
                                            SceneChangedOrder::DrawScene);
        onRefresh();
    }

    void onRefresh() override
    {
        SunumOrtaBaslikModulu::Refresh();
        SunumHaritaModulu::Refresh();
    }
};

} // namespace Dravik::VelantoConnect
