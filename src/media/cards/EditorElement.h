#pragma once

#include "media/cards/CardGeometry.h"
#include "media/pictures/ProgressivePicture.h"

#include <QMarginsF>

namespace Dravik::VelantoConnect {

/// A text, shape or picture on a card, in the viewer and in the card editor. CardElementItem.qml draws it.
class EditorElement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card makes its elements.")
    Q_PROPERTY(QRectF frame READ Frame WRITE SetFrame NOTIFY changed)
    Q_PROPERTY(QPointF pivot READ Pivot NOTIFY changed)
    Q_PROPERTY(double angle READ Angle NOTIFY changed)
    Q_PROPERTY(QSizeF scaling READ Scaling NOTIFY changed)
    Q_PROPERTY(int orderIndex READ OrderIndex NOTIFY changed)

    Q_PROPERTY(bool isText READ IsText NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ FontFamily NOTIFY changed)
    Q_PROPERTY(int horizontalAlignment READ HorizontalAlignment NOTIFY changed)
    Q_PROPERTY(int verticalAlignment READ VerticalAlignment NOTIFY changed)
    Q_PROPERTY(QRectF textFrame READ TextFrame NOTIFY changed)

    Q_PROPERTY(QColor color READ DisplayColor NOTIFY changed)
    Q_PROPERTY(QImage image READ Image NOTIFY changed)
    Q_PROPERTY(bool keepsAspect READ KeepsAspect NOTIFY changed)

public:
    EditorElement();

    const ElementData& Data() const { return m_data; }
    /// Takes the data and shows it. A picture is fetched only when its file is another one.
    void LoadDataSetViews(ElementData data);
    /// Changes some of the data: `element.Change([&](ElementData& data) { data.Text = text; })`.
    void Change(const std::function<void(ElementData&)>& edit);
    /// The record as it is written: anchored to its corners, and with only what its kind uses.
    ElementData GetForSave() const;

    /// In the pixels of `CardSize`, with y pointing down.
    QRectF Frame() const { return FrameOf(m_data.RectTransformData); }
    void SetFrame(const QRectF& frame);
    /// The space around a text. It is not stored.
    QMarginsF Padding() const { return m_padding; }
    void SetPadding(QMarginsF padding);
    int OrderIndex() const { return m_data.OrderIndex; }

signals:
    void changed();

private:
    QPointF Pivot() const { return PivotOf(m_data.RectTransformData); }
    double Angle() const { return AngleOf(m_data.RectTransformData); }
    QSizeF Scaling() const { return {m_data.RectTransformData.Scale.x, m_data.RectTransformData.Scale.y}; }
    bool IsText() const { return m_data.ElementType == ElementType::Text; }
    bool IsShape() const { return m_data.ElementType == ElementType::Shape; }
    QString Text() const { return m_data.Text; }
    QString FontFamily() const;
    int HorizontalAlignment() const;
    int VerticalAlignment() const;
    QRectF TextFrame() const { return QRectF({}, Frame().size()).marginsRemoved(m_padding); }
    QColor DisplayColor() const;
    QImage Image() const { return IsShape() ? m_shapeImage : m_picture.Image(); }
    bool KeepsAspect() const { return IsShape() && m_data.PreserveAspect; }
    void RenderShape();

    ElementData m_data;
    QMarginsF m_padding;
    QImage m_shapeImage;
    ProgressivePicture m_picture;
};

} // namespace Dravik::VelantoConnect
