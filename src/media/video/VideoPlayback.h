#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>
#include <optional>

// GStreamer's own names for its types, declared here so that its headers stay out of ours.
// NOLINTBEGIN(bugprone-reserved-identifier)
struct _GstElement;
struct _GstMessage;
// NOLINTEND(bugprone-reserved-identifier)

namespace Dravik::VelantoConnect {

/// Plays a video file and its sound, straight on GStreamer.
///
/// The sound's output gives the pipeline its clock, so the sound keeps its opening however long the file
/// lay prepared before it plays. With a clock of the system's, a sound server may count the paused time as
/// played and drop the first seconds.
///
/// Everything is called and signalled on the thread that made it. Seeks asked for while one is still under
/// way are joined into the last of them.
///
/// Opening a file, stopping, opening another file and destroying it never wait for the file or for
/// GStreamer's threads, which wait as long as a slow disk or a hung network folder holds back the file: a
/// pipeline opens on a thread of GStreamer's own, and is let go to stop on one, and freed, with its threads,
/// once it has stopped. A stopped player opens the file anew when it is next played, paused or moved.
class VideoPlayback : public QObject
{
    Q_OBJECT

public:
    enum class Status { NoMedia, Loading, Loaded, Ended, Invalid };
    Q_ENUM(Status)

    explicit VideoPlayback(QObject* parent = nullptr);
    ~VideoPlayback() override;

    /// Opens a local file and brings up its first frame.
    void SetSource(const QString& path);
    /// Where the frames go; it gets the current one at once.
    void SetVideoSink(QVideoSink* sink);

    /// From the end, it plays again from the start.
    void Play();
    /// Shows the frame at the position.
    void Pause();
    /// Back to the start, showing nothing.
    void Stop();
    void SetPosition(qint64 milliseconds);

    qint64 Position() const;
    qint64 Duration() const { return m_duration; }
    Status CurrentStatus() const { return m_status; }
    bool IsPlaying() const
    {
        return m_wanted == Wanted::Playing && m_status != Status::Ended && m_status != Status::Invalid;
    }
    QString ErrorString() const { return m_error; }
    /// The frame shown last.
    QVideoFrame CurrentFrame() const { return m_frame; }

signals:
    void statusChanged(VideoPlayback::Status status);
    void positionChanged();
    void frameChanged(const QVideoFrame& frame);
    void errorOccurred(const QString& reason);

private:
    enum class Wanted { Stopped, Paused, Playing };

    friend struct VideoPlaybackCallbacks;
    /// What a pipeline's threads share with its player, which the pipeline may outlive.
    struct Link;

    bool HasSource() const { return m_status != Status::NoMedia && m_status != Status::Invalid; }
    /// Makes the pipeline of the source, not yet started; false, with the player failed, when it cannot.
    bool Build();
    void HandleMessage(_GstMessage* message);
    /// The pipeline's first change of state has returned, with a `GstStateChangeReturn`.
    void OnOpened(int result);
    void OnSettled();
    void Apply();
    void Seek(qint64 milliseconds);
    void Reopen();
    void QueryDuration();
    void SetStatus(Status status);
    void Fail(const QString& reason);
    void ReleasePipeline();

    void ShowLatestFrame(const std::shared_ptr<Link>& link);

    QString m_path;
    /// None while stopped.
    _GstElement* m_pipeline = nullptr;
    std::shared_ptr<Link> m_link;
    Status m_status = Status::NoMedia;
    Wanted m_wanted = Wanted::Stopped;
    /// Since it was last opened.
    bool m_hasPlayed = false;
    bool m_wasMoved = false;
    /// A state change or a seek is under way; further seeks wait for it.
    bool m_busy = false;
    /// While the pipeline opens on a thread of GStreamer's, what it goes to (a `GstState`); nothing else
    /// changes its state meanwhile, as that would wait for the opening.
    std::optional<int> m_openingTarget;
    std::optional<qint64> m_pendingSeek;
    /// Where a seek under way goes, so that winding adds up.
    std::optional<qint64> m_seekTarget;
    mutable qint64 m_lastPosition = 0;
    qint64 m_duration = 0;
    QString m_error;
    QTimer m_ticker;

    QPointer<QVideoSink> m_sink;
    QVideoFrame m_frame;
};

} // namespace Dravik::VelantoConnect
