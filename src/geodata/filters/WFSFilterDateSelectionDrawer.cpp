/*
 * Shows a date picker and a save button in a window of its own. Open stores the starting date and
 * then draws; the picker keeps CurrentDate up to date, and the button hands it to the listeners of
 * OnSave. The button can be pressed only while IsCorrect accepts the date.
 */
#include "geodata/filters/WFSFilterDateSelectionDrawer.h"

#include "core/text/STR.h"
#include "geodata/filters/DateInfoExtension.h"

namespace Dravik::VelantoConnect {

WFSFilterDateSelectionDrawer* WFSFilterDateSelectionDrawer::Open(const QString& title, DateInfo date)
{
    auto* drawer = new WFSFilterDateSelectionDrawer(RuntimeInspectEditor::DrawWindowAtPointer(title));
    // Must precede Draw, which reads the date for the picker and for the button's first state.
    drawer->CurrentDate = date;
    drawer->Draw();
    return drawer;
}

void WFSFilterDateSelectionDrawer::Draw()
{
    Window()->Add<InspectDropdownDatePicker>()->ApplyData({CurrentDate, [this](DateInfo date) {
                                                               CurrentDate = date;
                                                               // The button is made after the picker, so it may not
                                                               // exist yet.
                                                               if (m_saveButton)
                                                                   m_saveButton->SetInteractable(
                                                                       IsCorrect(date));
                                                           }});

    m_saveButton = Window()->Add<InspectButton>()->Set(STR::Save(), [this] {
        Window()->Exit();
        OnSave.Raise(CurrentDate);
    });
    m_saveButton->SetColor({0, 0.58f, 0, 1});
    m_saveButton->SetHighlightColor({0, 1, 0, 1});
    m_saveButton->SetInteractable(IsCorrect(CurrentDate));
}

} // namespace Dravik::VelantoConnect
