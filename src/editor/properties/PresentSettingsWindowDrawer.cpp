/*
 * Builds a two-tab inspector window for the presentation that is active when the window is made.
 * Each input starts from the current value and reports back through a WriteTo listener, which
 * stores the new value in the presentation and raises m_needSaveOnExit. No listener saves by
 * itself: the handler on the window's OnExit calls Save once, and only if the flag was raised.
 */
#include "editor/properties/PresentSettingsWindowDrawer.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "media/inspector/InspectMediaSelector.h"
#include "model/Records.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float SlowestCamera = 1;
constexpr float FastestCamera = 50;
constexpr double SpacerPixels = 4;

} // namespace

// The presentation is picked once, here, so the inputs and the save on exit work on the same one
// even if Static::ActivePresent changes while the window is open.
PresentSettingsWindowDrawer::PresentSettingsWindowDrawer(InspectWindow* inspectWindow)
    : InspectWindowDrawer(inspectWindow)
    , m_present(Static::ActivePresent)
{
    inspectWindow->OnExit.Attach(this, [this] {
        if (m_needSaveOnExit)
            Save(m_present, true);
    });
}

void PresentSettingsWindowDrawer::Draw()
{
    auto* tabs = Window()->Add<InspectTabLayout>();
    DrawCardTab(*tabs->AddTab({.Title = STR::CardSettings()}));
    DrawPresentationTab(*tabs->AddTab({.Title = STR::Presentation()}));
}

void PresentSettingsWindowDrawer::DrawCardTab(TabView& tab)
{
    // WriteTo keeps references into this record, so the record has to stay in place for as long as
    // the listeners can fire.
    PresentProperties& properties = m_present->Properties;
    tab.Add<InspectTextBox>()->Set(STR::CompanyName(), properties.CompanyName,
                                   WriteTo(properties.CompanyName));
    tab.Add<InspectInputText>()->Set(STR::Presenter(), properties.PresenterName,
                                     WriteTo(properties.PresenterName));
    tab.Add<InspectInputText>()->Set(STR::PresenterIdentity(), properties.PresenterIdentity,
                                     WriteTo(properties.PresenterIdentity));

    auto* logo = tab.Add<InspectMediaSelector>()->Set(STR::Logo(), m_present->Logo, FileFormat::png);
    // WriteTo takes its parameter type from the field, so this event has to deliver the type of
    // Logo.
    logo->OnDFileChanged.Attach(this, WriteTo(m_present->Logo));
    tab.Add<InspectSpacer>()->SetHeight(SpacerPixels);

    auto* showCard = tab.Add<InspectToggle>()->Set(STR::ShowPresentationCard(), properties.Visibility);
    showCard->OnToggleChanged.Attach(this, WriteTo(properties.Visibility));
}

void PresentSettingsWindowDrawer::DrawPresentationTab(TabView& tab)
{
    float& speed = m_present->Properties.CameraSpeed;
    // The limits handed over are 1 and 50, which puts zero outside the range. WriteTo checks
    // nothing and stores whatever number the input reports.
    tab.Add<InspectFloatInput>()->ApplyData({.Title = STR::CameraSpeed(),
                                             .Value = speed,
                                             .Max = FastestCamera,
                                             .Min = SlowestCamera,
                                             .OnValueChanged = WriteTo(speed)});

    auto* intro = tab.Add<InspectMediaSelector>()->Set(STR::IntroVideo(), m_present->Intro, FileFormat::mp4);
    intro->OnDFileChanged.Attach(this, WriteTo(m_present->Intro));
}

} // namespace Dravik::VelantoConnect
