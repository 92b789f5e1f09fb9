#pragma once

#include "media/charts/ChartLogic.h"
#include "platform/loop/SingletonBase.h"
#include "ui/dialogs/RayBlocker.h"

namespace Dravik::VelantoConnect {

/// The editor's chart window, which makes or changes one chart at a time. ChartWindow.qml draws it.
class MediaChartEditor : public QObject, public Single::SingletonBase<MediaChartEditor>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::ChartLogic* chart READ Chart CONSTANT)
    Q_PROPERTY(bool open READ IsOpen NOTIFY stateChanged)
    Q_PROPERTY(bool offersSaving MEMBER m_offersSaving NOTIFY stateChanged)
    Q_PROPERTY(bool changed MEMBER m_hasUnsavedChanges NOTIFY stateChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY stateChanged)

public:
    explicit MediaChartEditor(QObject* parent = nullptr);

    void CreateNew();
    /// `onSaved` lets the preview box from which it was opened show the file anew.
    void OpenChart(DFilePtr file, bool interactable, Action onSaved = {});
    /// False when the changes are still unsaved.
    bool Save();
    void Close();

    /// A chart box with one new file, which is written and queued for upload. Null, after a warning, when
    /// it cannot be written.
    MediaBoxPtr CreateMediaFromActiveChart();

    ChartLogic* Chart() const { return m_chart; }
    bool HasUnsavedChanges() const { return m_hasUnsavedChanges; }
    bool IsOpen() const { return m_blocker.has_value(); }

    Q_INVOKABLE void saveAndClose();
    /// Asks before it throws changes away.
    Q_INVOKABLE void cancel();
    /// Offers to save changes.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void editDescription(const QString& description);

    /// A new chart is being saved: the gallery adds `CreateMediaFromActiveChart` to the scene.
    Event<> OnCreatedBeforeExit;

signals:
    void stateChanged();

private:
    void Show(DFilePtr file, bool interactable);
    bool WriteChartInto(const DFilePtr& file, bool isUpdate);
    void SetUnsavedChanges(bool unsaved);
    /// For the answer to a question, which may come after the editor screen has gone.
    Action WhileAlive(void (MediaChartEditor::*method)());

    ChartLogic* m_chart = new ChartLogic(this);
    /// Null for a new chart.
    DFilePtr m_file;
    Action m_onSaved;
    QString m_description;
    /// Exists while the window is open, and keeps the map and the scene shortcuts still.
    std::optional<RayBlocker> m_blocker;
    bool m_offersSaving = false;
    bool m_hasUnsavedChanges = false;
};

} // namespace Dravik::VelantoConnect
