/*
 * Ties a video file to its player and to the values that the QML draws. SetContext finds or
 * downloads the file, OnDataArrived hands it to the player, and from then on m_state decides which
 * calls have an effect. Slider and winding moves meet in MoveTo, unless the length is still
 * unknown; then they are kept until the player reports that it has loaded. The player's status and
 * errors come back queued, so they can arrive after the state here has moved on.
 */
#include "media/video/VideoView.h"

#include "core/settings/KeyboardSettings.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double MillisecondsPerSecond = 1000;
constexpr double SignGrowSeconds = 0.5;
constexpr double SignFadeSeconds = 1;
constexpr double ThumbnailFadeSeconds = 1;
constexpr double ControlsHideAfterSeconds = 3;
constexpr double ControlsFadeSeconds = 0.3;

} // namespace

VideoView::VideoView(QObject* parent)
    : MediaElement(parent)
{
    connect(&m_player, &VideoPlayback::positionChanged, this, &VideoView::timeChanged);
    // Queued, because the player must not be stopped from inside its own notifications.
    connect(&m_player, &VideoPlayback::statusChanged, this, &VideoView::OnStatusChanged,
            Qt::QueuedConnection);
    connect(&m_player, &VideoPlayback::errorOccurred, this, &VideoView::Fail, Qt::QueuedConnection);
}

VideoView::~VideoView()
{
    // The player is a member and is destroyed after this body, so a signal it sent then would
    // reach a view that is already partly gone.
    m_player.disconnect(this);
}

void VideoView::SetContext(const MediaBoxData& box)
{
    const DFilePtr file = FileOf(box);
    m_title = TitleOf(*file);
    Tasks().Run(LoadPreview(file), [this](const QImage& preview) {
        m_thumbnail = preview;
        emit thumbnailChanged();
    });
    if (IsLocalDataReady(*file)) {
        OnDataArrived(file, true);
        return;
    }
    // The download can outlast the view, so the callback holds a guarded pointer and checks it
    // first.
    DownloadData(file, [view = QPointer(this), file](bool success) {
        if (view)
            view->OnDataArrived(file, success);
    });
}

void VideoView::OnDataArrived(const DFilePtr& file, bool success)
{
    // A download that ends after Dispose must not open the file again.
    if (m_isDisposed)
        return;
    if (!success) {
        Log::Info("Video Error");
        return;
    }
    m_player.SetSource(ReadDataPath(*file));
    // Must come before PlayPause, which does nothing while the state is WaitingForData.
    SetState(Ready);
    if (PlayWhenReady)
        PlayPause();
}

void VideoView::Dispose()
{
    m_isDisposed = true;
    Stop();
}

void VideoView::PlayPause()
{
    if (!CanPlay())
        return;
    if (m_state == Playing)
        Pause();
    else
        Play();
    ShowSign(true);
}

void VideoView::Pause()
{
    if (m_state != Playing)
        return;
    m_player.Pause();
    SetState(Paused);
}

void VideoView::Play()
{
    if (!CanPlay() || m_isDisposed || !IsEnabled())
        return;
    // Only a thumbnail still fully shown starts to fade. One that is already fading, or that
    // BeginMove has hidden, is left as it is.
    if (m_thumbnailOpacity == 1)
        Animate(&VideoView::m_thumbnailOpacity, 0, ThumbnailFadeSeconds);
    SetState(Playing);
    m_player.Play();
}

void VideoView::Skip()
{
    // The step follows the frame time, so winding is equally fast at any frame rate: a frame of
    // 0.02 s moves 0.02 * 10 * 1000 = 200 ms.
    Wind(FrameLoop::DeltaTime() * Speed * MillisecondsPerSecond);
}

void VideoView::SkipBack()
{
    Wind(-FrameLoop::DeltaTime() * Speed * MillisecondsPerSecond);
}

void VideoView::Wind(double milliseconds)
{
    // A move that waits for the file's length goes on from where it was asked to go, not from the start.
    if (m_pendingProgress && CanPlay()) {
        m_pendingWindMilliseconds += milliseconds;
        return;
    }
    MoveTo(static_cast<double>(m_player.Position()) + milliseconds);
}

void VideoView::Restart()
{
    if (m_signAnimation.IsPlaying())
        ShowSign(m_state != Ended);
}

void VideoView::Stop()
{
    // A waiting move left here would be carried out once the file has loaded, and would bring the
    // stopped video back as paused.
    m_pendingProgress.reset();
    m_pendingWindMilliseconds = 0;
    m_player.Stop();
    if (CanPlay())
        SetState(Ready);
}

double VideoView::Progress() const
{
    // The slider stays where it was put while the move waits. Without a waiting move, an unknown
    // length gives 0 instead of a division by zero.
    if (m_pendingProgress)
        return *m_pendingProgress;
    return m_player.Duration() > 0 ? static_cast<double>(m_player.Position()) / m_player.Duration() : 0;
}

