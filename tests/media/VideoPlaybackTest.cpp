#include "media/video/VideoPlayback.h"
#include "support/TestEnvironment.h"
#include "support/media/HeldVideoLoading.h"
#include "support/media/RecordedSoundServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gst/gst.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr int WaitMilliseconds = 10000;

/// How many pixels lie further than a little from the colour.
int PixelsOtherThan(const QImage& image, QColor colour)
{
    constexpr int Tolerance = 24;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) > Tolerance
                || std::abs(pixel.green() - colour.green()) > Tolerance
                || std::abs(pixel.blue() - colour.blue()) > Tolerance)
                ++count;
        }
    return count;
}

bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, WaitMilliseconds);
}

bool WaitForFrame(const VideoPlayback& player, QColor colour)
{
    return WaitFor([&] {
        return player.CurrentFrame().isValid()
               && PixelsOtherThan(player.CurrentFrame().toImage(), colour) == 0;
    });
}

/// Leaves GStreamer, while it lives, without a decoder for a kind of stream.
class WithoutDecoderFor
{
public:
    explicit WithoutDecoderFor(const char* kind)
    {
        gst_init(nullptr, nullptr);
        GList* decoders =
            gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_NONE);
        GstCaps* caps = gst_caps_from_string(kind);
        m_decoders = gst_element_factory_list_filter(decoders, caps, GST_PAD_SINK, FALSE);
        gst_caps_unref(caps);
        gst_plugin_feature_list_free(decoders);
        for (GList* item = m_decoders; item; item = item->next) {
            auto* decoder = GST_PLUGIN_FEATURE(item->data);
            m_ranks.push_back(gst_plugin_feature_get_rank(decoder));
            gst_plugin_feature_set_rank(decoder, GST_RANK_NONE);
        }
    }
    ~WithoutDecoderFor()
    {
        int index = 0;
        for (GList* item = m_decoders; item; item = item->next)
            gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(item->data), m_ranks[index++]);
        gst_plugin_feature_list_free(m_decoders);
    }
    bool IsEffective() const { return m_decoders != nullptr; }

private:
    GList* m_decoders = nullptr;
    std::vector<guint> m_ranks;
};

} // namespace

// The clip is red for 1.5 s and then blue for as long again.
TEST(VideoPlayback, ShowsWholeFramesWhereItIsSentAndStartsAgainFromItsEnd)
{
    VideoPlayback player;
    player.SetSource(FixturePath("media/red-then-blue.mp4"));
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Loaded; }));
    ASSERT_TRUE(WaitFor([&] { return player.CurrentFrame().isValid(); }));
    EXPECT_EQ(player.CurrentFrame().size(), QSize(160, 90));
    EXPECT_EQ(PixelsOtherThan(player.CurrentFrame().toImage(), Qt::red), 0);
    EXPECT_EQ(player.Duration(), 3000);

    // Seeks asked for in a row, as winding does, end where the last one goes.
    for (int milliseconds = 100; milliseconds <= 2500; milliseconds += 200)
        player.SetPosition(milliseconds);
    EXPECT_EQ(player.Position(), 2500);
    ASSERT_TRUE(WaitForFrame(player, Qt::blue));
    EXPECT_NEAR(player.Position(), 2500, 50);

    player.Stop();
    EXPECT_EQ(player.Position(), 0);
    EXPECT_FALSE(player.CurrentFrame().isValid());

    player.SetPosition(2000);
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }));
    EXPECT_EQ(player.Position(), 3000);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(WaitForFrame(player, Qt::red));
    EXPECT_LT(player.Position(), 1500);
}

TEST(VideoPlayback, AtItsEndItShowsTheLastFramePausedOrPlaying)
{
    VideoPlayback player;
    player.SetSource(FixturePath("media/red-then-blue.mp4"));
    // The first frame may come a moment before the length is known.
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Loaded; }));
    ASSERT_TRUE(WaitForFrame(player, Qt::red));
    player.SetPosition(player.Duration());
    ASSERT_TRUE(WaitForFrame(player, Qt::blue));
    QTest::qWait(100);
    EXPECT_EQ(player.Position(), 3000);

    player.SetPosition(0);
    ASSERT_TRUE(WaitForFrame(player, Qt::red));
    player.Play();
    player.SetPosition(player.Duration());
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }));
    EXPECT_TRUE(WaitForFrame(player, Qt::blue));
    EXPECT_EQ(player.Position(), 3000);
}

