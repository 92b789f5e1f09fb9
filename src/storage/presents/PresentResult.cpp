/*
 * Ties a presentation task to the progress overlay: whether the result tests true picks the
 * callback, which gets either the presentation or the message for the user.
 */
#include "storage/presents/PresentResult.h"

#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

void RunOnOverlay(Task<PresentResult> task, PresentCallback onSuccess, TextCallback onFailed)
{
    DProgress::Run(std::move(task), [onSuccess, onFailed](const PresentResult& result) {
        if (result)
            Invoke(onSuccess, *result);
        else
            Invoke(onFailed, result.Message);
    });
}

void ReportFailure(const QString& text)
{
    DProgress::End();
    Araclar::uyariPenceresi(text);
}

} // namespace Dravik::VelantoConnect
