#pragma once

#include "media/charts/ChartLayout.h"
#include "platform/loop/Event.h"

namespace Dravik::VelantoConnect {

/// One piece of a chart that is shown or edited.
class PieceLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chart makes its pieces.")
    Q_PROPERTY(QString name READ Name NOTIFY nameChanged)
    Q_PROPERTY(QString valueText READ ValueText NOTIFY valueTextChanged)
    Q_PROPERTY(QColor color READ DisplayColor NOTIFY colorChanged)
    Q_PROPERTY(Dravik::VelantoConnect::PiecePlacement placement READ Placement NOTIFY placed)

public:
    explicit PieceLogic(PieceModel model);

    const PieceModel& Model() const { return m_model; }
    QString Name() const { return m_model.Name; }
    /// The value as it was typed, which may be a number that is not finished yet.
    QString ValueText() const { return m_valueText; }
    QColor DisplayColor() const { return m_model.Color.ToQColor(); }
    PiecePlacement Placement() const { return m_placement; }

    void SetColor(Color color);
    void Place(const PiecePlacement& placement);

    /// An empty text keeps the name.
    Q_INVOKABLE void editName(const QString& text);
    /// A comma counts as the decimal point, and a text that is no number as 0.
    Q_INVOKABLE void editValue(QString text);

    Event<> ValueChanged;

signals:
    void nameChanged();
    void valueTextChanged();
    void colorChanged();
    void placed();

private:
    PieceModel m_model;
    QString m_valueText;
    PiecePlacement m_placement;
};

} // namespace Dravik::VelantoConnect
