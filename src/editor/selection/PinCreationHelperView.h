#pragma once

#include "editor/selection/SelectionPropertyDrawer.h"

namespace Dravik::VelantoConnect {

/// The pin creation panel: the most used settings of a text or shape that has just been placed. It edits
/// through the marker inspector's fields, and can hand its values on to the next text or shape.
class PinCreationHelperView : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")

public:
    static inline bool RememberSelection = true;

    /// The marker must be the one that the inspector shows.
    PinCreationHelperView(SelectionPropertyDrawer& propertyDrawer, MarkerPtr marker);

    const MarkerPtr& Marker() const { return m_marker; }

private:
    /// What the last text or shape was given, for the whole run.
    struct SavedValues
    {
        float Angle;
        VelantoConnect::Color Color;
        IconData Icon;
        QString Text;
    };

    void ExchangeWithSavedValues();
    void SaveSelection();
    void DrawTextFields();
    void DrawShapeFields();
    void DrawColor();
    /// A listener that hands a number to the inspector's field, which first gets the marker's own.
    std::function<void(float)>
    Forward(QPointer<InspectFloatInput> MarkerPropertyFields::SharedFields::* field, float value);
    const MarkerPropertyFields::SharedFields& Inspector() const { return m_propertyDrawer.Fields().Shared(); }

    static inline std::optional<SavedValues> s_saved;
    /// Both come from the last marker of either kind, so a shape after a text takes the text's shape size.
    static inline std::optional<float> s_savedShapeSize;
    static inline std::optional<float> s_savedTextSize;

    SelectionPropertyDrawer& m_propertyDrawer;
    MarkerPtr m_marker;
};

} // namespace Dravik::VelantoConnect
