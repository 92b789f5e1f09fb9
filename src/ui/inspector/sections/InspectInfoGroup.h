/*
 * Declares a container of cards, the cards themselves and their rows. Cards and rows are filled
 * from plain structs, whose actions are kept until the view reports a click. Hovering a card is
 * passed on as events.
 */
#pragma once

#include "ui/inspector/InspectContainer.h"

namespace Dravik::VelantoConnect {

struct InfoGroupTextData
{
    QString Name;
    // A click only runs this action, so taking the row away is up to the action.
    Action OnDeleteClicked;
};

/// A row of an info group, with a delete button.
class InfoGroupTextView : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")

public:
    InfoGroupTextView();

    void SetContext(InfoGroupTextData data);
    Q_INVOKABLE void clickDelete();

private:
    Action m_onDeleteClicked;
};

struct InfoGroupData
{
    /// Behind the number.
    Color BackgroundColor;
    QString Name;
    QString Number;
    // The card adds no row by itself; the action must call AddTextView for one to appear.
    Action OnClickNewChild;
    bool Visibility = true;
};

/// A titled, numbered group of rows.
class InfoGroupView : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString number MEMBER m_number NOTIFY changed)
    Q_PROPERTY(QColor numberColor MEMBER m_numberColor NOTIFY changed)
    Q_PROPERTY(bool visibility MEMBER m_visibility NOTIFY changed)

public:
    InfoGroupView();

    void SetContext(InfoGroupData data);
    InfoGroupTextView* AddTextView(InfoGroupTextData data);

    Event<> OnPointerEnter;
    Event<> OnPointerExit;

    Q_INVOKABLE void clickNewChild();
    // Keeps no state, so two calls with true raise OnPointerEnter twice.
    Q_INVOKABLE void setHovered(bool hovered) { (hovered ? OnPointerEnter : OnPointerExit).Raise(); }

private:
    QString m_name;
    QString m_number;
    QColor m_numberColor;
    bool m_visibility = true;
    Action m_onClickNewChild;
};

class InspectInfoGroup : public InspectContainer
{
public:
    InfoGroupView* AddInfoView(InfoGroupData data);
};

} // namespace Dravik::VelantoConnect
