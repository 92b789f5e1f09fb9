#pragma once

#include "model/Records.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The part of the marker inspector that depends on the kind of the selected markers. Every edit goes to the
/// markers that it concerns at once, and is saved.
class MarkerPropertyFields : public QObject
{
public:
    /// The fields through which the pin creation panel edits. Each is null where the selection has none.
    struct SharedFields
    {
        QPointer<InspectColorPicker> ColorPicker;
        QPointer<InspectIconPicker> IconPicker;
        QPointer<InspectFloatInput> ShapeSizeInput;
        QPointer<InspectFloatInput> FontSizeInput;
        QPointer<InspectFloatInput> AngleSizeInput;
    };

    explicit MarkerPropertyFields(InspectContainer& panel)
        : m_panel(panel)
    {}

    void DrawProperties(std::vector<MarkerPtr> markers);
    const SharedFields& Shared() const { return m_shared; }

    static GenericInputData<float> SizeField(const QString& title, float value,
                                             std::function<void(float)> onChanged);
    static GenericInputData<float> AngleField(const QString& title, float value,
                                              std::function<void(float)> onChanged);

private:
    using Edit = std::function<void(MapMarkerData&)>;

    void DrawMapMarkerProperties();
    void DrawFillColor();
    void DrawPolygonProperties();
    void DrawGroupProperties();
    void DrawConversions();
    void DrawShapeProperties();
    void DrawTextProperties();
    void DrawImageSelection();
    void DrawFixedPointProperties();
    void DrawFixedPointPicture(const POIData& entry);

    InspectToggle* AddSwitch(const QString& title, bool MapMarkerData::* field);
    InspectIconPicker* AddIconPicker(const QString& title,
                                     std::function<void(MapMarkerData&, const IconData&)> apply);
    InspectFloatInput* AddNumber(GenericInputData<float> data);
    /// A listener that gives every marker the new number.
    std::function<void(float)> NumberSetter(float MapMarkerData::* field);
    void EditAll(const Edit& edit);

    bool AllAre(MarkerType type) const;
    MapMarkerData& First() const { return *m_markers.front(); }

    InspectContainer& m_panel;
    std::vector<MarkerPtr> m_markers;
    SharedFields m_shared;
};

} // namespace Dravik::VelantoConnect
