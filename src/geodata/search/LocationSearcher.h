#pragma once

#include "geodata/search/GeocoderRecords.h"
#include "platform/loop/Behaviour.h"
#include "ui/models/ObjectListModel.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// One row of the search results.
class LocationSearchResultView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a search")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(bool hasBoundary READ HasBoundary CONSTANT)

public:
    explicit LocationSearchResultView(Geocoder::Feature feature);

    QString Title() const { return Feature.properties.display_name; }
    bool HasBoundary() const { return Feature.properties.type == "administrative"; }

    Geocoder::Feature Feature;
};

/// The editor's search for places by name. It flies to a result, or imports an administrative area's boundary
/// into the open scene.
class LocationSearcher : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* results READ Results CONSTANT)
    Q_PROPERTY(bool listShown MEMBER m_listShown NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(bool sceneOpen READ IsSceneOpen NOTIFY changed)
    Q_PROPERTY(QQuickItem* frame MEMBER m_frame NOTIFY changed)

public:
    explicit LocationSearcher(QObject* parent = nullptr);

    /// Stops whatever this box is still waiting for.
    Q_INVOKABLE void search(const QString& input);
    /// The keyboard's way to search, which wants at least three letters.
    Q_INVOKABLE void submit(const QString& text);
    Q_INVOKABLE void showList() { SetListShown(true); }
    Q_INVOKABLE void goTo(int row);
    Q_INVOKABLE void importBoundary(int row);

    /// Adds the polygons of a reverse look-up's answer to the open scene.
    static void ParseGeoKml(const QByteArray& kmlRaw, const QString& name);

    ObjectListModel* Results() { return &m_results; }
    bool IsSceneOpen() const;

signals:
    void changed();

protected:
    void Update() override;

private:
    Task<> Search(QString input);
    Task<> LoadKML(Geocoder::Feature feature);
    void CreateNothingFoundText(const QString& text);
    void SetListShown(bool shown);
    void SetBusy(bool busy);

    ObjectList<LocationSearchResultView> m_results;
    bool m_listShown = false;
    bool m_busy = false;
    QString m_notice;
    /// The field and its list: a press anywhere else hides the list.
    QQuickItem* m_frame = nullptr;
    TaskHandle m_noticeTimer;
    TaskOwner m_requests;
};

} // namespace Dravik::VelantoConnect
