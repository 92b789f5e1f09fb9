#pragma once

#include "ui/dialogs/DialogBox.h"
#include "ui/inspector/colors/InspectBigColorPicker.h"

namespace Dravik::VelantoConnect {

struct BasicTextEditorData
{
    QString Text;
    Color TextColor = Color::White();
    Color BackgroundColor = Color::Black();
};

/// The quick text dialog: one line of text and two colours.
class BasicTextEditor : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(
        Dravik::VelantoConnect::InspectBigColorPicker* textColorPicker MEMBER m_textColorPicker CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::InspectBigColorPicker* backgroundColorPicker MEMBER
                   m_backgroundColorPicker CONSTANT)

public:
    using Listener = std::function<void(const BasicTextEditorData&)>;

    /// Takes the place of a quick text dialog that is still open.
    static void ShowBasicTextEditor(Listener listener);

    /// A pasted line break becomes a blank: the card has one line.
    Q_INVOKABLE void editText(const QString& text);

    /// Only Escape acts here: the other keys belong to the text and the colour codes.
    void PollInput() override;

private:
    explicit BasicTextEditor(Listener listener);
    InspectBigColorPicker* MakePicker(Color color);
    void Confirm() override;

    static inline QPointer<BasicTextEditor> s_open;

    Listener m_listener;
    QString m_text;
    InspectBigColorPicker* m_textColorPicker = MakePicker(Color::Black());
    InspectBigColorPicker* m_backgroundColorPicker = MakePicker(Color::White());
};

} // namespace Dravik::VelantoConnect
