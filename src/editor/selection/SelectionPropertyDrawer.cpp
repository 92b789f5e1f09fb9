/*
 * Redraws the inspector on each change of selection and writes its edits to the selected markers.
 * The old general fields are cleared first, then the new selection is taken over, m_fields draws
 * what depends on the kind, and the name and coordinates follow. A coordinate edit goes to the
 * record, then to the object on the map, and is saved. Changes made elsewhere come back to the
 * coordinate inputs through the save event.
 */
#include "editor/selection/SelectionPropertyDrawer.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/MarkerNames.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "ui/registry/RuntimeAssets.h"

#include <QRegularExpression>

namespace Dravik::VelantoConnect {

namespace {

// The two-character break is tried first, so "a\r\nb" becomes "a b" with one space, not two.
QString OnOneLine(QString text)
{
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    return text.replace(lineBreak, " ");
}

void MoveTo(MapMarkerData& marker, Vector2 coordinate)
{
    // An unchanged coordinate ends here, without a save. The record must have at least one
    // coordinate, which the caller checks before it draws the inputs.
    if (std::exchange(marker.Coordinates.front(), coordinate) == coordinate)
        return;
    if (const MapMarker* object = MapMarker::Of(marker))
        object->Points().front()->SetPosition(coordinate);
    SaveActiveScene();
}

} // namespace

SelectionPropertyDrawer::SelectionPropertyDrawer(ISelectionController& selectionController)
    : m_selectionController(selectionController)
{
    selectionController.OnSelectionChanged().Attach(this, &SelectionPropertyDrawer::OnSelectionChanged);
}

void SelectionPropertyDrawer::OnSelectionChanged()
{
    // An edit that is under way ends here, while it still has its own selection.
    m_generalPanel->Clear();
    m_nameInput = nullptr;

    // Read before the list is replaced, because IsShown looks at that list. The signal then goes
    // out only when the inspector appears or disappears, not when one selection follows another.
    const bool wasShown = IsShown();
    m_activeSelections = m_selectionController.GetActiveSelections();
    // Called for an empty selection too, unlike the general properties, which need a first marker.
    m_fields.DrawProperties(m_activeSelections);
    if (IsShown())
        DrawSelectionGeneralProperties();
    if (!OwnsActiveScene())
        m_generalPanel->SetInteractable(false);
    if (IsShown() != wasShown)
        emit shownChanged();
}

void SelectionPropertyDrawer::DrawSelectionGeneralProperties()
{
    const MapMarkerData& first = *m_activeSelections.front();
    const bool isSingle = m_activeSelections.size() == 1;

    auto* nameRow = m_generalPanel->Add<InspectHorizontalLayout>();
    if (isSingle)
        nameRow->Add<InspectIcon>()->Set(RuntimeAssets::GetIconForMarker(first));
    DrawName(nameRow);

    // DrawCoordinate reads the first coordinate unchecked, so this condition has to rule out
    // records that have none.
    if (isSingle && !first.IsGroupMarker && !first.Coordinates.empty()) {
        auto* coordinateRow = m_generalPanel->Add<InspectHorizontalLayout>();
        DrawCoordinate(coordinateRow, "x", &Vector2::x);
        DrawCoordinate(coordinateRow, "y", &Vector2::y);
    }
}

void SelectionPropertyDrawer::DrawName(InspectContainer* row)
{
    // Also kept in the member, through which the pin creation panel writes its text into this
    // input.
    InspectInputText* input = m_nameInput = row->Add<InspectInputText>();
    // Each keystroke is stored, so that no name is lost when the editor is closed in the middle of it.
    input->Set(STR::MarkerName(), MarkerNames::GetSelectionsName(m_activeSelections),
               [this](const QString& text) { MarkerNames::Rename(m_activeSelections, OnOneLine(text)); });
    // During typing the input may show line breaks that the stored name no longer has. They are
    // replaced at the end of the edit, without notifying, as the name is already stored.
    input->AddOnEndEditListener(
        [input](const QString& text) { input->SetTextWithoutNotify(OnOneLine(text)); });
}

void SelectionPropertyDrawer::DrawCoordinate(InspectContainer* row, const QString& title,
                                             float Vector2::* axis)
{
    // Captured by the listeners, so that they stay with this marker whatever the selection holds
    // later.
    const MarkerPtr marker = m_activeSelections.front();
    const auto moveAlongAxis = [marker, axis](float value) {
        // Starts from the present coordinate, not the one at the time of drawing. If the marker
        // was drawn at (1, 2) and dragged to (4, 5), entering 7 for x gives (7, 5).
        Vector2 coordinate = marker->Coordinates.front();
        coordinate.*axis = value;
        MoveTo(*marker, coordinate);
    };

    auto* input = row->Add<InspectFloatInput>();
    input->ApplyData(
        {.Title = title, .Value = marker->Coordinates.front().*axis, .OnValueChanged = moveAlongAxis});
    // Other kinds show their first coordinate but cannot be moved by it.
    input->SetInteractable(marker->MarkerType == MarkerType::Point);
    // It may also be dragged on the map.
    EventManager::OnPresentSaveRequired.Attach(
        input, [=] { input->SetValueWithoutNotify(marker->Coordinates.front().*axis); });
}

} // namespace Dravik::VelantoConnect
