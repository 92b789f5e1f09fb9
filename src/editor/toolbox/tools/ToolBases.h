#pragma once

#include "editor/toolbox/ITool.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

/// A tool whose view is one button.
class ClickToolBase : public ITool
{
public:
    void OnStart() override
    {
        m_view.Describe(GetName(), GetUsage(), GetIcon());
        m_view.OnClick.Attach(&m_view, [this] { OnClick(); });
    }
    ToolView& GetView() override { return m_view; }

protected:
    static const IResourceIconProvider& Icons() { return RuntimeAssets::ToolbarResourceIconProvider; }

    /// The second line of its hover help.
    virtual QString GetUsage() const = 0;
    virtual Sprite GetIcon() const = 0;
    virtual void OnClick() = 0;

private:
    ToolView m_view;
};

/// A tool that a click makes the active one.
class BaseSelectableTool : public ClickToolBase
{
public:
    explicit BaseSelectableTool(IToolbox& toolbox)
        : m_toolbox(toolbox)
    {}

    void Select() { m_toolbox.SetActiveTool(this); }

protected:
    IToolbox& Toolbox() const { return m_toolbox; }

private:
    void OnClick() override { Select(); }

    IToolbox& m_toolbox;
};

} // namespace Dravik::VelantoConnect
