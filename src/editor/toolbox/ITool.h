#pragma once

#include "editor/toolbox/ToolViews.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect {

class ITool
{
public:
    virtual ~ITool() = default;
    /// Once, when it is registered in its category.
    virtual void OnStart() {}
    /// In every frame while it is the active tool.
    virtual void OnUpdate() {}
    virtual QString GetName() const = 0;
    virtual ToolView& GetView() = 0;
};

/// What a tool may ask of the toolbox that holds it.
class IToolbox
{
public:
    virtual ~IToolbox() = default;

    virtual ITool* ActiveTool() const = 0;
    /// Null changes nothing.
    virtual void SetActiveTool(ITool* tool) = 0;
    /// The task stops when the toolbox is hidden.
    virtual void BeginCoroutine(Task<> task) = 0;
    /// In the order in which they are shown.
    virtual const std::vector<ITool*>& Tools() const = 0;

    /// The first tool that is a `Tool` or derives from it, or null.
    template <typename Tool>
    Tool* FindTool() const
    {
        const auto found =
            std::ranges::find_if(Tools(), [](ITool* tool) { return dynamic_cast<Tool*>(tool); });
        return found == Tools().end() ? nullptr : static_cast<Tool*>(*found);
    }

    /// The first tool of exactly that type, or null.
    ITool* FindTool(const std::type_info& type) const
    {
        const auto found =
            std::ranges::find_if(Tools(), [&type](ITool* tool) { return typeid(*tool) == type; });
        return found == Tools().end() ? nullptr : *found;
    }
};

} // namespace Dravik::VelantoConnect
