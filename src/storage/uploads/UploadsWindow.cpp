#include "storage/uploads/UploadsWindow.h"

#include "core/files/FileSizeFormatter.h"
#include "core/text/STR.h"
#include "storage/uploads/FileWizard.h"

namespace Dravik::VelantoConnect {

UploadView::UploadView(DFilePtr file)
    : m_file(std::move(file))
{
    RefreshInfo();
}

void UploadView::RefreshInfo()
{
    m_nameText = m_file->Name;
    if (m_file == FileWizard::DFileInProgress)
        m_nameText += " (" + STR::UploadingNow() + ")";
    m_sizeText = m_file->DataBytes.isEmpty() ? QString() : FileSizeFormatter::FormatSize(m_file->DataBytes.size());
    emit changed();
}

void UploadView::cancel()
{
    Guarded([this] { FileWizard::Cancel(m_file); });
}

void UploadsWindow::toggle()
{
    if (m_isOpen) {
        close();
        return;
    }
    for (const DFilePtr& file : FileWizard::UploadList)
        AddView(file);
    m_isOpen = true;
    emit openChanged();
}

void UploadsWindow::close()
{
    m_isOpen = false;
    m_rows.Clear();
    emit openChanged();
}

void UploadsWindow::AddView(const DFilePtr& file)
{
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
