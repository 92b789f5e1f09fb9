#pragma once

#include "model/media/DFile.h"

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The state of one file's upload badge; `UploadBadge` draws it.
class UploadAnimator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the view of a media file")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool uploading MEMBER m_isUploading NOTIFY changed)

public:
    using QObject::QObject;

    /// Becomes the badge of this file and shows how it stands.
    void Init(const DFilePtr& file);

    void OnUploadResumed() { Show(true, true); }
    void OnUploadSuspended() { Show(true, false); }
    void OnUploadCompleted() { Show(false, false); }

signals:
    void changed();

private:
    void Show(bool isShown, bool isUploading);

    std::weak_ptr<DFile> m_file;
    bool m_isShown = false;
    bool m_isUploading = false;
};

} // namespace Dravik::VelantoConnect
