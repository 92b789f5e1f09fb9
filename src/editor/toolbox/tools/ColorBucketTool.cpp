/*
 * Keeps the current colour in the tool's swatch and carries it between the selection and the
 * picker. A new selection loads its colour into the swatch, and a pick goes to the swatch first
 * and then to the selected markers. The placing tools read the swatch for new markers.
 */
#include "editor/toolbox/tools/ColorBucketTool.h"

#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/MarkerCommands.h"
#include "model/Records.h"
#include "ui/inspector/Inspect.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double WindowWidthPixels = 340;

} // namespace

void ColorBucketTool::OnStart()
{
    m_view.Describe(GetName(),
                    STR::Pick("Seçili ve yeni göstergelerin rengi.",
                              "The color of the selected markers and of new ones."),
                    RuntimeAssets::ToolbarResourceIconProvider.GetColorBucketIcon());
    SetColor(DefaultColor);
    m_view.OnClick.Attach(&m_view, [this] { OnColorBucketClicked(); });
    m_selectionController.OnSelectionChanged().Attach(&m_view, [this] { OnSelectionChanged(); });
}

QString ColorBucketTool::GetName() const
{
    return STR::ColorTool();
}

void ColorBucketTool::OnSelectionChanged()
{
    // The first marker decides for a mixed selection. An empty one changes nothing, so the last
    // colour stays for new markers.
    if (const auto selection = m_selectionController.GetActiveSelections(); !selection.empty())
        SetColor(selection.front()->GetColor());
}

void ColorBucketTool::OnColorBucketClicked()
{
    if (!OwnsActiveScene())
        return;

    InspectWindow* window = RuntimeInspectEditor::DrawWindow(
        GetName(), InspectWindowUtils::GetTargetLocation("ColorBucketSettings"));
    window->SetWidth(WindowWidthPixels);
    auto* picker = window->Add<InspectBigColorPicker>();
    picker->SetCurrentColor(GetColor());
    // Attached after the starting colour is set, so opening the window cannot recolour the
    // selection.
    picker->onValueChanged.Attach(&m_view, [this](Color color) { OnColorPicked(color); });
}

void ColorBucketTool::OnColorPicked(Color color)
{
    SetColor(color);
    const auto selection = m_selectionController.GetActiveSelections();
    // Picks arrive after the click that opened the window, so the check made there does not cover
    // them.
    if (selection.empty() || !OwnsActiveScene())
        return;
    for (const MarkerPtr& marker : selection)
        MarkerCommands::Recolor(*marker, color);
    SaveActiveScene();
}

} // namespace Dravik::VelantoConnect
