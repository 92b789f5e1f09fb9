/*
 * Fills the toolbox with its categories and tools, gathers the tools into one flat list, and
 * starts with the MagicTool selected. From then on SetActiveTool switches on the view of the
 * chosen tool alone, and FollowScene keeps the toolbox enabled only while a scene is active.
 */
#include "editor/toolbox/ToolBoxBehaviour.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/toolbox/tools/ClickTools.h"
#include "editor/toolbox/tools/ColorBucketTool.h"
#include "editor/toolbox/tools/PlacingTools.h"
#include "editor/toolbox/tools/SelectionTools.h"

namespace Dravik::VelantoConnect {

ToolBoxBehaviour::ToolBoxBehaviour(const ToolHandlers& handlers)
{
    LoadCategories(handlers);
    // The categories own the tools and this list borrows them. SetActiveTool walks it, so it must
    // be full before a tool is made active.
    for (const ToolCategory* category : m_categories.Items()) {
        for (const auto& tool : category->GetTools())
            m_initializedTools.push_back(tool.get());
    }
    // The result is not checked, so LoadCategories must always register a MagicTool.
    FindTool<MagicTool>()->Select();

    EventManager::OnSceneChanged.Attach(this, &ToolBoxBehaviour::FollowScene);
    // Called once directly, to take in a scene that was active before the listener was attached.
    FollowScene();
}

void ToolBoxBehaviour::LoadCategories(const ToolHandlers& handlers)
{
    ToolCategory* selection = m_categories.Append(new ToolCategory(STR::Select()));
    selection->RegisterTool<MagicTool>(*this);
    selection->RegisterTool<CursorSelectionTool>(*this, handlers.Selection);

    ToolCategory* objects = m_categories.Append(new ToolCategory(STR::Object()));
    objects->RegisterTool<PinTool>(*this, handlers.Pins, handlers.Selection);
    objects->RegisterTool<LineTool>(*this, handlers.Lines);
    objects->RegisterTool<TextTool>(*this, handlers.Pins, handlers.Selection);
    objects->RegisterTool<ShapeTool>(*this, handlers.Pins, handlers.Selection);

    m_categories.Append(new ToolCategory(STR::Color()))
        ->RegisterTool<ColorBucketTool>(handlers.SelectionSource);
    m_categories.Append(new ToolCategory(STR::Load()))->RegisterTool<KMLTool>();
}

void ToolBoxBehaviour::SetActiveTool(ITool* tool)
{
    if (!tool)
        return;
    m_activeTool = tool;
    // Every view is set each time, so the former tool's goes off without being looked up.
    for (ITool* each : m_initializedTools)
        each->GetView().SetOn(each == tool);
}

void ToolBoxBehaviour::FollowScene()
{
    SetEnabled(SceneListView::ActiveScene() != nullptr);
    emit shownChanged();
}

} // namespace Dravik::VelantoConnect