// Each shows red on the side that comes first and blue on the other.
struct Shape
{
    const char* File;
    QSize Size;
    /// The border between red and blue runs across.
    bool IsUpright = false;
};

class VideoShapes : public testing::TestWithParam<Shape>
{};

TEST_P(VideoShapes, ComeWholeTheRightWayUpAndInTheirShape)
{
    const Shape shape = GetParam();
    VideoPlayback player;
    int errors = 0;
    QObject::connect(&player, &VideoPlayback::errorOccurred, [&] { ++errors; });
    player.SetSource(FixturePath(QString("media/") + shape.File));
    ASSERT_TRUE(WaitFor([&] { return player.CurrentFrame().isValid(); }));
    const QImage frame = player.CurrentFrame().toImage();
    ASSERT_EQ(frame.size(), shape.Size);
    const QSize half = shape.IsUpright ? QSize(frame.width(), frame.height() * 2 / 5)
                                       : QSize(frame.width() * 2 / 5, frame.height());
    EXPECT_EQ(PixelsOtherThan(frame.copy(QRect({0, 0}, half)), Qt::red), 0);
    EXPECT_EQ(PixelsOtherThan(
                  frame.copy(QRect({frame.width() - half.width(), frame.height() - half.height()}, half)),
                  Qt::blue),
              0);

    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }));
    EXPECT_EQ(errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, VideoShapes,
                         testing::Values(Shape{"odd-size.mp4", {161, 91}},
                                         // Its pixels are twice as wide as high.
                                         Shape{"wide-pixels.mp4", {160, 90}},
                                         // Filmed upright, stored on its side.
                                         Shape{"upright.mp4", {90, 160}, true},
                                         // Its sound is of a kind no decoder reads, so it plays silent.
                                         Shape{"unknown-sound.mp4", {64, 36}}),
                         [](const auto& info) {
                             return QString(info.param.File).section('.', 0, 0).remove('-').toStdString();
                         });

TEST(VideoPlayback, AVideoWhosePicturesNoDecoderReadsIsReported)
{
    const WithoutDecoderFor missing("video/x-h264");
    ASSERT_TRUE(missing.IsEffective());
    VideoPlayback player;
    int errors = 0;
    QObject::connect(&player, &VideoPlayback::errorOccurred, [&] { ++errors; });
    player.SetSource(FixturePath("media/red-then-blue.mp4"));
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Invalid; }));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(player.ErrorString().contains("video/x-h264")) << player.ErrorString().toStdString();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(VideoPlayback, AFileItCannotReadIsReportedOnce)
{
    const QString path = TempFolder() + "/broken.mp4";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, '\x7f'));
    file.close();

    VideoPlayback player;
    int errors = 0;
    QObject::connect(&player, &VideoPlayback::errorOccurred, [&] { ++errors; });
    player.SetSource(path);
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Invalid; }));
    player.Play();
    player.SetPosition(500);
    QTest::qWait(200);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(player.ErrorString().isEmpty());
    EXPECT_FALSE(player.IsPlaying());
}

// Letting a pipeline go waits for its streaming threads, and those for the file's data.
TEST(VideoPlayback, LetsItsPipelineGoWithoutWaitingForItAndFreesItWhenItEnds)
{
    CountPipelines();
    HeldVideoLoading loading;
    QElapsedTimer clock;
    {
        VideoPlayback stopped;
        VideoPlayback destroyed;
        for (VideoPlayback* player : {&stopped, &destroyed})
            player->SetSource(FixturePath("media/red-then-blue.mp4"));
        QTest::qWait(300);
        ASSERT_EQ(LivePipelines(), 2);
        clock.start();
        stopped.Stop();
        EXPECT_EQ(stopped.CurrentStatus(), VideoPlayback::Status::Loading);
    }
    EXPECT_LT(clock.elapsed(), 50);
    QTest::qWait(100);
    EXPECT_EQ(LivePipelines(), 2) << "nothing was held";
    loading.LetGo();
    EXPECT_TRUE(WaitFor([] { return LivePipelines() == 0; })) << LivePipelines() << " live";
}

