#pragma once

#include "core/state/UploadStatus.h"
#include "platform/loop/SingletonBase.h"

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// How much is left to upload, for as long as the queue works; `UploadNotifier` draws it.
class WebLoadingUINotifier : public QObject, public Single::SingletonBase<WebLoadingUINotifier>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy MEMBER m_isBusy NOTIFY changed)
    Q_PROPERTY(QString sizeLeft MEMBER m_sizeLeft NOTIFY changed)
    Q_PROPERTY(QString filesLeft MEMBER m_filesLeft NOTIFY changed)

public:
    explicit WebLoadingUINotifier(QObject* parent = nullptr);

    void OnFileUploadStatusChanged_EventHandler(UploadStatus status);
    void OnFileTransferStarted_EventHandler();
    void OnFileTransferStopped_EventHandler();

signals:
    void changed();

private:
    bool m_isBusy = false;
    QString m_sizeLeft;
    QString m_filesLeft;
};

} // namespace Dravik::VelantoConnect
