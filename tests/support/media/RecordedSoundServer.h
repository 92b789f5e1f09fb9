#pragma once

#include <QMutex>
#include <QProcess>
#include <QString>
#include <QVector>

struct _GstElement; // NOLINT(bugprone-reserved-identifier): GStreamer's own name

namespace Dravik::VelantoConnect::Testing {

/// A sound server of the test's own, on a socket in the test's folder, that plays into nothing and records
/// what it was given. While it runs, the program's sound goes to it.
class RecordedSoundServer
{
public:
    static constexpr int SampleRate = 16000;

    RecordedSoundServer();
    ~RecordedSoundServer();
    RecordedSoundServer(const RecordedSoundServer&) = delete;
    RecordedSoundServer& operator=(const RecordedSoundServer&) = delete;

    /// Empty when it runs, else why not.
    QString Failure() const { return m_failure; }

    void StartRecording();
    /// Mono samples from the start of the recording, at `SampleRate`.
    QVector<qint16> StopRecording();

    /// Appended from the recording's own thread.
    void Append(const qint16* samples, qsizetype count);

private:
    QProcess m_server;
    QString m_socket;
    QString m_failure;
    QByteArray m_previousServer;
    _GstElement* m_recording = nullptr;
    QMutex m_lock;
    QVector<qint16> m_samples;
};

/// Where in a recording a steady tone lies.
struct ToneSpan
{
    double Hertz = 0;
    double StartSeconds = 0;
    double Seconds = 0;
};

/// The runs of steady tone in a recording, read from its zero crossings in windows of 50 ms, with silence
/// and runs shorter than 0.1 s left out.
QVector<ToneSpan> TonesIn(const QVector<qint16>& samples, int sampleRate);

} // namespace Dravik::VelantoConnect::Testing
