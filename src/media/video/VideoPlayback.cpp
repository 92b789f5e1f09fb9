#include "media/video/VideoPlayback.h"

#include "platform/system/Log.h"

#include <QMutex>
#include <QUrl>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <memory>

namespace Dravik::VelantoConnect {

namespace {

constexpr int TickMilliseconds = 40;

/// Empty when GStreamer could start, else why not.
const QString& StartFailure()
{
    static const QString failure = [] {
        GError* error = nullptr;
        if (gst_init_check(nullptr, nullptr, &error))
            return QString();
        const QString reason =
            error ? QString::fromUtf8(error->message) : QStringLiteral("GStreamer cannot start");
        g_clear_error(&error);
        return reason;
    }();
    return failure;
}

qint64 ToMilliseconds(gint64 nanoseconds)
{
    return nanoseconds / GST_MSECOND;
}

QString ErrorOf(GstMessage* message)
{
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    const QString reason = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    if (debug)
        Log::Info(QStringLiteral("Video pipeline: ") + QString::fromUtf8(debug));
    g_clear_error(&error);
    g_free(debug);
    return reason;
}

/// The kind of stream for which a decoder was looked for in vain, or empty.
QString MissingDecoderOf(GstMessage* message)
{
    const GstStructure* details = gst_message_get_structure(message);
    if (!details || !gst_structure_has_name(details, "missing-plugin")
        || g_strcmp0(gst_structure_get_string(details, "type"), "decoder") != 0)
        return {};
    GstCaps* caps = nullptr;
    if (!gst_structure_get(details, "detail", GST_TYPE_CAPS, &caps, nullptr) || !caps)
        return {};
    const QString kind = gst_caps_is_empty(caps) || gst_caps_is_any(caps)
                             ? QString()
                             : QString::fromUtf8(gst_structure_get_name(gst_caps_get_structure(caps, 0)));
    gst_caps_unref(caps);
    return kind;
}

/// Copies a decoded picture into a frame of Qt's. It comes as one plane of RGBA, which every version of Qt
/// lays out the same way; the colour matrix of the file has been applied on the way.
QVideoFrame ToFrame(GstSample* sample)
{
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoInfo info;
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps))
        return {};
    GstVideoFrame source;
    if (!gst_video_frame_map(&source, &info, buffer, GST_MAP_READ))
        return {};

    const int width = GST_VIDEO_FRAME_WIDTH(&source);
    const int height = GST_VIDEO_FRAME_HEIGHT(&source);
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), QVideoFrameFormat::Format_RGBA8888));
    if (frame.map(QVideoFrame::WriteOnly)) {
        const auto* from = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&source, 0));
        const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&source, 0);
        uchar* to = frame.bits(0);
        const int toStride = frame.bytesPerLine(0);
        const int bytes = std::min({width * 4, fromStride, toStride});
        for (int row = 0; row < height; ++row)
            std::memcpy(to + static_cast<ptrdiff_t>(row) * toStride,
                        from + static_cast<ptrdiff_t>(row) * fromStride, bytes);
        frame.unmap();
        if (GST_BUFFER_PTS_IS_VALID(buffer))
            frame.setStartTime(static_cast<qint64>(GST_BUFFER_PTS(buffer) / GST_USECOND));
    } else {
        frame = {};
    }
    gst_video_frame_unmap(&source);
    return frame;
}

/// Stops a pipeline and frees it on a thread of GStreamer's own. Stopping waits for the pipeline's streaming
/// threads, which may be held up for as long as the file's data is; whatever the pipeline holds, its threads
/// among it, is freed once they have stopped.
void LetGo(GstElement* pipeline)
{
    gst_element_call_async(
        pipeline,
        [](GstElement* element, gpointer /*data*/) { gst_element_set_state(element, GST_STATE_NULL); },
        nullptr, nullptr);
    gst_object_unref(pipeline);
}

} // namespace

