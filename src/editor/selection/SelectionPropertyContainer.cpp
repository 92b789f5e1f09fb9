/*
 * Draws the command buttons anew for each selection. A selection of groups alone gets delete and
 * copy, and any other gets the commands that suit its kinds and number. The buttons are laid out
 * in rows by AddButton, and most clicks are passed to the selection module, while the move button
 * works on the marker's point directly. For markers, the commands other than copying are disabled
 * unless the user owns both the scene and the present.
 */
#include "editor/selection/SelectionPropertyContainer.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "platform/loop/FrameLoop.h"
#include "storage/editing/Permissions.h"
#include "ui/Araclar.h"
#include "ui/theme/Markup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int ButtonsPerRow = 2;
constexpr double RowGapPixels = 8;
constexpr Color DeleteHighlight{1, 0, 0, 1};
constexpr Color MovingColor{0.2f, 0.7f, 0.7f, 1};
constexpr Color RestingColor{0.3f, 0.3f, 0.3f, 1};

// Null if the marker has no object on the map or the object has no points, so callers must check.
// The pointer is borrowed, and is looked up again at each use.
Nokta* FirstPointOf(const MapMarkerData& marker)
{
    const MapMarker* object = MapMarker::Of(marker);
    return object && !object->Points().empty() ? object->Points().front().get() : nullptr;
}

void ToggleMoveHandler(const MapMarkerData& marker)
{
    if (Nokta* point = FirstPointOf(marker))
        point->HasMoveHandler() ? point->DestroyMoveHandler() : point->CreateMoveHandler();
}

// A marker without a point is shown as resting.
void ShowMoveState(InspectButton& button, const MapMarkerData& marker)
{
    const Nokta* point = FirstPointOf(marker);
    const bool isMoving = point && point->HasMoveHandler();
    button.SetText(isMoving ? STR::DragCancel() : STR::Move());
    button.SetColor(isMoving ? MovingColor : RestingColor);
}

} // namespace

SelectionPropertyContainer::SelectionPropertyContainer(GostergeSecimModulu& selection)
    : m_selection(selection)
{
    m_content.SetSpacing(RowGapPixels);
    selection.OnSelectionChanged().Attach(
        this, [this] { InitializePropertyPanel(m_selection.GetActiveSelections()); });
}

void SelectionPropertyContainer::InitializePropertyPanel(const std::vector<MarkerPtr>& activeSelections)
{
    // Clearing comes first so that AddButton starts with no rows, and so that an empty selection
    // leaves an empty panel.
    m_content.Clear();
    if (activeSelections.empty())
        return;
    // A single marker that is not a group sends a mixed selection to the marker buttons.
    if (std::ranges::all_of(activeSelections, &MapMarkerData::IsGroupMarker))
        AddGroupButtons(static_cast<int>(activeSelections.size()));
    else
        AddMarkerButtons(activeSelections);
}

void SelectionPropertyContainer::AddGroupButtons(int count)
{
    AddDeleteButton(count, STR::AskUserIfWantsToRemoveThisAmounthOfGroup(), [this] {
        m_selection.tiklandi_sil();
        // Raised only after the removal call has returned, so that listeners do not run ahead of
        // it.
        EventManager::OnSceneChanged.Raise();
    });
    AddCopyButton(count);
}

