#pragma once

#include "storage/views/MediaPicture.h"
#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

/// An inspector field that holds one picture or video: it imports, shows and removes the file.
class InspectMediaSelector : public InspectControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::MediaPicture* preview MEMBER m_preview CONSTANT)
    Q_PROPERTY(bool hasFile MEMBER m_hasFile NOTIFY changed)
    Q_PROPERTY(bool importing MEMBER m_isImporting NOTIFY changed)

public:
    InspectMediaSelector();

    /// `format` is the kind of file that the field takes.
    InspectMediaSelector* Set(const QString& title, DFilePtr file, FileFormat format);
    const DFilePtr& File() const { return m_file; }

    Q_INVOKABLE void selectFile();
    Q_INVOKABLE void removeFile();
    Q_INVOKABLE void showMedia();

    /// With the new record, which is an empty one after a removal.
    Event<const DFilePtr&> OnDFileChanged;

private:
    void RefreshContext();
    void Import(const QString& path);
    void ReplaceFile(DFilePtr file);

    DFilePtr m_file = std::make_shared<DFile>();
    FileFormat m_fileFormat = FileFormat::none;
    MediaPicture* m_preview = new MediaPicture(this);
    bool m_hasFile = false;
    bool m_isImporting = false;
};

} // namespace Dravik::VelantoConnect
