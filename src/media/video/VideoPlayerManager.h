#pragma once

#include "media/video/VideoView.h"
#include "platform/loop/SingletonBase.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// Shows one video or picture on the whole screen, above whichever screen is open. It lives for the whole
/// run; FullScreenMedia.qml draws it. Escape closes it, a click closes a picture, and a video closes at its
/// end.
class VideoPlayerManager : public Behaviour, public Single::SingletonBase<VideoPlayerManager>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY changed)
    Q_PROPERTY(bool showsPicture MEMBER m_showsPicture NOTIFY changed)
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* videos READ Videos CONSTANT)

public:
    using Behaviour::Behaviour;

    /// These return at once. They do nothing in a window that has no full-screen player.
    static void Play(const DFilePtr& file);
    static void ShowImage(const DFilePtr& file);
    static void Stop();
    /// Still true during the updates of the frame in which Escape closes it.
    static bool IsPlaying();

    /// The video that is shown, or null.
    VideoView* View() const { return m_videos->Last(); }

    Q_INVOKABLE void close();

signals:
    void changed();

protected:
    void LateUpdate() override;

private:
    ObjectListModel* Videos() const { return m_videos; }
    void OpenVideo(const DFilePtr& file);
    void OpenPicture(const DFilePtr& file);

    /// At most one. As a list, its view is gone before it is.
    ObjectList<VideoView>* m_videos = new ObjectList<VideoView>(this);
    bool m_showsPicture = false;
    QImage m_picture;
    /// The key press of the frame in which it opened does not close it.
    bool m_canClose = false;
};

} // namespace Dravik::VelantoConnect
