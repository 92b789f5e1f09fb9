/*
 * Runs a PulseAudio server of its own, records what is played into it with a GStreamer pipeline,
 * and finds the steady tones in the recording. The constructor starts the server and points
 * `PULSE_SERVER` at it, so it has to come before the program connects to a sound server. From then
 * on the pipeline's thread adds samples under a lock until `StopRecording` takes them out. A
 * failed start is kept as text and turns `StartRecording` into a no-op.
 */
#include "support/media/RecordedSoundServer.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <cmath>

namespace Dravik::VelantoConnect::Testing {

namespace {

constexpr int StartMilliseconds = 10000;
// Names the sink for the server and, with `.monitor` added, the source that the recorder reads, so
// both must use it.
constexpr char SinkName[] = "recorded";

// Called on a thread of the pipeline. The sample belongs to this function and is released here,
// while the buffer belongs to the sample.
GstFlowReturn OnRecorded(GstAppSink* sink, gpointer data)
{
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_OK;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // The map's size is in bytes: 640 bytes are 320 samples.
        static_cast<RecordedSoundServer*>(data)->Append(reinterpret_cast<const qint16*>(map.data),
                                                        static_cast<qsizetype>(map.size / sizeof(qint16)));
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

} // namespace

RecordedSoundServer::RecordedSoundServer()
{
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty()) {
        m_failure = "There is no pulseaudio to run.";
        return;
    }
    const QString folder = TempFolder() + "/sound";
    QDir().mkpath(folder + "/run");
    m_socket = folder + "/native";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the server's settings and runtime files in the test's folder, apart from those of the
    // user's own sound server.
    environment.insert("HOME", folder);
    environment.insert("XDG_RUNTIME_DIR", folder + "/run");
    environment.insert("XDG_CONFIG_HOME", folder);
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // `-n` skips the default start script, so just the two modules named here are loaded. Without
    // `--daemonize=no` the server would leave this process's control, and with an idle limit it
    // could quit between two sounds.
    m_server.start(program,
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
                    "--log-level=error", QString("--load=module-null-sink sink_name=%1").arg(SinkName),
                    QString("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket)});
    // A started process does not accept clients yet, so this also waits for its socket to appear.
    if (!m_server.waitForStarted()
        || !QTest::qWaitFor([this] { return QFileInfo::exists(m_socket); }, StartMilliseconds)) {
        m_failure = "The sound server did not start: " + m_server.errorString();
        return;
    }
    // Reached only once the server is up, so a failed start leaves the variable as it was.
    m_previousServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + m_socket).toUtf8());
}

RecordedSoundServer::~RecordedSoundServer()
{
    // The pipeline is a client of the server and calls back into this object, so it goes before
    // both.
    StopRecording();
    if (!m_previousServer.isEmpty())
        qputenv("PULSE_SERVER", m_previousServer);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // Killed only if it has not ended within Qt's default wait of 30 seconds.
        if (!m_server.waitForFinished())
            m_server.kill();
        m_server.waitForFinished();
    }
}

void RecordedSoundServer::StartRecording()
{
    if (!m_failure.isEmpty() || m_recording)
        return;
    // Before any player has started GStreamer.
    gst_init(nullptr, nullptr);
    // `OnRecorded` reads the bytes as `qint16`, so the format here must stay 16-bit. `sync=false`
    // hands samples over as they come instead of by the clock.
    const QString description =
        QString("pulsesrc server=unix:%1 device=%2.monitor ! audioconvert ! audioresample ! "
                "audio/x-raw,format=S16LE,channels=1,rate=%3 ! appsink name=out sync=false")
            .arg(m_socket, SinkName)
            .arg(SampleRate);
    GError* error = nullptr;
    m_recording = gst_parse_launch(description.toUtf8().constData(), &error);
    // GStreamer can report an error and still return a pipeline, so the two are checked
    // separately.
    if (error) {
        m_failure = QString::fromUtf8(error->message);
        g_clear_error(&error);
    }
    if (!m_recording)
        return;
    GstElement* out = gst_bin_get_by_name(GST_BIN(m_recording), "out");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &OnRecorded;
    gst_app_sink_set_callbacks(GST_APP_SINK(out), &callbacks, this, nullptr);
    // Gives back the reference that the lookup took; the pipeline keeps its own.
    gst_object_unref(out);
    gst_element_set_state(m_recording, GST_STATE_PLAYING);
    // The change of state may still be under way when the call above returns. Waiting up to 5
    // seconds for it keeps the start of the next sound from being missed.
    gst_element_get_state(m_recording, nullptr, nullptr, 5 * GST_SECOND);
}

QVector<qint16> RecordedSoundServer::StopRecording()
{
    if (m_recording) {
        // This stops the pipeline's threads before it returns, so no more samples arrive while the
        // recording is taken out below.
        gst_element_set_state(m_recording, GST_STATE_NULL);
        gst_object_unref(m_recording);
        m_recording = nullptr;
    }
    const QMutexLocker lock(&m_lock);
    // Leaves an empty list behind, so the next recording starts from nothing.
    return std::exchange(m_samples, {});
}

void RecordedSoundServer::Append(const qint16* samples, qsizetype count)
{
    const QMutexLocker lock(&m_lock);
    m_samples.append(QVector<qint16>(samples, samples + count));
}

QVector<ToneSpan> TonesIn(const QVector<qint16>& samples, int sampleRate)
{
    constexpr double WindowSeconds = 0.05;
    constexpr double SilentBelow = 1000;
    constexpr double SameToneWithin = 30;
    // At 16000 samples a second this is 800 samples.
    const auto window = static_cast<qsizetype>(sampleRate * WindowSeconds);

    QVector<ToneSpan> spans;
    // A rest shorter than a window is not read: of 2000 samples, the last 400 are left out.
    for (qsizetype start = 0; start + window <= samples.size(); start += window) {
        double energy = 0;
        int crossings = 0;
        for (qsizetype i = start; i < start + window; ++i) {
            energy += static_cast<double>(samples[i]) * samples[i];
            if (i > start && (samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        }
        const double seconds = static_cast<double>(start) / sampleRate;
        // Compares the root mean square, so loudness decides and not single peaks. A skipped
        // window leaves a gap that ends the current span.
        if (std::sqrt(energy / static_cast<double>(window)) < SilentBelow)
            continue;
        // A tone crosses zero twice in each period, so 44 crossings in 0.05 s are 440 Hz, and one
        // crossing more or less shifts the result by 10 Hz.
        const double hertz = crossings / (2 * WindowSeconds);
        // The window must start where the last span ends. Half a window of tolerance absorbs
        // rounding in the summed seconds but is less than one silent window.
        const bool follows =
            !spans.isEmpty() && std::abs(spans.back().Hertz - hertz) <= SameToneWithin
            && std::abs(spans.back().StartSeconds + spans.back().Seconds - seconds) < WindowSeconds / 2;
        if (follows) {
            ToneSpan& span = spans.back();
            const double windows = span.Seconds / WindowSeconds;
            // A mean weighted by windows: two at 440 Hz and a new one at 450 Hz give about 443.3
            // Hz.
            span.Hertz = (span.Hertz * windows + hertz) / (windows + 1);
            span.Seconds += WindowSeconds;
        } else
            spans.append({hertz, seconds, WindowSeconds});
    }
    // Windows that straddle a change of tone read as a short tone of their own.
    spans.removeIf([](const ToneSpan& span) { return span.Seconds < 2 * WindowSeconds; });
    return spans;
}

} // namespace Dravik::VelantoConnect::Testing
