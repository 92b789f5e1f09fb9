/*
 * Stands between the selection's buttons and the commands behind them: it reads the selection from
 * MarkerSelection, passes each click on and raises its event when the selection has to be read
 * again. It keeps no copy of the selection, so callers get the state at the time of the call.
 */
#include "editor/selection/GostergeSecimModulu.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/commands/FixedPoints.h"
#include "editor/commands/MarkerCommands.h"
#include "editor/commands/MarkerSelection.h"
#include "editor/commands/SceneDataSources.h"
#include "editor/mapping/EditorHaritaModulu.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

GostergeSecimModulu::GostergeSecimModulu()
{
    // Without a scene the marker panel passes no refresh on, which would leave the inspector open.
    EventManager::OnSceneChangeEnded.Attach(this, [this] {
        if (!SceneListView::ActiveScene())
            onRefresh();
    });
}

std::vector<MarkerPtr> GostergeSecimModulu::GetActiveSelections() const
{
    return MarkerSelection::All();
}

void GostergeSecimModulu::tiklandi_gorunurluk(bool isPrior) const
{
    FixedPoints::SetPriorityPOI(isPrior);
}

void GostergeSecimModulu::tiklandi_sabitle() const
{
    FixedPoints::sabitle();
}

void GostergeSecimModulu::tiklandi_kopyala() const
{
    // The command reports whether it did anything, so the message does not appear after a click
    // without effect.
    if (MarkerCommands::kopyala())
        Popup::Done(STR::Copied());
}

void GostergeSecimModulu::onclick_duplicate() const
{
    EditorHaritaModulu::Instance()->duplicate();
}

void GostergeSecimModulu::tiklandi_sil() const
{
    if (MarkerCommands::sil())
        Popup::Done("Silindi", Popup::ErrorColor);
}

void GostergeSecimModulu::ShowDataSourceWindow() const
{
    // Without an open scene there is nothing to attach sources to, and the click does nothing.
    if (const ScenePtr scene = SceneListView::ActiveScene())
        SceneDataSources::ShowWindow(scene);
}

} // namespace Dravik::VelantoConnect
