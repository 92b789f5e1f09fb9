/*
 * Keeps the marker panel's two flags and turns its buttons and menu into marker commands. A
 * refresh works the flags out again from the active scene and the copied markers, tells QML, and
 * then goes on to the selection module. The buttons run their commands through `Guarded`, while
 * the menu hands its entries to `ContextMenu`, some with a condition.
 */
#include "editor/markerlist/GostergeModulu.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "editor/commands/MarkerCommands.h"
#include "editor/commands/MarkerSelection.h"
#include "editor/mapping/EditorHaritaModulu.h"
#include "editor/screen/EditorAyarlari.h"
#include "editor/selection/GostergeSecimModulu.h"
#include "map/markers/MapMarkersContainer.h"
#include "storage/editing/MarkerEditing.h"
#include "ui/menus/ContextMenu.h"

namespace Dravik::VelantoConnect {

namespace {

// Puts both colours back to the editor's defaults, then refreshes the panel and, through it, the
// selection module.
void ResetColors()
{
    MarkerCommands::renk(EditorAyarlari::DefaultMarkerColor, EditorAyarlari::DefaultOutlineColor, true);
    GostergeModulu::Refresh();
}

} // namespace

GostergeModulu::GostergeModulu()
{
    // Lets the event run the same work as a refresh, so code that raises it needs no reference to
    // the panel.
    MarkerEditingEvents::OnPanelOutdated.Attach(this, &GostergeModulu::onRefresh);
}

void GostergeModulu::onRefresh()
{
    // Both flags are set before `changed` is emitted, because QML reads the members again on that
    // signal.
    m_isShown = SceneListView::ActiveScene() != nullptr;
    m_canPaste = !Static::CopiedMapMarkers.empty();
    emit changed();
    // Without an active scene the refresh ends here and the selection module is not told.
    if (m_isShown)
        GostergeSecimModulu::Refresh();
}

void GostergeModulu::tiklandi_tumunu_sec() const
{
    Guarded(MarkerSelection::tumunu_sec);
}

void GostergeModulu::tiklandi_gostergeleri_yapistir() const
{
    Guarded(MarkerCommands::yapistir);
}

void GostergeModulu::showMenu() const
{
    // The two conditions differ: deselecting, renaming and deleting ask for anything in
    // `MarkerSelection::All`, while going to a marker, cutting, copying and resetting colours need
    // selected map markers. Each lambda reads the state when it is called, not when the menu is
    // built.
    const auto hasSelection = [] { return !MarkerSelection::All().empty(); };
    const auto hasMarkers = [] { return !Static::ActiveMapMarkerSelections().empty(); };
    const auto hasCopies = [] { return !Static::CopiedMapMarkers.empty(); };
    // The module is looked up when the entry runs, so the menu holds no pointer to it.
    const auto rename = [] { EditorHaritaModulu::Instance()->adlandir(); };
    const auto copy = [] { GostergeSecimModulu::Instance()->tiklandi_kopyala(); };
    const auto remove = [] { GostergeSecimModulu::Instance()->tiklandi_sil(); };

    ContextMenu::Show({
        .ContextDatas =
            {
                {"Tümünü seç (Ctrl+A)", "Select all (Ctrl+A)", "select_all",
                 [this] { tiklandi_tumunu_sec(); }},
                {"Seçimi bırak (Esc)",
                 "Deselect (Esc)",
                 "remove_done",
                 MarkerSelection::DeselectAll,
                 {hasSelection}},
                {"Göstergeye git (F)",
                 "Go to marker (F)",
                 "my_location",
                 MarkerSelection::moveCameraToSelectedMarker,
                 {hasMarkers}},
                {"Adlandır (F2)", "Rename (F2)", "edit", rename, {hasSelection}},
                {"Kes (Ctrl+X)", "Cut (Ctrl+X)", "content_cut", MarkerCommands::CutSelected, {hasMarkers}},
                {"Kopyala (Ctrl+C)", "Copy (Ctrl+C)", "content_copy", copy, {hasMarkers}},
                {"Yapıştır (Ctrl+V)",
                 "Paste (Ctrl+V)",
                 "content_paste",
                 MarkerCommands::yapistir,
                 {hasCopies}},
                {"Renkleri sıfırla", "Reset colors", "format_color_reset", ResetColors, {hasMarkers}},
                {"Sil (Del)", "Delete (Del)", "delete", remove, {hasSelection}},
            },
        .Owner = this,
    });
}

} // namespace Dravik::VelantoConnect