struct VideoPlayback::Link
{
    QMutex Lock;
    /// None once the pipeline has been let go.
    VideoPlayback* Owner = nullptr;
    /// Handed over from the streaming thread.
    QVideoFrame Latest;
    bool IsDeliveryQueued = false;
};

/// What GStreamer calls on its own threads. Each callback holds a reference to the pipeline's link.
struct VideoPlaybackCallbacks
{
    using Link = VideoPlayback::Link;

    static gpointer Hold(const std::shared_ptr<Link>& link) { return new std::shared_ptr<Link>(link); }

    static void Drop(gpointer data) { delete static_cast<std::shared_ptr<Link>*>(data); }

    static const std::shared_ptr<Link>& LinkOf(gpointer data)
    {
        return *static_cast<const std::shared_ptr<Link>*>(data);
    }

    /// A handler that drops a message owns it. Each message holds its source, so one kept would keep the
    /// whole pipeline.
    static GstBusSyncReply OnBusMessage(GstBus* /*bus*/, GstMessage* message, gpointer data)
    {
        const std::shared_ptr<GstMessage> held(message, gst_message_unref);
        const std::shared_ptr<Link>& link = LinkOf(data);
        const QMutexLocker lock(&link->Lock);
        if (VideoPlayback* self = link->Owner) {
            QMetaObject::invokeMethod(
                self,
                [self, link, held] {
                    if (self->m_link == link)
                        self->HandleMessage(held.get());
                },
                Qt::QueuedConnection);
        }
        return GST_BUS_DROP;
    }

    /// What a pipeline's first change of state is asked to reach.
    struct Opening
    {
        std::shared_ptr<Link> Shared;
        GstState Target;
    };

    /// Opening reads the file, as long as a slow disk or a hung network folder takes, so it runs on a thread
    /// of GStreamer's own. A pipeline let go meanwhile may have been stopped before it opened: it is stopped
    /// again here.
    static void Open(GstElement* pipeline, gpointer data)
    {
        const auto* opening = static_cast<const Opening*>(data);
        const GstStateChangeReturn result = gst_element_set_state(pipeline, opening->Target);
        bool isLetGo = false;
        {
            const QMutexLocker lock(&opening->Shared->Lock);
            VideoPlayback* self = opening->Shared->Owner;
            isLetGo = self == nullptr;
            if (self)
                QMetaObject::invokeMethod(
                    self,
                    [self, link = opening->Shared, result] {
                        if (self->m_link == link)
                            self->OnOpened(result);
                    },
                    Qt::QueuedConnection);
        }
        if (isLetGo)
            gst_element_set_state(pipeline, GST_STATE_NULL);
    }

    static void DropOpening(gpointer data) { delete static_cast<Opening*>(data); }

    static GstFlowReturn OnNewSample(GstAppSink* sink, gpointer data)
    {
        return Deliver(gst_app_sink_pull_sample(sink), LinkOf(data));
    }

    static GstFlowReturn OnNewPreroll(GstAppSink* sink, gpointer data)
    {
        return Deliver(gst_app_sink_pull_preroll(sink), LinkOf(data));
    }

    static GstFlowReturn Deliver(GstSample* sample, const std::shared_ptr<Link>& link)
    {
        if (!sample)
            return GST_FLOW_OK;
        bool isWanted = false;
        {
            const QMutexLocker lock(&link->Lock);
            isWanted = link->Owner != nullptr;
        }
        QVideoFrame frame = isWanted ? ToFrame(sample) : QVideoFrame();
        gst_sample_unref(sample);
        if (!frame.isValid())
            return GST_FLOW_OK;
        const QMutexLocker lock(&link->Lock);
        VideoPlayback* self = link->Owner;
        if (!self)
            return GST_FLOW_OK;
        link->Latest = std::move(frame);
        if (!std::exchange(link->IsDeliveryQueued, true))
            QMetaObject::invokeMethod(
                self, [self, link] { self->ShowLatestFrame(link); }, Qt::QueuedConnection);
        return GST_FLOW_OK;
    }
};

