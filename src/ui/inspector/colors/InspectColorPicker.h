#pragma once

#include "ui/inspector/colors/InspectBigColorPicker.h"
#include "ui/inspector/windows/InspectWindow.h"

namespace Dravik::VelantoConnect {

/// A colour field. A click opens the big picker in a window, and every change there is reported at once.
class InspectColorPicker : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QColor color READ ShownColor NOTIFY changed)
    Q_PROPERTY(QString iconName MEMBER m_iconName NOTIFY changed)

public:
    InspectColorPicker();
    ~InspectColorPicker() override;

    /// An empty window title is the caption.
    InspectColorPicker* Set(const QString& text, Color color, const QString& colorPickerTitle = {},
                            bool showAlpha = true);
    void SetColor(Color color);
    void SetColorWithoutNotify(Color color) { Change(m_color, color); }
    /// The field's colour.
    Color DefaultColor() const { return m_color; }
    /// The big picker's colour; transparent black until one has been opened.
    Color CurrentColor() const { return m_pickedColor; }
    /// Whether the picker window is open.
    bool IsOn() const { return m_window; }

    void SetBucketIcon() { Change(m_iconName, "format_color_fill"); }
    void SetPencilIcon() { Change(m_iconName, "edit"); }

    ColorEvent OnColorChanged;

    QColor ShownColor() const { return m_color.ToQColor(); }
    Q_INVOKABLE void openPicker();

private:
    Color m_color = Color::White();
    Color m_pickedColor = Color::Clear();
    QString m_windowTitle;
    QString m_iconName;
    bool m_showAlpha = true;
    QPointer<InspectWindow> m_window;
    QPointer<InspectBigColorPicker> m_picker;
};

} // namespace Dravik::VelantoConnect
