#pragma once

#include "platform/loop/Event.h"

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// What a card, label or legend row shows. Each kind uses the fields that it needs.
struct OverlayLook
{
    QString Title;
    QString Number;
    QString IconName;
    QColor Tint = Qt::white;
    QImage Picture;

    friend bool operator==(const OverlayLook&, const OverlayLook&) = default;
};

struct OverlayRow
{
    int Id = 0;
    /// In viewport pixels.
    QRectF Place;
    OverlayLook Look;
    double Zoom = 1;
    double Fade = 1;
    /// Seconds since it appeared, up to one, for its entrance.
    double Age = 1;
};

/// The QML items of one kind that lie over the map. It is told in every frame what should show, and passes
/// on only what has changed.
class OverlayModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A map provides its overlays.")

public:
    /// With the id of the row whose picture was clicked.
    Event<int> OnPictureClicked;

    /// The ids must ascend.
    void Show(const std::vector<OverlayRow>& rows);
    const std::vector<OverlayRow>& Rows() const { return m_rows; }

    Q_INVOKABLE void clickPicture(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void RemoveRow(int position);
    void InsertRow(int position, const OverlayRow& row);
    void UpdateRow(int position, const OverlayRow& row);

    std::vector<OverlayRow> m_rows;
};

} // namespace Dravik::VelantoConnect
