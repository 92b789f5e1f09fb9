#include "MediaFixture.h"
#include "media/video/VideoPlayerManager.h"
#include "support/media/HeldVideoLoading.h"
#include "support/storage/SignedInDevice.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

using namespace Testing;
using Video = MediaFixture;

TEST_F(Video, PlaysPausesSeeksAndEnds)
{
    ShowFullScreen(MakeBox(MediaType::Video, {Clip("Clip")}));
    auto* video = qobject_cast<VideoView*>(viewer.CurrentElement());
    ASSERT_EQ(video->CurrentState(), VideoView::Ready);

    window.Press(Qt::Key_Space);
    EXPECT_TRUE(Shows(Qt::red));
    EXPECT_TRUE(Shows(Qt::blue));
    ASSERT_TRUE(StepUntil([&] { return video->CurrentState() == VideoView::Ended; }));

    window.MoveTo({600, 600});
    window.Click("Video position");
    window.ClickAt(window.CenterOf("Video position") - QPoint(300, 0));
    EXPECT_EQ(video->CurrentState(), VideoView::Paused);
    EXPECT_TRUE(Shows(Qt::red));
    window.MoveTo({600, 500});
    window.Screenshot("video");

    StepSeconds(3.5);
    EXPECT_FALSE(window.Find("Video position"));
    window.MoveTo({10, 10});
    EXPECT_TRUE(window.Find("Video position"));

    video->Play();
    viewer.SetOpen(false);
    EXPECT_EQ(video->CurrentState(), VideoView::Ready);
    EXPECT_EQ(VideoView::FormatTime(125.7), "02:05");
}

// The file's length is known only once it has loaded, and the view is ready before that.
TEST_F(Video, AMoveMadeWhileTheFileStillLoadsLandsWhereItWasAsked)
{
    HeldVideoLoading loading;
    ShowFullScreen(MakeBox(MediaType::Video, {Clip("Clip")}));
    auto* video = qobject_cast<VideoView*>(viewer.CurrentElement());
    ASSERT_EQ(video->CurrentState(), VideoView::Ready);

    // Far into the blue half of the clip.
    const QQuickItem* bar = window.WaitFor("Video position");
    window.ClickAt(bar->mapToScene({bar->width() * 0.85, bar->height() / 2}).toPoint());
    const double asked = video->Progress();
    EXPECT_GT(asked, 0.7);
    EXPECT_EQ(video->CurrentState(), VideoView::Paused);
    // Not the start, where it does not go.
    StepFrames(2);
    EXPECT_FALSE(window.Find(VideoView::FormatTime(0)));

    loading.LetGo();
    const QString time = VideoView::FormatTime(asked * 3);
    EXPECT_TRUE(StepUntil([&] { return video->TimeText() == time; })) << video->TimeText().toStdString();
    EXPECT_NEAR(video->Progress(), asked, 0.03);
    EXPECT_TRUE(Shows(Qt::blue));
    EXPECT_TRUE(window.Find(time));
}

TEST_F(Video, WindingWhileAMoveWaitsForTheFileGoesOnFromWhereTheMoveWasAsked)
{
    HeldVideoLoading loading;
    ShowFullScreen(MakeBox(MediaType::Video, {Clip("Clip")}));
    auto* video = qobject_cast<VideoView*>(viewer.CurrentElement());
    const QQuickItem* bar = window.WaitFor("Video position");
    window.ClickAt(bar->mapToScene({bar->width() * 0.5, bar->height() / 2}).toPoint());
    const double asked = video->Progress();
    ASSERT_NEAR(asked, 0.5, 0.1);

    // Held for a tenth of a second, at ten times the pace: a second on, and then a third of one back.
    video->setProperty("winding", 1);
    StepFrames(6);
    video->setProperty("winding", -1);
    StepFrames(2);
    video->setProperty("winding", 0);
    EXPECT_EQ(video->CurrentState(), VideoView::Paused);

    loading.LetGo();
    const qint64 expected = std::llround(asked * 3000) + 1000 - 333;
    ASSERT_TRUE(StepUntil([&] { return video->TimeText() == VideoView::FormatTime(expected / 1000.0); }))
        << video->TimeText().toStdString();
    EXPECT_NEAR(video->Progress() * 3000, expected, 60);
}

// A finger cannot move over the bar to bring it back: its first press there does that, and switches nothing.
TEST_F(Video, AFingerOnTheFadedBarBringsItBackAndThenSeeks)
{
    ShowFullScreen(MakeBox(MediaType::Video, {Clip("Clip")}));
    auto* video = qobject_cast<VideoView*>(viewer.CurrentElement());
    const QPoint early = window.CenterOf("Video position") - QPoint(300, 0);
    StepSeconds(3.5);
    ASSERT_FALSE(window.Find("Video position"));

    window.TapAt(early);
    EXPECT_TRUE(viewer.IsOverlayShown());
    EXPECT_TRUE(window.Find("Video position"));
    EXPECT_EQ(video->CurrentState(), VideoView::Ready);
    window.TapAt(early);
    EXPECT_EQ(video->CurrentState(), VideoView::Paused);
    EXPECT_TRUE(viewer.IsOverlayShown());
}

