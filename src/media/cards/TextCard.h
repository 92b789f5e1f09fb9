#pragma once

#include "media/cards/EditorElement.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// A text card that is shown or edited. CardCanvas.qml draws it.
class TextCard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backgroundColor READ DisplayColor NOTIFY backgroundChanged)
    Q_PROPERTY(QSizeF size READ Size CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* elements READ Elements CONSTANT)

public:
    using QObject::QObject;

    /// Replaces the card by the one in the text. False, with nothing changed, when the text holds none.
    bool Load(const QString& json);
    ElementList GetForSave() const;

    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color);

    /// In the order in which they came into being. Their `OrderIndex`es number the stack from 0 at the back.
    ObjectList<EditorElement>* Elements() const { return m_elements; }
    /// Adds an element, with a new id, in front of the others. Null for a kind that does not exist.
    EditorElement* CreateNew(ElementData data);
    void Remove(EditorElement* element);
    void SendToFront(EditorElement* element);
    void SendToBack(EditorElement* element);

signals:
    void backgroundChanged();

private:
    QColor DisplayColor() const { return m_background.ToQColor(); }
    static QSizeF Size() { return CardSize; }
    static EditorElement* MakeElement(ElementData data);
    void Restack();

    Color m_background = ElementList{}.BackgroundColor;
    ObjectList<EditorElement>* m_elements = new ObjectList<EditorElement>(this);
};

} // namespace Dravik::VelantoConnect
