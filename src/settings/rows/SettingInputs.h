#pragma once

#include "core/behaviours/ValueEvents.h"
#include "core/settings/Translators.h"
#include "platform/math/Color.h"
#include "ui/inspector/InspectElement.h"
#include "ui/registry/Sprite.h"

#include <QMetaEnum>

namespace Dravik::VelantoConnect {

/// A row of a settings page. Setters return the row, so that a page configures it in one chain.
class SettingInput : public InspectControl
{
protected:
    explicit SettingInput(const QString& view)
        : InspectControl(view, "Settings")
    {}
};

/// The kinds of row that act on a click, and that hold a flag.
class ButtonInput : public SettingInput
{
    using SettingInput::SettingInput;
};

class BoolInput : public SettingInput
{
    using SettingInput::SettingInput;
};

/// A section's heading or a notice.
class IN_OnlyText : public SettingInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    /// Invalid while the theme's colour applies.
    Q_PROPERTY(QColor color READ TextColor NOTIFY changed)
    Q_PROPERTY(int pixelSize READ PixelSize NOTIFY changed)

public:
    static constexpr double defaultFontSize = 22;

    IN_OnlyText()
        : SettingInput("SettingTextRow")
    {}

    /// In the default colour and size.
    IN_OnlyText* Set(const QString& text) { return Show(text, {}, defaultFontSize); }
    IN_OnlyText* Set(const QString& text, Color color, double fontSize = defaultFontSize)
    {
        return Show(text, color.ToQColor(), fontSize);
    }

    QColor TextColor() const { return m_color; }
    int PixelSize() const { return InspectorFontPixels(m_fontSize); }

private:
    IN_OnlyText* Show(const QString& text, const QColor& color, double fontSize);

    QColor m_color;
    double m_fontSize = defaultFontSize;
};

class IN_OnlyButton : public ButtonInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)

public:
    IN_OnlyButton()
        : ButtonInput("SettingButtonRow")
    {}

    IN_OnlyButton* Set(const QString& text);
    /// Says beside the button what it does.
    IN_OnlyButton* Describe(const QString& description);
    IN_OnlyButton* OnClick(Action action);

    Q_INVOKABLE void click() { m_onClick.Raise(); }

private:
    QString m_description;
    Event<> m_onClick;
};

class IN_InspectDropdown : public SettingInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QStringList options READ Options NOTIFY changed)
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER m_icon NOTIFY changed)

public:
    IN_InspectDropdown()
        : SettingInput("SettingDropdownRow")
    {}

    /// Appends the options, and selects one without reporting it.
    IN_InspectDropdown* SetOptions(const QStringList& options, int defaultSelected);
    /// Offers the values from 0 to `last`, so that an option's position is its value.
    template <typename Enum>
    IN_InspectDropdown* SetOptionsFromEnum(Enum defaultSelected, Enum last, QString (*nameFunction)(Enum))
    {
        QStringList options;
        for (const Enum value : EnumHelper::GetNames(Enum{}, last))
            options.append(nameFunction(value));
        return SetOptions(options, static_cast<int>(defaultSelected));
    }
    /// Offers the names of a Q_ENUM that counts from 0.
    template <typename Enum>
    IN_InspectDropdown* SetOptionsFromEnum(Enum defaultSelected)
    {
        const auto last = static_cast<Enum>(QMetaEnum::fromType<Enum>().keyCount() - 1);
        return SetOptionsFromEnum<Enum>(defaultSelected, last, [](Enum value) {
            return QString(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
        });
    }
    IN_InspectDropdown* AddOnValueChangedListener(std::function<void(int)> action);
    IN_InspectDropdown* SetText(const QString& text);
    IN_InspectDropdown* SetIcon(const Sprite& icon);

    QStringList Options() const { return m_options; }
    int Value() const { return m_value; }

    Q_INVOKABLE void choose(int index);

private:
    QStringList m_options;
    int m_value = 0;
    Sprite m_icon;
    IntEvent m_onValueChanged;
};

struct ToggleData
{
    QString LabelText;
    bool ToggleValue = false;
};

class IN_Toggle : public BoolInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)

public:
    IN_Toggle()
        : BoolInput("SettingToggleRow")
    {}

    /// Raises nothing.
    IN_Toggle* Set(const ToggleData& data);
    bool IsOn() const { return m_on; }
    BoolEvent OnValueChanged;

    Q_INVOKABLE void click();

private:
    bool m_on = false;
};

} // namespace Dravik::VelantoConnect
