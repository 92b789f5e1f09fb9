/*
 * Turns the upload queue's events into the texts and the busy flag that the view binds to. A
 * status report refreshes the texts and sets the flag; the stop event only clears the flag, so the
 * last texts stay.
 */
#include "storage/uploads/WebLoadingUINotifier.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"

namespace Dravik::VelantoConnect {

WebLoadingUINotifier::WebLoadingUINotifier(QObject* parent)
    : QObject(parent)
{
    EventManager::OnFileUploadStatusChanged.Attach(
        this, &WebLoadingUINotifier::OnFileUploadStatusChanged_EventHandler);
    EventManager::OnFileUploadStopped.Attach(this, &WebLoadingUINotifier::OnFileTransferStopped_EventHandler);
}

void WebLoadingUINotifier::OnFileUploadStatusChanged_EventHandler(UploadStatus status)
{
    constexpr double bytesPerMegabyte = 1e6;
    // With no bytes left the former texts stay. 2,500,000 bytes give 2.50 MB, with the decimal
    // sign of the current culture.
    if (status.SizeLeft > 0) {
        m_sizeLeft = STR::CurrentCulture().toString(status.SizeLeft / bytesPerMegabyte, 'f', 2) + " MB";
        m_filesLeft = QString("Kalan dosya: ") + QString::number(status.FilesLeft);
    }
    OnFileTransferStarted_EventHandler();
}

void WebLoadingUINotifier::OnFileTransferStarted_EventHandler()
{
    m_isBusy = true;
    emit changed();
}

void WebLoadingUINotifier::OnFileTransferStopped_EventHandler()
{
    m_isBusy = false;
    emit changed();
}

} // namespace Dravik::VelantoConnect
