/*
 * Drives the import dialog: it gathers files, keeps the choices consistent with each other, and
 * hands the result to the import. A change of the files or of a main choice goes through
 * RefreshChoices, which settles geo filter, target and structure in that order and then redraws
 * the preview. At most one dialog is registered in s_instance; it stays registered while hidden
 * behind a running import, which either opens it again or dismisses it. Dismiss ends the
 * registration before the object is deleted.
 */
#include "geodata/import/MapDataImporter.h"

#include "core/text/STR.h"
#include "geodata/import/ImportChoices.h"
#include "geodata/import/ImportFormats.h"
#include "geodata/import/ImportRun.h"
#include "model/DCache.h"
#include "platform/system/ScreenManager.h"
#include "ui/Araclar.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/files/FileDialogs.h"

namespace Dravik::VelantoConnect {

MapDataImporter::MapDataImporter()
    : DialogBox(Blocking::Yes, "ImportDialogView", "Geodata")
{
    // With a parent it survives being taken off the canvas while an import runs.
    setParent(&GeneralCanvas::Instance());
    m_title = STR::Pick("Coğrafi Veri İçe Aktar", "Import Geodata");
    m_confirmText = STR::Pick("İçe Aktar", "Import");

    // The content filter is connected apart, because it restricts no other choice and does not
    // appear in the preview.
    for (const ChoiceList* list : {GeoFilters, Targets, Structures})
        connect(list, &ChoiceList::chosen, this, &MapDataImporter::RefreshChoices);
    connect(ContentFilters, &ChoiceList::chosen, this, &MapDataImporter::RefreshContentFilter);
    ScreenManager::OnUnload.Attach(this, &MapDataImporter::Dismiss);
    RefreshChoices();
    RefreshContentFilter();
}

MapDataImporter* MapDataImporter::Show()
{
    if (!s_instance) {
        s_instance = new MapDataImporter;
        s_instance->Open();
    }
    return s_instance;
}

void MapDataImporter::OnFilesSelected(const QStringList& paths)
{
    m_selectedFiles += paths;
    // Compares the paths as text and keeps the first of equal ones, so choosing a file twice
    // imports it once.
    m_selectedFiles.removeDuplicates();
    RefreshChoices();
}

void MapDataImporter::browse()
{
    // The panel may answer after the dialog is gone; the QPointer is null by then and the answer
    // is dropped. A cancelled choice with no paths changes nothing.
    const auto add = [dialog = QPointer(this)](const QStringList& paths) {
        if (dialog && !paths.isEmpty())
            dialog->OnFilesSelected(paths);
    };
    FileDialogs::LoadFilePanel(GetCompatibleFileExtensions(), add, {}, true, STR::ImportFile(), STR::Select(),
                               DCache::LastDirectory);
}

void MapDataImporter::clearFiles()
{
    m_selectedFiles.clear();
    RefreshChoices();
}

QString MapDataImporter::FilesText() const
{
    if (m_selectedFiles.size() == 1)
        return QFileInfo(m_selectedFiles.first()).fileName();
    return HasFiles() ? STR::Format(STR::FilesSelected(), m_selectedFiles.size()) : STR::NoFilesSelected();
}

void MapDataImporter::RefreshChoices()
{
    ImportPreset& settings = m_currentSettings;
    // The order matters: each Offer stores the choice that the next test reads. Clearing the
    // files, for instance, can change the geo filter, which can change the target and through it
    // the structure. Swapping two steps would test against an outdated choice.
    settings.GeoFilter =
        GeoFilters->Offer(STR::GeoFilterName, [&](GeoFilter value) { return !RefusalOf(value, HasFiles()); });
    settings.TargetNode = Targets->Offer(
        STR::TargetNodeName, [&](TargetNode value) { return !RefusalOf(value, settings.GeoFilter); });
    settings.Structure = Structures->Offer(
        STR::StructureName, [&](Structure value) { return !RefusalOf(value, settings.TargetNode); });
    Preview->UpdatePreview(settings);
    emit changed();
}

void MapDataImporter::RefreshContentFilter()
{
    m_selectedContentFilter =
        ContentFilters->Offer(STR::ContentFilterName, [](ContentFilter) { return true; });
}

void MapDataImporter::PollInput()
{
    if (GeneralCanvas::TakeKey({KeyCode::Escape}))
        cancel();
}

void MapDataImporter::Confirm()
{
    // The checks run from files to target to structure and stop at the first refusal, so the
    // message names the earliest obstacle.
    Refusal refusal = HasFiles() ? RefusalOf(m_currentSettings.TargetNode, m_currentSettings.GeoFilter)
                                 : STR::AtLeastOneFileMustChoosen();
    if (!refusal)
        refusal = RefusalOf(m_currentSettings.Structure, m_currentSettings.TargetNode);
    if (refusal) {
        // Without a text it is the prompt, which stays when no target suits the geo filter.
        Araclar::uyariPenceresi(refusal->isEmpty() ? STR::NoAnyScenesSelectedForCurrentTarget() : *refusal);
        return;
    }

    // The words and the case option are not followed while the user types; they are read here,
    // when the import starts.
    m_currentSettings.ContentFilter =
        ContentFilterConfig::FromInput(m_words, m_selectedContentFilter, m_selectedMatchCase);
    m_currentSettings.UseNames = true;
    // Wraps a step so that it does nothing once this dialog is deleted, or dismissed and waiting
    // for deletion. Without the second test, a failed import could reopen a dialog that is about
    // to vanish.
    const auto whileOpen = [dialog = QPointer(this)](void (MapDataImporter::*step)()) {
        return [dialog, step] {
            if (dialog && dialog == s_instance)
                (dialog->*step)();
        };
    };
    // Hides the dialog but leaves s_instance set, so a failure can bring it back with its files
    // and choices intact.
    Close();
    DImporter::Import(m_selectedFiles, m_currentSettings, whileOpen(&MapDataImporter::Open),
                      whileOpen(&MapDataImporter::Dismiss));
}

void MapDataImporter::Dismiss()
{
    // After an earlier dismissal s_instance may already hold a newer dialog, which must stay
    // registered.
    if (s_instance == this)
        s_instance = nullptr;
    Close();
    // Deferred to the event loop, because this can be called from one of the dialog's own
    // handlers.
    deleteLater();
}

} // namespace Dravik::VelantoConnect
