#pragma once

#include "media/video/IVideoPlayer.h"
#include "media/video/VideoPlayback.h"
#include "media/viewer/MediaElement.h"
#include "platform/motion/Tween.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Plays a video box, in the media viewer or on the whole screen. VideoBox.qml draws it.
class VideoView : public MediaElement, public IVideoPlayer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The media viewer or the full-screen player makes it.")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QImage thumbnail MEMBER m_thumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(State state READ CurrentState NOTIFY stateChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY timeChanged)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY timeChanged)
    Q_PROPERTY(double thumbnailOpacity MEMBER m_thumbnailOpacity NOTIFY lookChanged)
    Q_PROPERTY(double controlsOpacity MEMBER m_controlsOpacity NOTIFY lookChanged)
    Q_PROPERTY(double signScale MEMBER m_signScale NOTIFY lookChanged)
    Q_PROPERTY(double signOpacity MEMBER m_signOpacity NOTIFY lookChanged)
    /// While a winding button is held: 1 forwards, -1 backwards.
    Q_PROPERTY(int winding MEMBER m_winding NOTIFY lookChanged)

public:
    enum State { WaitingForData, Ready, Playing, Paused, Ended, Undecodable };
    Q_ENUM(State)

    /// Seconds of video that winding covers in one second.
    static constexpr double Speed = 10;

    explicit VideoView(QObject* parent = nullptr);
    ~VideoView() override;

    /// Otherwise the video waits for `PlayPause`.
    bool PlayWhenReady = false;
    Event<> OnEnded;

    QString ViewName() const override { return "VideoBox"; }
    void SetContext(const MediaBoxData& box) override;
    void Dispose() override;

    void PlayPause() override;
    void Pause() override;
    void Play() override;
    void Skip() override;
    void SkipBack() override;
    /// Plays the sign of the current state again; the playback stays as it is.
    void Restart() override;
    void Stop() override;

    State CurrentState() const { return m_state; }
    /// From 0 to 1.
    double Progress() const;
    QString TimeText() const;
    /// As "mm:ss".
    static QString FormatTime(double seconds);

    /// Takes a `VideoOutput`, whose sink then shows the frames.
    Q_INVOKABLE void showOn(QObject* videoOutput);
    Q_INVOKABLE void playPause() { PlayPause(); }
    Q_INVOKABLE void seek(double progress);

signals:
    void thumbnailChanged();
    void stateChanged();
    void timeChanged();
    void lookChanged();

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const { return m_state != WaitingForData && m_state != Undecodable; }
    void OnDataArrived(const DFilePtr& file, bool success);
    void OnStatusChanged(VideoPlayback::Status status);
    void Fail(const QString& reason);
    void SetState(State state);
    void MoveTo(double milliseconds);
    /// Moves on by this much from where the video is, or from where a waiting move goes.
    void Wind(double milliseconds);
    /// Shows the frame of a move from a stopped or ended video, which keeps no position of its own.
    void BeginMove();
    void ShowSign(bool fadesOut);
    void UpdateControls();
    Tween Animate(double VideoView::* value, double target, double seconds);

    VideoPlayback m_player;
    State m_state = WaitingForData;
    bool m_isDisposed = false;
    int m_winding = 0;
    /// A move of the slider made while the file's length was not known yet.
    std::optional<double> m_pendingProgress;
    /// How far the wind buttons moved on from a move that waits for the file's length.
    double m_pendingWindMilliseconds = 0;

    QString m_title;
    QImage m_thumbnail;
    double m_thumbnailOpacity = 1;
    double m_controlsOpacity = 1;
    double m_pointerRestSeconds = 0;
    double m_signScale = 0;
    double m_signOpacity = 0;
    Tween m_signAnimation;
};

} // namespace Dravik::VelantoConnect
