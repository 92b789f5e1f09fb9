/*
 * Edits one text filter in a window of its own. Draw shows the two mode toggles and, once a mode
 * is chosen, the input for a new value, the case toggle and the list of values. Edits go straight
 * to the shared filter through the functions of FilterEditing; those that alter what else is shown
 * then call Refresh.
 */
#include "geodata/filters/WFSTextFilterWindowDrawer.h"

#include "core/text/STR.h"
#include "geodata/filters/FilterEditing.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

WFSTextFilterWindowDrawer* WFSTextFilterWindowDrawer::Open(TextFilterPtr filter)
{
    auto* drawer =
        new WFSTextFilterWindowDrawer(RuntimeInspectEditor::DrawWindowAtPointer(STR::TextFilter()));
    // Draw reads the filter, so it has to be in place first.
    drawer->m_filter = std::move(filter);
    drawer->Draw();
    return drawer;
}

void WFSTextFilterWindowDrawer::Draw()
{
    AddModeToggle(STR::IfContainsAny(), m_filter->IfAny, true);
    AddModeToggle(STR::IfContainsAll(), m_filter->IfAll, false);
    if (!m_filter->IfAny && !m_filter->IfAll)
        return;

    AddValueInput();
    // No refresh here: nothing else in the window depends on the case setting.
    Window()
        ->Add<InspectToggle>()
        ->Set(STR::MatchCase(), m_filter->MatchCase, RuntimeAssets::SensualCaseIcon)
        ->OnToggleChanged.Attach(this, [this](bool isOn) { SetMatchCase(*m_filter, isOn); });
    AddValues();
}

/// The two toggles are a choice of one, so a click always chooses, also on the one that is on.
void WFSTextFilterWindowDrawer::AddModeToggle(const QString& title, bool isOn, bool meansAny)
{
    Window()->Add<InspectToggle>()->Set(title, isOn)->OnToggleChanged.Attach(this, [this, meansAny](bool) {
        // The state that the toggle reports is ignored; the meaning it was built with decides.
        SetIfAny(*m_filter, meansAny);
        Refresh();
    });
}

void WFSTextFilterWindowDrawer::AddValueInput()
{
    constexpr double AddButtonWidth = 100;
    constexpr double AddButtonHeight = 50;
    const InspectTextBox* input = Window()->Add<InspectInputText>()->Set(STR::AddNew(), QString());
    Window()->Add<InspectSpacer>();
    InspectButton* add = Window()->Add<InspectButton>()->Set(STR::Add(), [this, input] {
        // Empty input stops before Add, and so without its toast. For a duplicate, Add returns
        // false and there is nothing new to show.
        if (!input->GetText().isEmpty() && Add(*m_filter, input->GetText()))
            Refresh();
    });
    add->SetWidth(AddButtonWidth);
    add->SetHeight(AddButtonHeight);
    add->SetColor({0.34f, 0.34f, 0.34f, 1});
    add->SetHighlightColor({0.42f, 0.42f, 0.42f, 1});
}

void WFSTextFilterWindowDrawer::AddValues()
{
    constexpr double RemoveButtonWidth = 44;
    auto* list = Window()->Add<InspectListView>();
    list->SetActive(m_filter->HasValue());
    for (const QString& value : m_filter->Values) {
        auto* row = list->Add<InspectHorizontalLayout>();
        // Captures a copy of the value, since Remove takes it by reference while it changes the
        // list that the loop variable refers to.
        auto* remove = row->Add<InspectButton>()->Set("X", [this, value] {
            Remove(*m_filter, value);
            Refresh();
        });
        remove->SetColor({0.8f, 0.15f, 0.15f, 1});
        remove->SetHighlightColor({1, 0.42f, 0.42f, 1});
        remove->SetWidth(RemoveButtonWidth);
        row->Add<InspectLabel>()->Set(value);
    }
}

} // namespace Dravik::VelantoConnect