VideoPlayback::VideoPlayback(QObject* parent)
    : QObject(parent)
{
    m_ticker.setInterval(TickMilliseconds);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        if (IsPlaying())
            emit positionChanged();
    });
}

VideoPlayback::~VideoPlayback()
{
    ReleasePipeline();
}

void VideoPlayback::SetSource(const QString& path)
{
    ReleasePipeline();
    m_path = path;
    m_error.clear();
    m_duration = m_lastPosition = 0;
    m_pendingSeek.reset();
    m_seekTarget.reset();
    m_busy = false;
    m_hasPlayed = m_wasMoved = false;
    m_wanted = Wanted::Paused;
    m_frame = {};
    if (m_sink)
        m_sink->setVideoFrame({});
    if (!Build())
        return;
    SetStatus(Status::Loading);
    Apply();
}

bool VideoPlayback::Build()
{
    if (!StartFailure().isEmpty()) {
        Fail(StartFailure());
        return false;
    }
    GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
    GstElement* frames = gst_element_factory_make("appsink", nullptr);
    if (!pipeline || !frames) {
        for (GstElement* element : {pipeline, frames})
            if (element)
                gst_object_unref(element);
        Fail(QStringLiteral("GStreamer's playbin or appsink is missing"));
        return false;
    }
    m_pipeline = pipeline;
    m_link = std::make_shared<Link>();
    m_link->Owner = this;

    // Square pixels, so that a frame's size is its shape.
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=RGBA,pixel-aspect-ratio=1/1");
    g_object_set(frames, "caps", caps, "sync", TRUE, "qos", TRUE, "max-buffers", 2, "drop", TRUE,
                 "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &VideoPlaybackCallbacks::OnNewPreroll;
    callbacks.new_sample = &VideoPlaybackCallbacks::OnNewSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(frames), &callbacks, VideoPlaybackCallbacks::Hold(m_link),
                               &VideoPlaybackCallbacks::Drop);

    // The sound's output is left to playbin, which takes its clock from it.
    g_object_set(m_pipeline, "uri", QUrl::fromLocalFile(m_path).toEncoded().constData(), "video-sink", frames,
                 nullptr);
    // A phone held upright records its pictures on their side and says how to turn them.
    if (GstElement* turner = gst_element_factory_make("videoflip", nullptr)) {
        gst_util_set_object_arg(G_OBJECT(turner), "video-direction", "auto");
        g_object_set(m_pipeline, "video-filter", turner, nullptr);
    } else {
        Log::Warning("GStreamer's videoflip is missing, so videos filmed upright show on their side");
    }
    GstBus* bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, &VideoPlaybackCallbacks::OnBusMessage, VideoPlaybackCallbacks::Hold(m_link),
                             &VideoPlaybackCallbacks::Drop);
    gst_object_unref(bus);
    return true;
}

void VideoPlayback::SetVideoSink(QVideoSink* sink)
{
    m_sink = sink;
    if (m_sink && m_frame.isValid())
        m_sink->setVideoFrame(m_frame);
}

void VideoPlayback::Play()
{
    if (!HasSource())
        return;
    if (m_status == Status::Ended)
        Seek(0);
    else if ((!m_hasPlayed || m_wasMoved) && m_wanted == Wanted::Paused && m_status == Status::Loaded)
        Reopen();
    m_wanted = Wanted::Playing;
    Apply();
    m_ticker.start();
}

void VideoPlayback::Reopen()
{
    // A sound stream that has waited paused since it was opened counts the wait as played, and the pipeline
    // would then wait as long again for its clock. So does one that was moved since, whenever it is paused.
    // Opened anew, the stream starts counting when it plays.
    const qint64 position = Position();
    ReleasePipeline();
    m_wasMoved = false;
    m_busy = false;
    m_pendingSeek.reset();
    m_seekTarget.reset();
    if (position > 0)
        m_pendingSeek = m_seekTarget = position;
}

void VideoPlayback::Pause()
{
    if (!HasSource())
        return;
    m_wanted = Wanted::Paused;
    Apply();
}

