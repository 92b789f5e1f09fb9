/*
 * Shows the queued transfers of the signed-in account and lets the user cancel them. `toggle`
 * fills the rows from `FileWizard::UploadList` before it opens the window, and closing empties
 * them, so each opening starts from the queue as it then stands. In between, `AddView`,
 * `RefreshFileInfo` and `RemoveFile` adjust single rows, which `RowOf` looks up by file.
 */
#include "storage/uploads/UploadsWindow.h"

#include "core/files/FileSizeFormatter.h"
#include "core/text/STR.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"

namespace Dravik::VelantoConnect {

UploadView::UploadView(DFilePtr file)
    : m_file(std::move(file))
{
    RefreshInfo();
}

void UploadView::RefreshInfo()
{
    m_nameText = m_file->Name;
    // Compared with the transfer in progress at this moment, so the mark comes or goes only when
    // the row is refreshed again.
    if (m_file == FileWizard::DFileInProgress)
        m_nameText += " (" + STR::UploadingNow() + ")";
    m_sizeText =
        m_file->DataBytes.isEmpty() ? QString() : FileSizeFormatter::FormatSize(m_file->DataBytes.size());
    emit changed();
}

void UploadView::cancel()
{
    Guarded([this] { FileWizard::Cancel(m_file); });
}

UploadsWindow::UploadsWindow()
    : DialogBox(Blocking::Yes, "UploadsWindowView", "Storage")
{
    m_confirmText.clear();
}

void UploadsWindow::toggle()
{
    if (IsOpen()) {
        OnClicked_Close();
        return;
    }
    for (const DFilePtr& file : FileWizard::UploadList) {
        if (IsOwnTransfer(*file))
            AddView(file);
    }
    m_title = STR::Pick("Yüklemeler", "Uploads");
    m_cancelText = STR::Pick("Kapat", "Close");
    Open();
}

void UploadsWindow::OnClicked_Close()
{
    Close();
    m_rows.Clear();
}

void UploadsWindow::AddView(const DFilePtr& file)
{
    // A file that already has a row gets no second one.
    if (!RowOf(file))
        m_rows.Append(new UploadView(file));
}

void UploadsWindow::RefreshFileInfo(const DFilePtr& file)
{
    if (UploadView* row = RowOf(file))
        row->RefreshInfo();
}

void UploadsWindow::RemoveFile(const DFilePtr& file)
{
    if (const UploadView* row = RowOf(file))
        m_rows.Remove(row);
}

UploadView* UploadsWindow::RowOf(const DFilePtr& file) const
{
    const std::vector<UploadView*> rows = m_rows.Items();
    const auto found = std::ranges::find(rows, file, &UploadView::File);
    return found == rows.end() ? nullptr : *found;
}

} // namespace Dravik::VelantoConnect
