/*
 * Declares form rows for a settings page: a group of radio buttons, its vertical variant, and a
 * titled text field. The radio row holds its texts and the selected index, and QML draws it from
 * these properties and reports clicks back through `click`.
 */
#pragma once

#include "settings/rows/SettingInputs.h"
#include "ui/inspector/basic/InspectTextBox.h"

namespace Dravik::VelantoConnect {

/// One choice among a few, side by side.
class IN_RadioButtonInput : public SettingInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QStringList toggles MEMBER m_toggles NOTIFY togglesChanged)
    Q_PROPERTY(int selected READ Selected NOTIFY changed)
    Q_PROPERTY(bool vertical READ IsVertical CONSTANT)

public:
    IN_RadioButtonInput()
        : SettingInput("SettingRadioRow")
    {}

    IN_RadioButtonInput* Set(const QString& title, const QString& description);
    IN_RadioButtonInput* AddTogle(const QString& text);
    /// Raises nothing. Throws `std::out_of_range` for an index without a toggle.
    IN_RadioButtonInput* Select(int index);
    // Hears clicks only. A caller that uses Select must act on the new index itself.
    void OnSelect(std::function<void(int)> action) { m_onSelect.Attach(this, std::move(action)); }

    /// -1 for none.
    int Selected() const { return m_selected; }
    // Read as a CONSTANT property, so an override must give the same answer for the row's whole
    // life.
    virtual bool IsVertical() const { return false; }

    Q_INVOKABLE void click(int index);

signals:
    // Apart from `changed`, so that a new selection does not announce the list of toggles again.
    void togglesChanged();

private:
    QString m_description;
    QStringList m_toggles;
    int m_selected = -1;
    IntEvent m_onSelect;
};

// Needs no properties of its own: the inherited `vertical` property calls the virtual IsVertical
// and so gets true.
class IN_VerticalRadioButtonInput : public IN_RadioButtonInput
{
public:
    bool IsVertical() const override { return true; }
};

/// A text field under its title.
class IN_TextWithInput : public InspectInputText
{
public:
    IN_TextWithInput* Set(const QString& text, const QString& inputPlaceHolder, ContentType contentType);
    IN_TextWithInput* OnInputChanged(Listener action);
    QString GetInputText() const { return GetText(); }
    void SetInputTextWithoutNotify(const QString& input) { SetTextWithoutNotify(input); }
};

} // namespace Dravik::VelantoConnect
