#pragma once

#include "ui/canvas/Visual.h"
#include "ui/theme/TextAlign.h"

#include <QUuid>

namespace Dravik::VelantoConnect {

class InspectContainer;

/// An element that can take the keyboard. Tab moves among these.
class IFocusable
{
public:
    virtual ~IFocusable() = default;
    virtual void Focus() = 0;
    virtual bool IsFocused() const = 0;
};

/// An element that can be made read-only or disabled.
class Interactable
{
public:
    virtual ~Interactable() = default;
    virtual void SetInteractable(bool interactable) = 0;
    virtual bool IsInteractable() const = 0;
};

/// One row of a panel or window. `InspectContainer::Add` creates it and owns it; a caller that keeps it
/// beyond the next `Clear` holds a QPointer.
///
/// A new kind of element derives from this or from `InspectControl` and names its QML view, whose implicit
/// height becomes the row's height.
class InspectElement : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(double preferredWidth READ Width NOTIFY changed)
    Q_PROPERTY(double preferredHeight READ Height NOTIFY changed)
    Q_PROPERTY(double minimumWidth MEMBER m_minimumWidth NOTIFY changed)
    Q_PROPERTY(double magnification MEMBER m_magnification NOTIFY changed)

public:
    /// A size that the layout works out from the content.
    static constexpr double Automatic = -1;

    using Visual::Visual;

    QUuid Id() const { return m_id; }
    InspectContainer* Container() const;

    /// An inactive element is hidden and takes no room.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { Change(m_active, active); }

    /// In logical pixels. An element with a width neither grows nor shrinks.
    double Width() const { return m_width; }
    void SetWidth(double width) { Change(m_width, width); }
    double Height() const { return m_height; }
    void SetHeight(double height) { Change(m_height, height); }
    void SetMinWidth(double width) { Change(m_minimumWidth, width); }
    void SetMagnification(double factor) { Change(m_magnification, factor); }

    /// Ends an edit that is under way. Called before the element is taken away.
    virtual void FinishEditing() {}

private:
    QUuid m_id = QUuid::createUuid();
    bool m_active = true;
    double m_width = Automatic;
    double m_height = Automatic;
    double m_minimumWidth = 0;
    double m_magnification = 1;
};

/// An element with a caption that the user can act on.
class InspectControl : public InspectElement, public Interactable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString help MEMBER m_help NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)

public:
    using InspectElement::InspectElement;

    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { Change(m_title, title); }
    void SetHelp(const QString& help) { Change(m_help, help); }
    void SetInteractable(bool interactable) override { Change(m_interactable, interactable); }
    bool IsInteractable() const override { return m_interactable; }

private:
    QString m_title;
    QString m_help;
    bool m_interactable = true;
};

/// A control that takes the keyboard. Its view holds a `FieldFocus`.
class InspectField : public InspectControl, public IFocusable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")

public:
    using InspectControl::InspectControl;

    void Focus() override;
    bool IsFocused() const override { return m_focused; }
    void FinishEditing() override;

    Q_INVOKABLE void reportFocus(bool focused);
    /// Whether `Focus` was called and no view has obeyed yet.
    Q_INVOKABLE bool takeFocusRequest() { return std::exchange(m_focusRequested, false); }
    Q_INVOKABLE void endEdit() { FinishEditing(); }
    Q_INVOKABLE void tab(bool backwards);

signals:
    void focusRequested();

protected:
    void BeginEditing() { m_editing = true; }
    /// Called once for each edit: on Enter, on the loss of focus, or when the field is taken away.
    virtual void OnEditEnded() {}

private:
    bool m_focused = false;
    bool m_focusRequested = false;
    bool m_editing = false;
};

/// The size in logical pixels of a font size as callers of the kit give it, where 22 is ordinary text.
int InspectorFontPixels(double fontSize);

} // namespace Dravik::VelantoConnect