void VideoPlayback::Stop()
{
    m_ticker.stop();
    if (!HasSource())
        return;
    m_wanted = Wanted::Stopped;
    m_hasPlayed = m_wasMoved = false;
    // Letting the pipeline go cancels whatever was under way.
    m_busy = false;
    m_pendingSeek.reset();
    m_seekTarget.reset();
    m_lastPosition = 0;
    Apply();
    m_frame = {};
    if (m_sink)
        m_sink->setVideoFrame({});
    if (m_status == Status::Ended)
        SetStatus(Status::Loaded);
    emit positionChanged();
}

void VideoPlayback::SetPosition(qint64 milliseconds)
{
    if (!HasSource())
        return;
    Seek(std::max<qint64>(0, milliseconds));
    emit positionChanged();
}

qint64 VideoPlayback::Position() const
{
    if (m_seekTarget)
        return *m_seekTarget;
    if (m_status == Status::Ended)
        return m_duration;
    if (!m_pipeline || m_wanted == Wanted::Stopped)
        return 0;
    // A pipeline that is opening answers once it has opened.
    if (m_openingTarget)
        return m_lastPosition;
    gint64 nanoseconds = 0;
    if (gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &nanoseconds) && nanoseconds >= 0)
        m_lastPosition = ToMilliseconds(nanoseconds);
    // A seek to the end stops just before it, on the last frame.
    if (m_duration > 0 && m_lastPosition >= m_duration - 1)
        m_lastPosition = m_duration;
    return m_lastPosition;
}

void VideoPlayback::Apply()
{
    if (m_wanted == Wanted::Stopped) {
        ReleasePipeline();
        return;
    }
    if (!m_pipeline && !Build())
        return;
    // Where a seek waits, it plays once it is there.
    const GstState target =
        m_wanted == Wanted::Playing && !m_pendingSeek ? GST_STATE_PLAYING : GST_STATE_PAUSED;
    m_hasPlayed = m_hasPlayed || target == GST_STATE_PLAYING;
    if (m_openingTarget)
        // Applied once it has opened.
        return;
    GstState current = GST_STATE_NULL;
    gst_element_get_state(m_pipeline, &current, nullptr, 0);
    if (current == GST_STATE_NULL) {
        // Until its first frame is ready, seeks wait.
        m_busy = true;
        m_openingTarget = target;
        gst_element_call_async(m_pipeline, &VideoPlaybackCallbacks::Open,
                               new VideoPlaybackCallbacks::Opening{m_link, target},
                               &VideoPlaybackCallbacks::DropOpening);
        return;
    }
    const GstStateChangeReturn result = gst_element_set_state(m_pipeline, target);
    if (result == GST_STATE_CHANGE_FAILURE) {
        // The bus says why, when it can.
        Fail(QStringLiteral("The video cannot be opened"));
    } else if (result == GST_STATE_CHANGE_ASYNC
               && (target == GST_STATE_PAUSED || current < GST_STATE_PAUSED)) {
        // Only a change that brings up a frame is told done. One from a frame shown on to playing, still
        // under way when it is asked again, answers the same and is never told done.
        m_busy = true;
    }
}

void VideoPlayback::Seek(qint64 milliseconds)
{
    m_seekTarget = milliseconds;
    if (m_status == Status::Ended)
        SetStatus(Status::Loaded);
    GstState state = GST_STATE_NULL;
    if (m_pipeline)
        gst_element_get_state(m_pipeline, &state, nullptr, 0);
    if (m_busy || m_status == Status::Loading || state < GST_STATE_PAUSED) {
        m_pendingSeek = milliseconds;
        return;
    }
    m_pendingSeek.reset();
    // At the very end lies no frame, and the one shown before would stay; the last one shows instead.
    const qint64 to = m_duration > 0 ? std::min(milliseconds, m_duration - 1) : milliseconds;
    const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    if (gst_element_seek_simple(m_pipeline, GST_FORMAT_TIME, flags, to * GST_MSECOND))
        m_busy = m_wasMoved = true;
    else
        m_seekTarget.reset();
}

