#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The commands of the toolbar's menu.
class FileCommands : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void setStartCamera();
    Q_INVOKABLE void copyAsWebJson();

    Q_INVOKABLE void createMapDataImporter();
    Q_INVOKABLE void openOnlineSourcesWindow();
    Q_INVOKABLE void addMarkersFromKmlFiles();
    Q_INVOKABLE void distributeKmlPoints();
    Q_INVOKABLE void importSurvey();
    Q_INVOKABLE void downloadSurveyPhotos();

    /// These three delete without asking, leave other users' scenes alone, and reopen the editor.
    Q_INVOKABLE void updateDataSources();
    /// The clean-ups work on the active group and all below it, and do nothing without one.
    Q_INVOKABLE void deletePointMarkers();
    Q_INVOKABLE void deleteEmptyScenes();
    Q_INVOKABLE bool hasActiveGroup() const;
};

} // namespace Dravik::VelantoConnect
