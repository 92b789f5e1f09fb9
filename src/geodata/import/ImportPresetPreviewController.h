#pragma once

#include "geodata/records/ImportPreset.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QPointF>
#include <vector>

namespace Dravik::VelantoConnect {

/// A symbol on the schematic map. The map has two halves, each with one polygon.
struct SchematicSymbol
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString icon MEMBER Icon)
    Q_PROPERTY(QPointF place MEMBER Place)
    Q_PROPERTY(QColor color MEMBER Color)

public:
    /// Empty for a pin of a group marker.
    QString Icon;
    /// As shares of the map's size.
    QPointF Place;
    bool IsInside = false;
    QColor Color;

    bool IsPoint() const { return Icon.isEmpty(); }
    bool IsInFirstHalf() const { return Place.x() < 0.5; }
};

/// Explains the import dialog's choices, in words and by a schematic picture of the result.
class ImportPresetPreviewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the import dialog")
    Q_PROPERTY(QString description MEMBER Description NOTIFY changed)
    Q_PROPERTY(QVariantList symbols READ SymbolList NOTIFY changed)
    Q_PROPERTY(QList<QColor> polygonFills MEMBER PolygonFills NOTIFY changed)
    Q_PROPERTY(QList<QColor> polygonOutlines MEMBER PolygonOutlines NOTIFY changed)
    Q_PROPERTY(QList<QColor> legend MEMBER Legends NOTIFY changed)
    Q_PROPERTY(QString sceneCaption MEMBER SceneCaption NOTIFY changed)

public:
    using QObject::QObject;

    void UpdatePreview(const ImportPreset& settings);

    QString Description;
    std::vector<SchematicSymbol> Symbols;
    /// These three have two entries or none.
    QList<QColor> PolygonFills;
    QList<QColor> PolygonOutlines;
    QList<QColor> Legends;
    /// Empty while the map is one scene; else it is split in two that both bear this caption.
    QString SceneCaption;

signals:
    void changed();

private:
    void RefreshDescription(const ImportPreset& settings);
    void RefreshResultMap(const ImportPreset& settings);
    void ShowStructure(Structure structure);
    void ShowPoints(const QColor& firstHalf, const QColor& secondHalf);
    void ShowGeoFilter(GeoFilter filter);
    QColor GetRandomColor();
    QVariantList SymbolList() const;

    std::size_t m_lastColorIndex = 0;
};

} // namespace Dravik::VelantoConnect
