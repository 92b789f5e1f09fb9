/*
 * Reads a survey export for the scene import and the photo download, and starts their progress
 * overlay.
 */
#include "geodata/survey/SurveyForms.h"

#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::FieldSurvey {

std::vector<Tutanak> BeginWithForms(const QString& path, const QString& overlayText)
{
    ListYigmTespitFormu file;
    // An unreadable file and one without forms end alike: a warning, no overlay and an empty list.
    if (!FileManager::FromJsonOverwrite(file, path) || file.object.list.empty()) {
        Araclar::uyariPenceresi(STR::FilesAreEmptyOrIncompatible());
        return {};
    }
    DProgress::BeginFullScreen(overlayText);
    // One step for each form, which the caller takes off as it finishes the form.
    DProgress::AddProcess(static_cast<int>(file.object.list.size()));
    return std::move(file.object.list);
}

QString OrElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace Dravik::VelantoConnect::FieldSurvey
