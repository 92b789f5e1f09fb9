#pragma once

#include "geodata/filters/FilterLists.h"
#include "geodata/wfs/WfsAttributeAdaptorView.h"
#include "platform/loop/TaskOwner.h"
#include "ui/dialogs/DialogBox.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// The window that connects a scene of the data-source presentation to a WFS layer: the address, then the
/// layer, then what its attributes fill.
class WfsServiceConnector : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by C++")
    Q_PROPERTY(QString address MEMBER m_address NOTIFY changed)
    Q_PROPERTY(bool hasHistory READ HasHistory CONSTANT)
    /// A prompt and the layers' titles; empty until a list has been fetched.
    Q_PROPERTY(QStringList layers MEMBER m_layerOptions NOTIFY layersChanged)
    Q_PROPERTY(int layerOption MEMBER m_layerOption NOTIFY changed)
    Q_PROPERTY(QStringList formats READ OutputFormats CONSTANT)
    Q_PROPERTY(QString format MEMBER m_selectedOutputFormat NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* attributes READ Attributes CONSTANT)

public:
    /// `onConfirmed` runs once the scene has its new setting.
    static WfsServiceConnector* Show(ScenePtr scene, Action onConfirmed = {});

    /// Fetches the layers of the address in the field.
    Q_INVOKABLE void fetchLayers();
    /// Probes one feature of the layer; option 0 is the prompt.
    Q_INVOKABLE void chooseLayer(int option);
    Q_INVOKABLE void chooseFormat(const QString& format);
    /// Lists the addresses that the presentation uses already.
    Q_INVOKABLE void showHistory();

    static QStringList OutputFormats() { return {"KML", "GML2"}; }
    bool HasHistory() const { return !m_history.empty(); }
    ObjectListModel* Attributes() { return &m_activeAdaptors; }

    /// Only Escape: Return belongs to the address field.
    void PollInput() override;

signals:
    void layersChanged();

protected:
    void Confirm() override;

private:
    explicit WfsServiceConnector(ScenePtr scene);

    Task<> RestoreSetting();
    void RestoreBindings(WfsServiceConnection& setting);
    Task<> GetFeatureList();
    Task<> Probe();
    void MakeFilters(const std::vector<WfsSimpleData>& attributes);
    void ListAdaptors(const std::vector<WfsSimpleData>& attributes);
    void onFormatUpdated(const WfsAttributeAdaptorView* row, VelantoAttribute target);
    void ForgetProbe();

    ScenePtr m_scene;
    DataSourceType m_wfsSourceType = DataSourceType::None;
    std::vector<QString> m_history;
    /// What is in the field, and what the last fetch used.
    QString m_address;
    QString m_url;
    std::vector<WfsFeatureType> m_listedFeatures;
    QStringList m_layerOptions;
    int m_layerOption = 0;
    WfsFeatureType m_selectedFeature;
    QString m_selectedOutputFormat = "KML";
    FilterLists m_filters;
    ObjectList<WfsAttributeAdaptorView> m_activeAdaptors;
    bool m_isChanged = false;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
