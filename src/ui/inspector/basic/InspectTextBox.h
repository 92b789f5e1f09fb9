#pragma once

#include "core/behaviours/ValueEvents.h"
#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

/// A field for several lines of text. An edit ends with the loss of focus.
class InspectTextBox : public InspectField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ GetText NOTIFY changed)
    Q_PROPERTY(QString placeholder MEMBER m_placeholder NOTIFY changed)
    Q_PROPERTY(bool titleShown MEMBER m_titleShown NOTIFY changed)
    Q_PROPERTY(bool invalid MEMBER m_invalid NOTIFY changed)
    Q_PROPERTY(bool multiline READ IsMultiline NOTIFY changed)
    Q_PROPERTY(ContentType contentType MEMBER m_contentType NOTIFY changed)

public:
    using Listener = std::function<void(const QString&)>;
    /// Any type but `Standard` makes the field one line.
    enum ContentType { Standard, IntegerNumber, DecimalNumber, Password };
    Q_ENUM(ContentType)

    InspectTextBox();

    InspectTextBox* Set(const QString& titleText, const QString& defaultValue, Listener onChanged = {});
    /// The caption shows the value too.
    InspectTextBox* Set(const QString& defaultValue, Listener onChanged);
    void AddOnValueChangedListener(Listener onChanged);
    void AddOnEndEditListener(Listener onChanged);

    QString GetText() const { return m_text; }
    QString Value() const { return m_text; }
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text) { Change(m_text, text); }

    void SetLayoutHeight(double height) { SetHeight(height); }
    void SetInputContentType(ContentType type) { Change(m_contentType, type); }
    void SetPlaceholder(const QString& placeholder) { Change(m_placeholder, placeholder); }
    /// Marks a field of one line in red.
    void SetInvalid(bool invalid) { Change(m_invalid, invalid); }
    void HideTitle() { Change(m_titleShown, false); }
    virtual bool IsMultiline() const { return m_contentType == Standard; }

    Q_INVOKABLE void edit(const QString& text);

private:
    void OnEditEnded() override { m_onEndEdit.Raise(m_text); }

    QString m_text;
    QString m_placeholder;
    bool m_titleShown = true;
    bool m_invalid = false;
    ContentType m_contentType = Standard;
    StringEvent m_onValueChanged;
    StringEvent m_onEndEdit;
};

/// A field for one line of text. An edit also ends with Enter.
class InspectInputText : public InspectTextBox
{
public:
    bool IsMultiline() const override { return false; }
};

} // namespace Dravik::VelantoConnect
