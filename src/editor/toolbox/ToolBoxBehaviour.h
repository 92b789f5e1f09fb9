/*
 * Presents the map tools to QML in categories and passes each update to the one active tool. A
 * category owns its tools, while the toolbox keeps plain pointers to them. Tools reach it as
 * IToolbox, to change the active tool or to run a coroutine.
 */
#pragma once

#include "editor/toolbox/ToolCategory.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// The editor's side of the tools.
struct ToolHandlers
{
    ISelectionHandler& Selection;
    IPinDrawHandler& Pins;
    ILineDrawHandler& Lines;
    ISelectionController& SelectionSource;
};

/// The palette of map tools. It is shown while a scene is open, and keeps one selectable tool active.
class ToolBoxBehaviour : public Behaviour, public IToolbox, public Single::SingletonBase<ToolBoxBehaviour>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(bool shown READ IsEnabled NOTIFY shownChanged)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* categories READ Categories CONSTANT)

public:
    explicit ToolBoxBehaviour(const ToolHandlers& handlers);

    ITool* ActiveTool() const override { return m_activeTool; }
    void SetActiveTool(ITool* tool) override;
    void BeginCoroutine(Task<> task) override { Tasks().Run(std::move(task)); }
    const std::vector<ITool*>& Tools() const override { return m_initializedTools; }
    ObjectListModel* Categories() { return &m_categories; }

signals:
    void shownChanged();

private:
    // Calls through the pointer without a check, so a tool has to be active before the first
    // update.
    void Update() override { m_activeTool->OnUpdate(); }
    // Also drops a switch to the selection tool that is still waiting for the end of the frame.
    void OnDisable() override { Tasks().StopAll(); }
    void LoadCategories(const ToolHandlers& handlers);
    void FollowScene();

    ObjectList<ToolCategory> m_categories;
    std::vector<ITool*> m_initializedTools;
    ITool* m_activeTool = nullptr;
};

} // namespace Dravik::VelantoConnect