// Each pipeline was kept for the whole run, with all it had decoded.
TEST(VideoPlayback, FreesEveryPipelineItLetsGo)
{
    CountPipelines();
    {
        VideoPlayback player;
        player.SetSource(FixturePath("media/red-then-blue.mp4"));
        ASSERT_TRUE(WaitForFrame(player, Qt::red));
        // Played after lying prepared, it opens the file anew.
        player.Play();
        ASSERT_TRUE(WaitFor([&] { return player.Position() > 300; }));
        player.Stop();
        player.SetPosition(2000);
        player.Play();
        ASSERT_TRUE(WaitForFrame(player, Qt::blue));
        player.SetSource(FixturePath("media/odd-size.mp4"));
        player.Play();
        ASSERT_TRUE(WaitFor([&] { return player.IsPlaying() && player.Position() > 100; }));
    }
    EXPECT_TRUE(WaitFor([] { return LivePipelines() == 0; })) << LivePipelines() << " live";
}

// Opening a file waits as long as a slow disk or a hung network folder takes to open it; the window waited
// with it, stepping onto a video or playing one.
TEST(VideoPlayback, NeitherOpeningNorPlayingWaitsForAFileThatIsSlowToOpen)
{
    // A pipe opens for reading only once something opens it for writing.
    const QString path = TempFolder() + "/slow.mp4";
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QFile source(FixturePath("media/red-then-blue.mp4"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray data = source.readAll();
    // A reader that closes the pipe early ends only that write.
    const auto previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> isWriterLetGo = false;
    std::atomic<bool> isDone = false;
    // Each time the pipe is opened, it gives the whole file.
    std::thread writer([&] {
        QElapsedTimer waited;
        waited.start();
        while (!isWriterLetGo && waited.elapsed() < WaitMilliseconds)
            QThread::msleep(5);
        while (!isDone) {
            const int pipe = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (pipe < 0) {
                QThread::msleep(5);
                continue;
            }
            ::fcntl(pipe, F_SETFL, 0);
            for (qsizetype written = 0; written < data.size();) {
                const ssize_t count = ::write(pipe, data.constData() + written, data.size() - written);
                if (count <= 0)
                    break;
                written += count;
            }
            ::close(pipe);
        }
    });
    const auto joinWriter = qScopeGuard([&] {
        isWriterLetGo = isDone = true;
        writer.join();
        std::signal(SIGPIPE, previousPipeHandler);
    });
    // Let go of the writer a while after, when the old player would still be waiting.
    QTimer::singleShot(1000, [&] { isWriterLetGo = true; });

    VideoPlayback player;
    QElapsedTimer clock;
    clock.start();
    player.SetSource(path);
    EXPECT_LT(clock.elapsed(), 50) << "opening";
    clock.restart();
    player.Play();
    EXPECT_LT(clock.elapsed(), 50) << "playing";
    clock.restart();
    // As the time under the slider does in every frame.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(player.Position(), 0);
        QTest::qWait(10);
    }
    EXPECT_LT(clock.elapsed(), 200) << "asking where it is";
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.CurrentStatus(), VideoPlayback::Status::Loading);

    // Once the file opens, it plays as asked.
    EXPECT_TRUE(WaitForFrame(player, Qt::blue));
    EXPECT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }));
}

