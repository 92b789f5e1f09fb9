#pragma once

#include "geodata/import/ChoiceList.h"
#include "geodata/import/ImportPresetPreviewController.h"
#include "ui/dialogs/DialogBox.h"

namespace Dravik::VelantoConnect {

/// The editor's dialog for importing geodata files. Each of its three main choices narrows the next.
class MapDataImporter : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by C++")
    Q_PROPERTY(QString filesText READ FilesText NOTIFY changed)
    Q_PROPERTY(bool hasFiles READ HasFiles NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::ChoiceList* geoFilters MEMBER GeoFilters CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ChoiceList* targets MEMBER Targets CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ChoiceList* structures MEMBER Structures CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ChoiceList* contentFilters MEMBER ContentFilters CONSTANT)
    Q_PROPERTY(QString words MEMBER m_words NOTIFY changed)
    Q_PROPERTY(bool matchCase MEMBER m_selectedMatchCase NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::ImportPresetPreviewController* preview MEMBER Preview CONSTANT)

public:
    /// The open dialog, also while it hides behind a running import; else null.
    static MapDataImporter* Instance() { return s_instance; }
    /// Opens the dialog unless it is open.
    static MapDataImporter* Show();

    void OnFilesSelected(const QStringList& paths);
    Q_INVOKABLE void browse();
    Q_INVOKABLE void clearFiles();

    const ImportPreset& CurrentSettings() const { return m_currentSettings; }
    QString FilesText() const;
    bool HasFiles() const { return !m_selectedFiles.isEmpty(); }

    ChoiceList* GeoFilters = new ChoiceList(this);
    ChoiceList* Targets = new ChoiceList(this);
    ChoiceList* Structures = new ChoiceList(this);
    ChoiceList* ContentFilters = new ChoiceList(this);
    ImportPresetPreviewController* Preview = new ImportPresetPreviewController(this);

    /// Only Escape: the other keys belong to the controls.
    void PollInput() override;

protected:
    /// Starts the import.
    void Confirm() override;
    void Cancel() override { Dismiss(); }

private:
    MapDataImporter();

    void RefreshChoices();
    void RefreshContentFilter();
    void Dismiss();

    static inline QPointer<MapDataImporter> s_instance;

    QStringList m_selectedFiles;
    ImportPreset m_currentSettings;
    ContentFilter m_selectedContentFilter = ContentFilter::None;
    QString m_words;
    bool m_selectedMatchCase = false;
};

} // namespace Dravik::VelantoConnect
