#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <optional>

// GStreamer's own names for its types, declared here so that its headers stay out of ours.
// NOLINTBEGIN(bugprone-reserved-identifier)
struct _GstElement;
struct _GstMessage;
struct _GstSample;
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

    void HandleMessage(_GstMessage* message);
    void OnSettled();
    void Apply();
    void Seek(qint64 milliseconds);
    void Reopen();
    void QueryDuration();
    void SetStatus(Status status);
    void Fail(const QString& reason);
    void ReleasePipeline();

    // On a streaming thread.
    void Deliver(_GstSample* sample);
    void ShowLatestFrame();

    _GstElement* m_pipeline = nullptr;
    Status m_status = Status::NoMedia;
    Wanted m_wanted = Wanted::Stopped;
    /// Since it was last opened.
    bool m_hasPlayed = false;
    bool m_wasMoved = false;
    /// A state change or a seek is under way; further seeks wait for it.
    bool m_busy = false;
    std::optional<qint64> m_pendingSeek;
    /// Where a seek under way goes, so that winding adds up.
    std::optional<qint64> m_seekTarget;
    mutable qint64 m_lastPosition = 0;
    qint64 m_duration = 0;
    QString m_error;
    QTimer m_ticker;

    QPointer<QVideoSink> m_sink;
    QVideoFrame m_frame;
    // Handed over from the streaming thread.
    QMutex m_latestLock;
    QVideoFrame m_latest;
    std::atomic<bool> m_deliveryQueued = false;
    /// Counts the pipelines, so that what an earlier one said is not taken for the current one's.
    std::atomic<int> m_generation = 0;
};

} // namespace Dravik::VelantoConnect
