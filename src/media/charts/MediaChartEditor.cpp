/*
 * Runs one session with a chart, from opening it to saving or dropping the changes. `CreateNew`
 * and `OpenChart` end the former session, load the chart and then call `Show`, whose blocker marks
 * the window as open. Edits raise a save event, which the constructor turns into the unsaved flag.
 * `Save` writes an existing file itself, but for a new chart it raises an event whose handler can
 * call `CreateMediaFromActiveChart`. Both ways lead to `WriteChartInto`, which sets the flag by
 * its outcome.
 */
#include "media/charts/MediaChartEditor.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "model/media/MediaBoxData.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

MediaChartEditor::MediaChartEditor(QObject* parent)
    : QObject(parent)
{
    // The event does not say who raised it, so one that comes while the window is closed leaves
    // the flag false.
    EventManager::OnSaveRequiredOperation.Attach(this, [this] { SetUnsavedChanges(IsOpen()); });
}

void MediaChartEditor::CreateNew()
{
    Close();
    m_chart->New();
    Show(nullptr, true);
}

void MediaChartEditor::OpenChart(DFilePtr file, bool interactable, Action onSaved)
{
    // `Close` empties `m_onSaved`, so the new callback can be stored only after it.
    Close();
    m_onSaved = std::move(onSaved);
    m_chart->ApplyDFile(file, interactable);
    Show(std::move(file), interactable);
}

void MediaChartEditor::Show(DFilePtr file, bool interactable)
{
    const ScenePtr& scene = SceneListView::ActiveScene();
    m_file = std::move(file);
    m_description = m_file ? m_file->Description : QString();
    m_offersSaving = interactable && scene && IsOwned(*scene);
    m_blocker.emplace();
    emit stateChanged();
}

bool MediaChartEditor::Save()
{
    // A chart that could not be read is never replaced by an empty one.
    if (!m_offersSaving || !m_chart->IsLoaded())
        return false;

    if (!m_file) {
        OnCreatedBeforeExit.Raise();
    } else if (WriteChartInto(m_file, true)) {
        Invoke(m_onSaved);
        if (const ScenePtr& scene = SceneListView::ActiveScene())
            VelantoConnect::Save(scene);
        Static::OnSaveToCacheRequired.Raise();
    }
    // `WriteChartInto` sets the flag again even if nothing was edited, so a failed write gives
    // false here in both branches.
    return !m_hasUnsavedChanges;
}

void MediaChartEditor::Close()
{
    m_blocker.reset();
    m_file = nullptr;
    m_onSaved = {};
    // This also emits `stateChanged`, by which QML learns that the window is no longer open.
    SetUnsavedChanges(false);
    m_chart->Unload();
}

MediaBoxPtr MediaChartEditor::CreateMediaFromActiveChart()
{
    auto box = std::make_shared<MediaBoxData>();
    box->MediaType = MediaType::Chart;
    box->MediaDatas = {FileWizard::CreateNewDFile(FileFormat::txt)};
    return WriteChartInto(box->MediaDatas.front(), false) ? box : nullptr;
}

void MediaChartEditor::saveAndClose()
{
    Guarded([this] {
        // A failed write keeps the window open with its changes, while a chart that never loaded
        // has nothing to save and just closes.
        if (Save() || !m_chart->IsLoaded())
            Close();
    });
}

void MediaChartEditor::cancel()
{
    if (m_hasUnsavedChanges)
        Araclar::onayPenceresi(STR::AskUserIfWantsToQuitWithoutSaving(),
                               WhileAlive(&MediaChartEditor::Close));
    else
        Close();
}

void MediaChartEditor::hide()
{
    if (m_hasUnsavedChanges && m_offersSaving) {
        Araclar::onayKaydetPenceresi(STR::AskUserIfWantsToQuitWithoutSavingOrNotSaving(),
                                     WhileAlive(&MediaChartEditor::saveAndClose),
                                     WhileAlive(&MediaChartEditor::Close));
    } else {
        Close();
    }
}

void MediaChartEditor::editDescription(const QString& description)
{
    // Its field has one line, as every media description does; a pasted line break shows as the blank
    // that is kept.
    m_description = StringExtensions::OnOneLine(description);
    if (m_description != description)
        emit stateChanged();
    EventManager::OnSaveRequiredOperation.Raise();
}

bool MediaChartEditor::WriteChartInto(const DFilePtr& file, bool isUpdate)
{
    file->DataString = m_chart->GetJson();
    // The record carries the new description during the write, and a failed write puts the former
    // one back.
    const QString formerDescription = std::exchange(file->Description, m_description);
    const bool isWritten = SaveData(file, isUpdate);
    if (!isWritten) {
        file->Description = formerDescription;
        WarnOfFailedWrite();
    }
    SetUnsavedChanges(!isWritten);
    return isWritten;
}

void MediaChartEditor::SetUnsavedChanges(bool unsaved)
{
    m_hasUnsavedChanges = unsaved;
    emit stateChanged();
}

Action MediaChartEditor::WhileAlive(void (MediaChartEditor::*method)())
{
    // The `QPointer` turns null when the editor is destroyed, so a late answer does nothing.
    return [editor = QPointer(this), method] {
        if (editor)
            (editor->*method)();
    };
}

} // namespace Dravik::VelantoConnect