void VideoPlayback::HandleMessage(GstMessage* message)
{
    const bool fromPipeline = GST_MESSAGE_SRC(message) == GST_OBJECT(m_pipeline);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR:
        Fail(ErrorOf(message));
        break;
    case GST_MESSAGE_EOS:
        if (m_status == Status::Loaded && !m_seekTarget) {
            m_lastPosition = m_duration;
            // Paused at its end, it holds the last frame and lets the clock rest.
            m_wanted = Wanted::Paused;
            Apply();
            SetStatus(Status::Ended);
            emit positionChanged();
        }
        break;
    case GST_MESSAGE_ASYNC_DONE:
        if (fromPipeline)
            OnSettled();
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        QueryDuration();
        break;
    case GST_MESSAGE_ELEMENT:
        // Without its pictures a video cannot be shown; without its sound it plays silent.
        if (const QString kind = MissingDecoderOf(message); kind.startsWith("video/"))
            Fail(QStringLiteral("No decoder is installed for ") + kind);
        break;
    default:
        break;
    }
}

void VideoPlayback::OnOpened(int result)
{
    const auto opened = static_cast<GstState>(*std::exchange(m_openingTarget, std::nullopt));
    if (result == GST_STATE_CHANGE_FAILURE) {
        // The bus says why, when it can.
        Fail(QStringLiteral("The video cannot be opened"));
        return;
    }
    if (result != GST_STATE_CHANGE_ASYNC)
        m_busy = false;
    // It may have loaded before this.
    if (m_status != Status::Loading)
        QueryDuration();
    // What was asked for while it opened.
    const GstState target =
        m_wanted == Wanted::Playing && !m_pendingSeek ? GST_STATE_PLAYING : GST_STATE_PAUSED;
    if (target != opened)
        Apply();
}

void VideoPlayback::OnSettled()
{
    m_busy = false;
    if (m_status == Status::Loading) {
        QueryDuration();
        SetStatus(Status::Loaded);
    }
    if (m_pendingSeek) {
        Seek(*m_pendingSeek);
        return;
    }
    if (m_seekTarget) {
        m_lastPosition = *m_seekTarget;
        m_seekTarget.reset();
        emit positionChanged();
    }
    if (m_wanted == Wanted::Playing)
        Apply();
}

void VideoPlayback::QueryDuration()
{
    gint64 nanoseconds = 0;
    if (m_pipeline && !m_openingTarget
        && gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &nanoseconds) && nanoseconds > 0)
        m_duration = ToMilliseconds(nanoseconds);
}

void VideoPlayback::SetStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        emit statusChanged(status);
}

void VideoPlayback::Fail(const QString& reason)
{
    if (m_status == Status::Invalid)
        return;
    m_error = reason;
    ReleasePipeline();
    SetStatus(Status::Invalid);
    emit errorOccurred(reason);
}

void VideoPlayback::ReleasePipeline()
{
    m_ticker.stop();
    if (!m_pipeline)
        return;
    {
        // Once this is done, nothing that the pipeline's threads do reaches this player.
        const QMutexLocker lock(&m_link->Lock);
        m_link->Owner = nullptr;
        m_link->Latest = {};
    }
    m_link.reset();
    m_openingTarget.reset();
    LetGo(std::exchange(m_pipeline, nullptr));
}

void VideoPlayback::ShowLatestFrame(const std::shared_ptr<Link>& link)
{
    if (link != m_link)
        return;
    QVideoFrame frame;
    {
        const QMutexLocker lock(&link->Lock);
        link->IsDeliveryQueued = false;
        frame = std::exchange(link->Latest, {});
    }
    if (!frame.isValid())
        return;
    m_frame = frame;
    if (m_sink)
        m_sink->setVideoFrame(frame);
    emit frameChanged(frame);
}

} // namespace Dravik::VelantoConnect
