/*
 * Keeps one live element for the current box and swaps it whenever the list reports a new index.
 * The old element plays its exit and stays in the element list until that ends, while the new one
 * is built, enabled to match the viewer, given its box and appended. Emptying the list closes the
 * viewer and drops all elements at once.
 */
#include "media/viewer/MediaManager.h"

#include "core/settings/KeyboardSettings.h"
#include "media/cards/TextEditorElement.h"
#include "media/charts/ChartView.h"
#include "media/pictures/PictureViews.h"
#include "media/video/VideoView.h"
#include "media/viewer/MediaViewAnimation.h"
#include "platform/system/Log.h"

namespace Dravik::VelantoConnect {

namespace {

MediaElement* CreateMedia(MediaType type)
{
    switch (type) {
    case MediaType::Picture:
        return new SinglePictureFullView;
    case MediaType::ComparePicture:
        return new ComparePictureView;
    case MediaType::Video:
        return new VideoView;
    case MediaType::Chart:
        return new ChartView;
    case MediaType::Text:
        return new TextEditorElement;
    }
    Log::Warning(QString("A media box of the unknown type %1 is not shown.").arg(static_cast<int>(type)));
    return nullptr;
}

} // namespace

MediaManager::MediaManager(QObject* parent)
    : Behaviour(parent)
{
    MediaList.OnIndexChanged.Attach(this, &MediaManager::SwitchBox);
    MediaList.OnInitialized.Attach(this, &MediaManager::stateChanged);
    MediaList.OnAfterDispose.Attach(this, &MediaManager::ReleaseElements);
}

void MediaManager::SetOpen(bool open)
{
    if (std::exchange(m_isOpen, open) == open)
        return;
    // The open flag is already set here, so the element that this step creates starts enabled. An
    // empty list leaves the viewer open with nothing current.
    if (open && MediaList.Index() == -1)
        MediaList.MoveNext();
    if (m_current)
        m_current->SetEnabled(open);
    emit stateChanged();
    (open ? OnOpen : OnClose).Raise();
}

void MediaManager::SetOverlayMode(bool on)
{
    m_overlayMode = on;
    emit stateChanged();
}

void MediaManager::Update()
{
    if (KeyboardSettings::GetKeyDown(Keys::MediaFullScreen))
        toggleOverlayMode();
}

void MediaManager::SwitchBox(int oldIndex, int newIndex)
{
    // The exchange stands first so that Back is cleared on every switch, even when the numbers
    // alone show a step backwards.
    const bool reverse = std::exchange(MediaList.Back, false) || newIndex < oldIndex;
    const MediaBoxPtr box = MediaList.Current();
    // The incoming box decides both animations. With no incoming box, the old element is removed
    // without one.
    const MediaAnimationType animation = box ? box->Properties.AnimationType : MediaAnimationType::None;

    if (MediaElement* leaving = m_current) {
        leaving->Dispose();
        MediaViewAnimation::PlayLeaving(animation, *leaving, reverse,
                                        [this, leaving] { m_elements->Remove(leaving); });
    }

    m_current = box ? CreateMedia(box->MediaType) : nullptr;
    if (m_current) {
        m_current->SetEnabled(m_isOpen);
        m_current->SetContext(*box);
        MediaViewAnimation::PlayEntering(animation, *m_current, reverse);
        // Appended after its starting pose is set, so it does not enter the list at its resting
        // place.
        m_elements->Append(m_current);
    }
    emit stateChanged();
}

void MediaManager::ReleaseElements()
{
    // Closing comes first, while the current element is still there to be disabled.
    SetOpen(false);
    if (MediaElement* element = std::exchange(m_current, nullptr))
        element->Dispose();
    m_elements->Clear();
    SetOverlayMode(false);
}

} // namespace Dravik::VelantoConnect
