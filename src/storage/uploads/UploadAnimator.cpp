/*
 * Ties a badge to one file: Init moves it over and picks the first state, and Show passes each
 * state on to the view.
 */
#include "storage/uploads/UploadAnimator.h"

#include "storage/files/MediaStore.h"
#include "storage/uploads/UploadRequests.h"

namespace Dravik::VelantoConnect {

void UploadAnimator::Init(const DFilePtr& file)
{
    // The old file may have been given another badge since, and that link must stay. This has to
    // come before m_file is replaced.
    if (const DFilePtr previous = m_file.lock(); previous && previous->UploadAnimator == this) {
        previous->UploadAnimator.clear();
        previous->OnUploadSuspended.Detach(this);
    }
    m_file = file;
    file->UploadAnimator = this;
    file->OnUploadSuspended.Attach(this, &UploadAnimator::OnUploadSuspended);

    ReconcileIds(*file);
    if (file->HasUploaded() || !file->IsValid())
        OnUploadCompleted();
    else if (IsUploadingNow(*file))
        OnUploadResumed();
    else
        OnUploadSuspended();
}

void UploadAnimator::Show(bool isShown, bool isUploading)
{
    m_isShown = isShown;
    m_isUploading = isUploading;
    emit changed();
}

} // namespace Dravik::VelantoConnect
