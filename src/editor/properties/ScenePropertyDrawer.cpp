/*
 * Fills three side-by-side panels with the active scene's fields and rebuilds their content
 * whenever the scene changes. Text that the user enters goes to SceneTexts::SetIfDifferent, which
 * saves it and raises OnChanged; that event returns here to RefreshTexts, which also picks up
 * edits made in other views. The panels themselves are made once and only cleared between scenes.
 */
#include "editor/properties/ScenePropertyDrawer.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/properties/SceneTexts.h"
#include "editor/selection/GostergeSecimModulu.h"
#include "geodata/wfs/EditorWFSController.h"
#include "model/Records.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double PanelWidthPixels = 300;
constexpr double PlaceholderFontSize = 24;
constexpr double CaptionFontSize = 18;
constexpr double CaptionGapPixels = 4;
constexpr int NotesCharacterLimit = 235;

} // namespace

ScenePropertyDrawer::ScenePropertyDrawer()
{
    // A reference to the pointer, so the loop fills m_panels itself and not a copy of each entry.
    for (InspectVerticalPanel*& panel : m_panels) {
        panel = m_container.Add<InspectVerticalPanel>();
        panel->SetMinWidth(PanelWidthPixels);
        panel->SetWidth(PanelWidthPixels);
    }
    // Has to run on the start of the change: by OnSceneChanged, Draw clears the panels and the
    // field being edited goes with them.
    EventManager::OnSceneChangeStarted.Attach(&m_container, &InspectContainer::FinishEditing);
    EventManager::OnSceneChanged.Attach(this, &ScenePropertyDrawer::Draw);
    SceneTexts::OnChanged.Attach(this, &ScenePropertyDrawer::RefreshTexts);
    // The events report later changes only, so the first content is drawn by hand.
    Draw();
}

void ScenePropertyDrawer::Draw()
{
    for (InspectVerticalPanel* panel : m_panels)
        panel->Clear();

    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene) {
        m_panels[1]->Add<InspectLabel>()->Set(STR::SelectSceneToSeeItsProperties(), PlaceholderFontSize,
                                              TextAlign::Center);
        return;
    }
    DrawNameAndNotes(*m_panels[0], scene);
    DrawDescription(*m_panels[1], scene);
    DrawSources(*m_panels[2], scene);
    m_container.SetInteractable(IsOwned(*scene) && IsOwned(*Static::ActivePresent));
}

void ScenePropertyDrawer::DrawNameAndNotes(InspectContainer& panel, const ScenePtr& scene)
{
    m_sceneNameLabel = panel.Add<InspectInputText>();
    m_sceneNameLabel->Set(STR::SceneName(), scene->Name);
    // The scene is bound by value, so an edit that ends after a switch still lands in the scene it
    // was typed for.
    m_sceneNameLabel->AddOnEndEditListener(
        std::bind_front(SceneTexts::SetIfDifferent, scene, &SceneData::Name));

    // Reads scene->Notes at the click and not at drawing time, so the dialog starts from the
    // latest notes.
    const auto editNotes = [scene] {
        SceneTexts::AskForText("Sahne notları", scene->Notes, NotesCharacterLimit,
                               std::bind_front(SceneTexts::SetIfDifferent, scene, &SceneData::Notes));
    };
    auto* notes = panel.Add<InspectVerticalLayout>();
    notes->SetSpacing(CaptionGapPixels);
    notes->Add<InspectLabel>()->Set(STR::Notes(), CaptionFontSize);
    m_notes = notes->Add<InspectInputSelect>();
    m_notes->ApplyData({.OnClicked = editNotes, .Text = scene->Notes});
    m_notes->SetHelp(STR::EditNotes());
}

void ScenePropertyDrawer::DrawDescription(InspectContainer& panel, const ScenePtr& scene)
{
    m_description = panel.Add<InspectTextBox>();
    // The empty last argument leaves out the change listener; the text is written once, when
    // editing ends, and not while it is being typed.
    m_description->Set(STR::SceneDescription(), scene->Description, {});
    m_description->AddOnEndEditListener(
        std::bind_front(SceneTexts::SetIfDifferent, scene, &SceneData::Description));
}

void ScenePropertyDrawer::DrawSources(InspectContainer& panel, const ScenePtr& scene)
{
    auto* sources = panel.Add<InspectIconButton>();
    // A data source gets only the button for a WFS connection. The return skips the data source
    // window and the POI toggle.
    if (Static::ActivePresent->IsDataSource()) {
        sources->Set(STR::CreateWfsConnection(), RuntimeAssets::ChainIcon,
                     EditorWFSController::OnClicked_ConnectWFS);
        return;
    }
    sources->Set(STR::DataSources(), RuntimeAssets::ChainIcon,
                 [] { GostergeSecimModulu::Instance()->ShowDataSourceWindow(); });

    auto* toggle = panel.Add<InspectToggle>()->Set(STR::ShowVisiblePOI(), scene->ExtraData.POIVisibility);
    // This function is static and has no drawer to attach to, so the toggle is the listener's
    // context. Unlike the texts, the value is saved right here at each toggle.
    toggle->OnToggleChanged.Attach(toggle, [scene](bool visible) {
        scene->ExtraData.POIVisibility = visible;
        Save(scene);
    });
}

void ScenePropertyDrawer::RefreshTexts()
{
    const ScenePtr scene = SceneListView::ActiveScene();
    // Draw makes the three fields together, so the name label stands in for the notes and the
    // description too. It is null when no scene has been drawn yet or the label has been
    // destroyed.
    if (!scene || !m_sceneNameLabel)
        return;
    // Setting the text with notification could send it back through the edit listener as if the
    // user had typed it.
    m_sceneNameLabel->SetTextWithoutNotify(scene->Name);
    m_notes->RefreshText(scene->Notes);
    m_description->SetTextWithoutNotify(scene->Description);
}

} // namespace Dravik::VelantoConnect
