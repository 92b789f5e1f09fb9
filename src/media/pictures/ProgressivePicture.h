#pragma once

#include "model/Forward.h"
#include "platform/loop/TaskOwner.h"

#include <QImage>
#include <qqml.h>

namespace Dravik::VelantoConnect {

/// A picture file on its way to the screen: its preview first, then the full picture.
class ProgressivePicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view makes it.")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QImage image READ Image NOTIFY changed)
    Q_PROPERTY(double aspectRatio MEMBER m_aspectRatio NOTIFY changed)
    Q_PROPERTY(bool complete MEMBER m_isComplete NOTIFY changed)

public:
    using QObject::QObject;

    void SetData(const DFilePtr& file);
    /// What has not arrived yet never will.
    void StopLoading() { m_tasks.StopAll(); }

    QImage Image() const { return m_image; }

    Event<> OnPreviewMissing;
    Event<> OnPictureMissing;

signals:
    void changed();

private:
    void Show(const QImage& image);

    QString m_title;
    QImage m_image;
    /// Of the first image that arrived, so that the view does not jump; 0 before that.
    double m_aspectRatio = 0;
    bool m_isComplete = false;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