// Each asks for something while the pipeline of an earlier step is still being let go or built: the player
// ends where the last step sends it, and lets every pipeline go.
TEST(VideoPlayback, StepsInQuickSuccessionEndWhereTheLastOneSends)
{
    using Steps = std::function<void(VideoPlayback&)>;
    struct Case
    {
        const char* What;
        Steps Do;
        /// Playing on to its end, or paused on the frame of this colour.
        bool Plays;
        QColor Shows;
    };
    const std::vector<Case> cases{
        {"stopped while it loads, then played",
         [](VideoPlayback& p) {
             p.Stop();
             p.Play();
         },
         true, Qt::blue},
        {"played, stopped and played",
         [](VideoPlayback& p) {
             p.Play();
             p.Stop();
             p.Play();
         },
         true, Qt::blue},
        {"stopped, moved and paused",
         [](VideoPlayback& p) {
             p.Stop();
             p.SetPosition(2000);
             p.Pause();
         },
         false, Qt::blue},
        {"stopped, paused, moved and played",
         [](VideoPlayback& p) {
             p.Stop();
             p.Pause();
             p.SetPosition(2000);
             p.Play();
         },
         true, Qt::blue},
        {"played, moved, stopped and paused",
         [](VideoPlayback& p) {
             p.Play();
             p.SetPosition(2000);
             p.Stop();
             p.Pause();
         },
         false, Qt::red},
        {"paused, moved back and forth, stopped, moved and played",
         [](VideoPlayback& p) {
             p.Pause();
             p.SetPosition(2500);
             p.SetPosition(200);
             p.Stop();
             p.SetPosition(1800);
             p.Play();
         },
         true, Qt::blue},
    };
    CountPipelines();
    for (const bool isLoaded : {false, true})
        for (const Case& c : cases) {
            const std::string what = std::string(c.What) + (isLoaded ? ", once loaded" : ", at once");
            {
                VideoPlayback player;
                int errors = 0;
                QObject::connect(&player, &VideoPlayback::errorOccurred, [&] { ++errors; });
                player.SetSource(FixturePath("media/red-then-blue.mp4"));
                if (isLoaded)
                    ASSERT_TRUE(WaitForFrame(player, Qt::red)) << what;
                c.Do(player);
                if (c.Plays) {
                    EXPECT_TRUE(player.IsPlaying()) << what;
                    EXPECT_TRUE(WaitFor([&] {
                        return player.CurrentStatus() == VideoPlayback::Status::Ended;
                    })) << what
                        << ": stuck at " << player.Position() << " ms";
                }
                EXPECT_TRUE(WaitForFrame(player, c.Shows)) << what;
                if (!c.Plays) {
                    QTest::qWait(200);
                    EXPECT_FALSE(player.IsPlaying()) << what;
                    EXPECT_NE(player.CurrentStatus(), VideoPlayback::Status::Ended) << what;
                }
                EXPECT_EQ(errors, 0) << what;
            }
            EXPECT_TRUE(WaitFor([] { return LivePipelines() == 0; }))
                << what << ": " << LivePipelines() << " live";
        }
}

// Run by the test below in a program of its own, which then quits as the application does. The player goes
// with the application object, as the application's own do.
TEST(VideoPlayback, DISABLED_QuitsWhileOneStillLoads)
{
    // Never let go: the program ends while the file's data is still held back.
    new HeldVideoLoading;
    auto* player = new VideoPlayback(QCoreApplication::instance());
    player->SetSource(FixturePath("media/red-then-blue.mp4"));
    QTest::qWait(300);
    ASSERT_EQ(player->CurrentStatus(), VideoPlayback::Status::Loading);
}

TEST(VideoPlayback, QuittingDoesNotWaitForOneThatStillLoads)
{
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    program.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=VideoPlayback.DISABLED_QuitsWhileOneStillLoads"});
    const bool hasEnded = program.waitForFinished(30000);
    if (!hasEnded)
        program.kill();
    ASSERT_TRUE(hasEnded) << "still running after " << clock.elapsed() << " ms";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
    EXPECT_LT(clock.elapsed(), 10000);
}

namespace {

QString Heard(const QVector<ToneSpan>& tones)
{
    QString heard;
    for (const ToneSpan& tone : tones)
        heard +=
            QString(" %1 Hz for %2 s from %3 s;").arg(tone.Hertz).arg(tone.Seconds).arg(tone.StartSeconds);
    return heard;
}

/// A player of a clip whose tone starts at 400 Hz and steps up by 100 Hz each second, and a sound server of
/// the test's own that records what it plays.
class RecordedTone : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(server.Failure(), "");
        player.SetSource(FixturePath("media/tone-steps.mp4"));
    }

    void StartRecording()
    {
        server.StartRecording();
        ASSERT_EQ(server.Failure(), "");
    }

    /// What was heard, once the sound's last moment has had time to come out.
    QVector<ToneSpan> StopRecording()
    {
        QTest::qWait(300);
        return TonesIn(server.StopRecording(), RecordedSoundServer::SampleRate);
    }

    RecordedSoundServer server;
    VideoPlayback player;
};

} // namespace