TEST_F(Video, OneThatCannotBeDecodedShowsASign)
{
    ShowFullScreen(MakeBox(MediaType::Video, {LocalFile(FileFormat::mp4, QByteArray(5000, '\x7f'))}));
    window.WaitFor("This video cannot be played");
    window.Screenshot("video-error");
}

TEST_F(Video, TheFullScreenPlayerClosesAtTheEndOrOnEscapeButNotOnAClick)
{
    VideoPlayerManager::Play(Clip());
    EXPECT_TRUE(Shows(Qt::red));
    window.ClickAt({100, 100});
    EXPECT_TRUE(VideoPlayerManager::IsPlaying());
    EXPECT_TRUE(StepUntil([] { return !VideoPlayerManager::IsPlaying(); }));

    VideoPlayerManager::Play(Clip());
    StepFrames(2);
    window.Press(Qt::Key_Escape);
    EXPECT_FALSE(VideoPlayerManager::IsPlaying());

    VideoPlayerManager::ShowImage(Picture(Qt::green));
    EXPECT_TRUE(Shows(Qt::green));
    window.ClickAt({100, 100});
    EXPECT_FALSE(VideoPlayerManager::IsPlaying());
}

// Letting a video go waited for its streaming threads, and those for the file's data: as long as a slow disk
// or a hung network folder held it back, the window stood still.
TEST_F(Video, LeavingOneThatStillLoadsNeitherWaitsForItNorKeepsIt)
{
    CountPipelines();
    {
        // GStreamer starts a few threads for the whole run when it first plays.
        VideoPlayback first;
        first.SetSource(ReadDataPath(*Clip()));
        ASSERT_TRUE(StepUntil([&] { return first.CurrentStatus() == VideoPlayback::Status::Loaded; }));
    }
    ASSERT_TRUE(StepUntil([] { return LivePipelines() == 0; }));
    const int threadsBefore = LiveThreads();
    HeldVideoLoading loading;
    const auto picture = [] { return MakeBox(MediaType::Picture, {Picture(Qt::green)}); };
    EnterScene({picture(), MakeBox(MediaType::Video, {Clip()}), picture()});
    // Onto the video from the picture before it, so that what is measured is leaving the video alone.
    const auto ontoTheVideo = [&] {
        viewer.SetOpen(true);
        StepSeconds(1);
        while (viewer.MediaList.Index() != 0)
            viewer.MediaList.MovePrevious();
        StepSeconds(1);
        viewer.MediaList.MoveNext();
        StepSeconds(1);
        ASSERT_EQ(viewer.CurrentElement()->ViewName(), "VideoBox");
    };

    const std::vector<std::pair<const char*, Action>> leavings{
        {"stepping on", [&] { viewer.MediaList.MoveNext(); }},
        {"stepping back", [&] { viewer.MediaList.MovePrevious(); }},
        {"closing the viewer", [&] { viewer.SetOpen(false); }},
        {"stepping past the end", [&] { viewer.MediaList.Dispose(); }},
    };
    for (const auto& [what, leave] : leavings) {
        ontoTheVideo();
        // Each would wait for as long as the data is held.
        const qint64 budget = window.StepBudgetMilliseconds();
        ASSERT_LT(window.MillisecondsUntilDrawn(leave), budget) << what;
    }
    VideoPlayerManager::Play(Clip());
    StepSeconds(1);
    const qint64 budget = window.StepBudgetMilliseconds();
    EXPECT_LT(window.MillisecondsUntilDrawn([&] { window.Press(Qt::Key_Escape); }), budget)
        << "closing the full-screen player";
    EXPECT_FALSE(VideoPlayerManager::IsPlaying());
    StepSeconds(1);
    EXPECT_GE(LivePipelines(), 5) << "they were not held";

    // Once the data comes, they end and are freed, threads and all.
    loading.LetGo();
    EXPECT_TRUE(StepUntil([] { return LivePipelines() == 0; }, 10)) << LivePipelines() << " pipelines live";
    EXPECT_TRUE(StepUntil([&] { return LiveThreads() <= threadsBefore; }, 10))
        << LiveThreads() << " threads, " << threadsBefore << " before";
}

TEST_F(SignedInDevice, AVideoThatWasLeftDoesNotStartWhenItsDownloadEnds)
{
    const DFilePtr uploaded =
        RunTask(FileWizard::ImportFileCoroutine(FileFormat::mp4, FixturePath("media/red-then-blue.mp4")));
    ASSERT_TRUE(FinishUploads());
    SwitchToDevice("other");
    const auto file = std::make_shared<DFile>();
    file->Id = uploaded->Id;

    VideoView left;
    VideoView shown;
    for (VideoView* view : {&left, &shown}) {
        view->PlayWhenReady = true;
        view->SetContext(*MakeBox(MediaType::Video, {file}));
    }
    left.Dispose();

    ASSERT_TRUE(
        StepUntil([&] { return shown.CurrentState() == VideoView::Playing && !DProgress::InProgress(); }));
    EXPECT_EQ(left.CurrentState(), VideoView::WaitingForData);
}

} // namespace Dravik::VelantoConnect