QString VideoView::TimeText() const
{
    // The time of a move that waits for the file's length is not known yet, and the one of the frame shown
    // now is not where the video goes.
    if (m_pendingProgress)
        return {};
    return FormatTime(m_player.Position() / MillisecondsPerSecond);
}

QString VideoView::FormatTime(double seconds)
{
    // Fractions are cut off and minutes run on past the hour: 125.9 gives "02:05" and 3725 gives
    // "62:05".
    const auto whole = static_cast<int>(seconds);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

void VideoView::seek(double progress)
{
    if (!CanPlay())
        return;
    progress = std::clamp(progress, 0.0, 1.0);
    if (m_player.CurrentStatus() != VideoPlayback::Status::Loading) {
        MoveTo(progress * static_cast<double>(m_player.Duration()));
        return;
    }
    // While the file loads its length is unknown, and so is the time asked for: the move waits for it.
    BeginMove();
    m_pendingProgress = progress;
    // A new place on the slider replaces the old one together with the winding added to it.
    m_pendingWindMilliseconds = 0;
    emit timeChanged();
}

void VideoView::MoveTo(double milliseconds)
{
    if (!CanPlay())
        return;
    m_pendingProgress.reset();
    m_pendingWindMilliseconds = 0;
    BeginMove();
    // Winding back past the start ends at 0: from 100 ms, a step of -200 ms gives 0.
    const qint64 position = std::max<qint64>(0, std::llround(milliseconds));
    // Before the length is known the player keeps the move until it has loaded, and ends it there.
    m_player.SetPosition(m_player.Duration() > 0 ? std::min(position, m_player.Duration()) : position);
}

void VideoView::BeginMove()
{
    // A stopped player neither keeps a position nor shows its frame.
    if (m_state == Ready || m_state == Ended) {
        m_player.Pause();
        // A sign still animating would write its opacity again after it is cleared below.
        m_signAnimation.Kill();
        m_signOpacity = m_thumbnailOpacity = 0;
        emit lookChanged();
        SetState(Paused);
    }
}

void VideoView::Update()
{
    if (KeyboardSettings::GetKeyDown(Keys::VideoPlayPause))
        PlayPause();
    if (m_winding > 0)
        Skip();
    else if (m_winding < 0)
        SkipBack();
    UpdateControls();
}

void VideoView::UpdateControls()
{
    const bool isPointerBusy = !Input::MouseDelta().isNull() || Input::GetMouseButton(MouseButton::Left);
    m_pointerRestSeconds = isPointerBusy ? 0 : m_pointerRestSeconds + FrameLoop::DeltaTime();
    // Below 0 until the pointer has rested for 3 s, then up to 1 within 0.3 s. After 3.15 s it is
    // 0.5, so the controls are half faded.
    const double faded = (m_pointerRestSeconds - ControlsHideAfterSeconds) / ControlsFadeSeconds;
    const double opacity = 1 - std::clamp(faded, 0.0, 1.0);
    if (std::exchange(m_controlsOpacity, opacity) != opacity)
        emit lookChanged();
}

void VideoView::showOn(QObject* videoOutput)
{
    m_player.SetVideoSink(videoOutput ? videoOutput->property("videoSink").value<QVideoSink*>() : nullptr);
}

void VideoView::OnStatusChanged(VideoPlayback::Status status)
{
    // With the slider at 0.5, 400 ms wound on and a length of 60000 ms, the move goes to 30400 ms.
    if (status == VideoPlayback::Status::Loaded && m_pendingProgress && CanPlay())
        MoveTo(*m_pendingProgress * static_cast<double>(m_player.Duration()) + m_pendingWindMilliseconds);
    // As the status comes queued, a Stop may have run since the video ended; the state is then
    // Ready and the end is ignored.
    if (status == VideoPlayback::Status::Ended && CanPlay() && m_state != Ready) {
        SetState(Ended);
        ShowSign(false);
        // Raised last, because a listener may dispose of this view, as the full-screen player
        // does.
        OnEnded.Raise();
    }
}

void VideoView::Fail(const QString& reason)
{
    if (m_state == Undecodable)
        return;
    Log::Warning("A video cannot be played: " + reason);
    // From here CanPlay is false, so a status still queued changes nothing.
    SetState(Undecodable);
    m_player.Stop();
}

void VideoView::SetState(State state)
{
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

void VideoView::ShowSign(bool fadesOut)
{
    m_signAnimation.Kill();
    m_signScale = 0;
    m_signOpacity = 1;
    m_signAnimation = Tween::Sequence(this);
    m_signAnimation.Append(Animate(&VideoView::m_signScale, 1, SignGrowSeconds));
    // Growing and fading start together, so the sign is full size after 0.5 s and gone after 1 s.
    // Without the fade it stays visible.
    if (fadesOut)
        m_signAnimation.Join(Animate(&VideoView::m_signOpacity, 0, SignFadeSeconds));
}

Tween VideoView::Animate(double VideoView::* value, double target, double seconds)
{
    return Tween::To(this, this->*value, target, seconds, [this, value](double now) {
        this->*value = now;
        emit lookChanged();
    });
}

} // namespace Dravik::VelantoConnect