// A player whose clock is not the sound's loses the opening of the sound: about as long as it lay
// prepared, or a second or two at once.
class VideoSound : public RecordedTone, public testing::WithParamInterface<int>
{};

TEST_P(VideoSound, KeepsItsOpeningHoweverLongThePlayerLayPrepared)
{
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Loaded; }));
    StartRecording();
    QElapsedTimer sinceRecording;
    sinceRecording.start();
    QTest::qWait(GetParam());

    const double playedAt = sinceRecording.elapsed() / 1000.0;
    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }));
    const double endedAfter = sinceRecording.elapsed() / 1000.0 - playedAt;
    const QVector<ToneSpan> tones = StopRecording();

    const QString heard =
        Heard(tones) + QString(" played at %1 s, ended %2 s later").arg(playedAt).arg(endedAfter);
    ASSERT_EQ(tones.size(), 4) << heard.toStdString();
    // Nor does the picture wait before it starts.
    EXPECT_NEAR(tones[0].StartSeconds, playedAt, 0.5) << heard.toStdString();
    EXPECT_NEAR(endedAfter, 4, 0.5) << heard.toStdString();
    for (int second = 0; second < 4; ++second) {
        EXPECT_NEAR(tones[second].Hertz, 400 + 100 * second, 30) << heard.toStdString();
        EXPECT_NEAR(tones[second].Seconds, 1, 0.15) << heard.toStdString();
    }
}

// The player as the program runs it: an event loop that takes each of its messages as soon as it is sent.
bool RunUntil(const std::function<bool()>& condition, int milliseconds = WaitMilliseconds)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// Once it plays, it goes where it is sent, and from its end it plays again, sound and all, however long it
// lay there.
TEST_P(VideoSound, SeeksWhilePlayingAndPlaysAgainFromItsEnd)
{
    ASSERT_TRUE(RunUntil([&] { return player.CurrentStatus() == VideoPlayback::Status::Loaded; }));
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return player.Position() > 300; }));
    player.SetPosition(3000);
    ASSERT_TRUE(RunUntil([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }))
        << "stuck at " << player.Position() << " ms";
    RunUntil([] { return false; }, GetParam());

    StartRecording();
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }))
        << "stuck at " << player.Position() << " ms";
    const QVector<ToneSpan> tones = StopRecording();
    const QString heard = Heard(tones);
    ASSERT_EQ(tones.size(), 4) << heard.toStdString();
    EXPECT_NEAR(tones[0].Hertz, 400, 30) << heard.toStdString();
    EXPECT_NEAR(tones[0].Seconds, 1, 0.15) << heard.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AfterMilliseconds, VideoSound, testing::Values(0, 2500));

// Once moved, the sound stream counts a pause as played, however it was moved: paused, or while it played.
class VideoSoundAfterASeek : public RecordedTone, public testing::WithParamInterface<bool>
{};

TEST_P(VideoSoundAfterASeek, PlaysOnAtOnceHoweverLongItLayPaused)
{
    const bool movedWhilePlaying = GetParam();
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Loaded; }));
    player.Play();
    QTest::qWait(500);
    if (movedWhilePlaying) {
        player.SetPosition(2000);
        QTest::qWait(500);
        player.Pause();
    } else {
        player.Pause();
        player.SetPosition(2000);
    }
    StartRecording();
    QTest::qWait(2500);

    player.Play();
    ASSERT_TRUE(WaitFor([&] { return player.CurrentStatus() == VideoPlayback::Status::Ended; }));
    const QVector<ToneSpan> tones = StopRecording();
    ASSERT_EQ(tones.size(), 2) << Heard(tones).toStdString();
    EXPECT_NEAR(tones[0].StartSeconds, 2.5, 0.5) << Heard(tones).toStdString();
    EXPECT_NEAR(tones[0].Hertz, 600, 30) << Heard(tones).toStdString();
    EXPECT_NEAR(tones[1].Hertz, 700, 30) << Heard(tones).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moved, VideoSoundAfterASeek, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WhilePlaying" : "WhilePaused"; });

} // namespace Dravik::VelantoConnect
