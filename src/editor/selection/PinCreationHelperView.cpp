/*
 * Builds a small panel whose edits travel through the inspector's own fields. The constructor
 * first exchanges the marker's values with the remembered ones and then draws, and each drawing
 * method brings the inspector's field up to date before it adds the panel's own. After that, an
 * edit here sets the inspector's field, and the save event that follows refreshes the remembered
 * values and the color shown. The remembered values are static, so they pass from one panel to the
 * next.
 */
#include "editor/selection/PinCreationHelperView.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double GapPixels = 8;

} // namespace

using SharedFields = MarkerPropertyFields::SharedFields;

PinCreationHelperView::PinCreationHelperView(SelectionPropertyDrawer& propertyDrawer, MarkerPtr marker)
    : InspectContainer("PinPanel", "Editor")
    , m_propertyDrawer(propertyDrawer)
    , m_marker(std::move(marker))
{
    SetSpacing(GapPixels);
    // Must come before the fields are drawn, because they take their starting values from the
    // marker.
    if (RememberSelection)
        ExchangeWithSavedValues();

    if (m_marker->IsTextElement)
        DrawTextFields();
    else
        DrawShapeFields();
    DrawColor();

    InspectToggle* remember = Add<InspectToggle>()->Set(
        STR::Pick("Sonraki için hatırla", "Remember for the next"), RememberSelection);
    remember->OnToggleChanged.Attach(this, [](bool on) { RememberSelection = on; });

    // The inspector saves every edit, whichever of the two panels it was made in.
    EventManager::OnPresentSaveRequired.Attach(this, &PinCreationHelperView::SaveSelection);
}

void PinCreationHelperView::ExchangeWithSavedValues()
{
    // Set aside because SaveSelection below overwrites the whole record. If the last text was
    // "Gate" and a shape is placed now, the record briefly holds the shape's name, and then "Gate"
    // is put back.
    const QString savedText = s_saved ? s_saved->Text : QString();
    if (s_saved) {
        // These go straight into the marker's record. The inspector learns of them only when the
        // drawing methods hand them on.
        m_marker->TextRotationZ = s_saved->Angle;
        m_marker->ShapeSize = s_savedShapeSize.value_or(m_marker->ShapeSize);
        m_marker->TextFontSize = s_savedTextSize.value_or(m_marker->TextFontSize);
        m_marker->Color = s_saved->Color;
        m_marker->IconData = s_saved->Icon;
        if (m_marker->IsTextElement && !s_saved->Text.isEmpty())
            m_marker->Name = s_saved->Text;
    }
    // With nothing remembered yet, this makes the marker's own values the first record. It also
    // ensures that s_saved holds a value below, since the constructor calls this method only while
    // RememberSelection is on.
    SaveSelection();
    // A shape takes no text, and leaves the one remembered to the next text.
    if (!m_marker->IsTextElement)
        s_saved->Text = savedText;
}

void PinCreationHelperView::SaveSelection()
{
    // While the switch is off the record is kept, not erased, and edits leave it alone.
    if (!RememberSelection)
        return;
    // Both sizes from any marker: a text's shape size is given on to the next shape, and the other way round.
    s_saved = {m_marker->TextRotationZ, m_marker->Color, m_marker->IconData, m_marker->Name};
    s_savedTextSize = m_marker->TextFontSize;
    s_savedShapeSize = m_marker->ShapeSize;
}

void PinCreationHelperView::DrawTextFields()
{
    // The inspector's input is looked up on every call, since a change of selection clears it and
    // may put another in its place.
    const auto rename = [this](const QString& text) {
        if (InspectInputText* input = m_propertyDrawer.NameInput())
            input->SetText(text);
    };
    // A remembered text has so far reached only the record, so the inspector's input gets it here.
    rename(m_marker->Name);
    Add<InspectInputText>()->Set(STR::Pick("Metin", "Text"), m_marker->Name, rename)->Focus();

    auto* row = Add<InspectHorizontalLayout>();
    const float size = m_marker->TextFontSize;
    const float angle = m_marker->TextRotationZ;
    row->Add<InspectFloatInput>()->ApplyData(
        MarkerPropertyFields::SizeField(STR::Size(), size, Forward(&SharedFields::FontSizeInput, size)));
    row->Add<InspectFloatInput>()->ApplyData(
        MarkerPropertyFields::AngleField(STR::Angle(), angle, Forward(&SharedFields::AngleSizeInput, angle)));
}

void PinCreationHelperView::DrawShapeFields()
{
    if (InspectIconPicker* picker = Inspector().IconPicker) {
        picker->ApplyData({STR::Shape(), m_marker->IconData});
        // Raised by hand so that the listeners of the inspector's picker receive the marker's icon
        // as they would a user's choice.
        Invoke(picker->OnIconSelected, m_marker->IconData);
    }

    auto* row = Add<InspectHorizontalLayout>();
    const float size = m_marker->ShapeSize;
    row->Add<InspectFloatInput>()->ApplyData(
        MarkerPropertyFields::SizeField(STR::Size(), size, Forward(&SharedFields::ShapeSizeInput, size)));
    row->Add<InspectIconButton>()->Set(STR::Icon(), "category", [this] {
        if (InspectIconPicker* picker = Inspector().IconPicker)
            picker->select();
    });
}

void PinCreationHelperView::DrawColor()
{
    const auto recolor = [this](Color color) {
        if (InspectColorPicker* picker = Inspector().ColorPicker)
            picker->SetColor(color);
    };
    recolor(m_marker->Color);

    InspectColorPicker* picker = Add<InspectColorPicker>()->Set(STR::Color(), m_marker->Color);
    picker->OnColorChanged.Attach(this, recolor);
    // The color can also be changed in the inspector, so the panel's picker takes it from the
    // record after an edit. It does so without notifying, because recolor would otherwise send the
    // same color back to the inspector.
    EventManager::OnPresentSaveRequired.Attach(
        picker, [this, picker] { picker->SetColorWithoutNotify(m_marker->Color); });
}

std::function<void(float)> PinCreationHelperView::Forward(QPointer<InspectFloatInput> SharedFields::* field,
                                                          float value)
{
    // The member pointer is resolved on each call, so a field that the inspector has drawn anew is
    // found, and one that it lacks is passed over.
    const auto forward = [this, field](float number) {
        if (InspectFloatInput* input = Inspector().*field)
            input->SetValue(number);
    };
    forward(value);
    return forward;
}

} // namespace Dravik::VelantoConnect
