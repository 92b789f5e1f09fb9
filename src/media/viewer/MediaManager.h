#pragma once

#include "media/viewer/MediaElement.h"
#include "media/viewer/MediaList.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// The media viewer: shows the boxes of its list one at a time, in a box over the map or on the whole
/// screen (overlay mode). MediaViewer.qml draws it. It never changes the scene.
class MediaManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its controller makes it.")
    Q_PROPERTY(bool open READ IsOpen NOTIFY stateChanged)
    Q_PROPERTY(bool overlayShown READ IsOverlayShown NOTIFY stateChanged)
    Q_PROPERTY(int mediaCount READ MediaCount NOTIFY stateChanged)
    Q_PROPERTY(int mediaIndex READ MediaIndex NOTIFY stateChanged)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* elements READ Elements CONSTANT)

public:
    explicit MediaManager(QObject* parent = nullptr);

    VelantoConnect::MediaList MediaList;
    /// The active scene has media boxes, and the list was loaded with them.
    bool Ready = false;
    Event<> OnOpen;
    Event<> OnClose;

    bool IsOpen() const { return m_isOpen; }
    /// Opens at the first box unless the list has a current one.
    void SetOpen(bool open);

    bool OverlayMode() const { return m_overlayMode; }
    void SetOverlayMode(bool on);
    Q_INVOKABLE void toggleOverlayMode() { SetOverlayMode(!m_overlayMode); }
    bool IsOverlayShown() const { return m_overlayMode && m_current; }

    /// Null when the current box cannot be shown, or there is none.
    MediaElement* CurrentElement() const { return m_current; }
    /// The current element, after those that are still leaving.
    ObjectList<MediaElement>* Elements() const { return m_elements; }

signals:
    void stateChanged();

protected:
    void Update() override;

private:
    int MediaCount() const { return MediaList.MediaCount(); }
    int MediaIndex() const { return MediaList.Index(); }
    void SwitchBox(int oldIndex, int newIndex);
    void ReleaseElements();

    ObjectList<MediaElement>* m_elements = new ObjectList<MediaElement>(this);
    MediaElement* m_current = nullptr;
    bool m_isOpen = false;
    bool m_overlayMode = false;
};

} // namespace Dravik::VelantoConnect
