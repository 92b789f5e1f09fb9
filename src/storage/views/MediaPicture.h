#pragma once

#include "model/media/MediaBoxData.h"
#include "platform/loop/TaskOwner.h"
#include "ui/registry/Sprite.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The picture of a media file while and after it loads; `MediaPictureView` draws it. A load ends with this
/// object, or when the next one starts.
class MediaPicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the view of a media file")
    Q_PROPERTY(QImage image READ Image NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite placeholder MEMBER m_placeholder NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool preserveAspect MEMBER m_preserveAspect NOTIFY changed)

public:
    /// Gets whether a picture came, and that picture. It may be called before the load's start has returned.
    using ResultCallback = std::function<void(bool, const QImage&)>;

    using QObject::QObject;

    /// Shows the full picture. False, with nothing changed, for a record that is not valid.
    bool AsyncLoadAt(const DFilePtr& file, bool preserveAspect = true, ResultCallback onResult = {});
    /// Shows the preview, or without one the symbol of the media type. False for a record that is not valid.
    bool AsyncLoadPreviewAt(const DFilePtr& file, MediaType mediaType, bool preserveAspect = true,
                            ResultCallback onResult = {});

    QImage Image() const { return m_image; }
    bool IsLoading() const { return m_isLoading; }

signals:
    void changed();

private:
    void Reset(MediaType mediaType, bool preserveAspect, bool isLoading);
    Task<> Load(DFilePtr file, bool preview, ResultCallback onResult);

    QImage m_image;
    Sprite m_placeholder;
    bool m_isLoading = false;
    bool m_preserveAspect = true;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