void SelectionPropertyContainer::AddMarkerButtons(const std::vector<MarkerPtr>& markers)
{
    const int count = static_cast<int>(markers.size());
    const auto points = std::ranges::count(markers, MarkerType::Point, &MapMarkerData::MarkerType);
    // The first marker stands for the whole selection here. With a fixed point in front, no copy
    // button is added.
    const bool areFixedPoints = markers.front()->MarkerType == MarkerType::POI;
    std::vector<InspectButton*> editing;

    if (!areFixedPoints)
        AddCopyButton(count);
    if (points > 0) {
        // The number counts the points alone. Two points among three selected markers give "(2)"
        // before the text.
        editing.push_back(
            AddButton(count == 1 ? STR::ConvertToPOI() : STR::Format("({0}){1}", points, STR::ConvertToPOI()),
                      STR::Pick("Pinleri her sahnede görünebilen sabit pinlere dönüştürür",
                                "Turns pins into fixed points, which every scene can show"),
                      [this] { m_selection.tiklandi_sabitle(); }));
    }
    // Moving works through one marker's first point, so these buttons need a single selection.
    if (count == 1 && (points == 1 || areFixedPoints)) {
        editing.push_back(
            AddButton(STR::Duplicate(),
                      STR::Pick("Üzerine bir kopyasını koyar (Ctrl+D)", "Puts a copy on top of it (Ctrl+D)"),
                      [this] { m_selection.onclick_duplicate(); }));
        editing.push_back(AddMoveButton(markers.front()));
    }
    editing.push_back(AddDeleteButton(count, STR::AskUserIfWantsToRemoveThisAmountOfMarker(),
                                      [this] { m_selection.tiklandi_sil(); }));
    // Relies on the delete button being the last one pushed.
    editing.back()->SetHighlightColor(DeleteHighlight);

    // Copying is not in the list, so it stays available without the right to edit. The present is
    // checked for null before it is dereferenced.
    const bool mayEdit = OwnsActiveScene() && Static::ActivePresent && IsOwned(*Static::ActivePresent);
    for (InspectButton* button : editing)
        button->SetInteractable(mayEdit);
}

void SelectionPropertyContainer::AddCopyButton(int count)
{
    AddButton(count == 1 ? STR::Copy() : STR::Format("({0}) {1}", count, STR::Copy()),
              STR::Pick("Başka bir sahneye yapıştırmak için kopyalar (Ctrl+C)",
                        "Copies, to paste into another scene (Ctrl+C)"),
              [this] { m_selection.tiklandi_kopyala(); });
}

InspectButton* SelectionPropertyContainer::AddDeleteButton(int count, const QString& question, Action remove)
{
    // The answer may come after this object is gone. The guarded pointer is then null and the
    // removal is dropped, which matters because the callers' actions use this object.
    const auto removeIfOpen = [self = QPointer(this), remove] {
        if (self)
            remove();
    };
    // The count appears only for more than one: a single marker gives the plain word, three give a
    // red "(3)" before it.
    return AddButton(count == 1 ? STR::Delete()
                                : STR::Format(Markup("<color=red>({0})</color> {1}"), count, STR::Delete()),
                     STR::Pick("Seçilenleri siler (Del)", "Deletes the selection (Del)"),
                     [=] { Araclar::onayPenceresi(STR::Format(Markup(question), count), removeIfOpen); });
}

InspectButton* SelectionPropertyContainer::AddMoveButton(const MarkerPtr& marker)
{
    // The text is left empty because ShowMoveState supplies it. The listeners hold their own
    // MarkerPtr and do not depend on the selection list.
    InspectButton* button = AddButton(
        {},
        STR::Pick("Haritada sürüklemek için tutamaç verir (W)", "Gives it a handle to drag on the map (W)"),
        [marker] { ToggleMoveHandler(*marker); });
    // The handle also comes and goes by the keyboard.
    FrameLoop::OnLateUpdate.Attach(button, [button, marker] { ShowMoveState(*button, *marker); });
    // Without this first call the button would have no text until the next late update.
    ShowMoveState(*button, *marker);
    return button;
}

InspectButton* SelectionPropertyContainer::AddButton(const QString& text, const QString& help, Action action)
{
    // The cast relies on the content holding nothing but the rows added below. Five buttons make
    // rows of 2, 2 and 1, because the third and the fifth find the last row full.
    auto* row =
        m_content.ChildCount() > 0 ? static_cast<InspectContainer*>(m_content.GetChildren().back()) : nullptr;
    if (!row || row->ChildCount() == ButtonsPerRow)
        row = m_content.Add<InspectHorizontalLayout>();

    InspectButton* button = row->Add<InspectButton>()->Set(text, std::move(action));
    button->SetHelp(help);
    return button;
}

} // namespace Dravik::VelantoConnect
