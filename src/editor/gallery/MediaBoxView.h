#pragma once

#include "editor/gallery/EditorMediaPreviewBox.h"
#include "editor/gallery/NesneTasiyici.h"

namespace Dravik::VelantoConnect {

/// One media box in the gallery, with a preview for each of its files. MediaBoxRow.qml draws it.
class MediaBoxView : public QObject, public ITasinabilirNesne
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery makes its boxes.")
    Q_PROPERTY(QString name READ getDataName CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* previews READ Previews CONSTANT)
    Q_PROPERTY(bool overlaysShown MEMBER m_overlaysShown NOTIFY changed)
    Q_PROPERTY(bool parked MEMBER m_isParked NOTIFY changed)

public:
    void Init(MediaBoxPtr box);

    void ShowToggleAnimationContextMenu();
    void OnMoveClicked();
    void Copy() const;
    void OnResumeUploadClicked() const;
    void OnSuspendUploadClicked() const;
    /// With `kaydet`, the presentation is marked changed.
    void OnDeleteClicked(bool kaydet);

    QQuickItem* getTransform() const override { return m_view; }
    MediaBoxPtr getMedya() const override { return m_box; }
    QString getDataName() const override;
    void ShowHideOverlay(bool deger) override;
    void SetParked(bool parked) override;

    ObjectList<EditorMediaPreviewBox>* Previews() const { return m_previews; }

    Event<const MediaBoxPtr&> OnDeleteListener;

    Q_INVOKABLE void drawnBy(QQuickItem* view) { m_view = view; }
    Q_INVOKABLE void chooseAnimation()
    {
        Guarded([this] { ShowToggleAnimationContextMenu(); });
    }
    Q_INVOKABLE void move()
    {
        Guarded([this] { OnMoveClicked(); });
    }
    Q_INVOKABLE void copy()
    {
        Guarded([this] { Copy(); });
    }
    Q_INVOKABLE void remove()
    {
        Guarded([this] { OnDeleteClicked(true); });
    }
    Q_INVOKABLE void showUploadMenu();

signals:
    void changed();

private:
    void OnSelectionCompleted(int index);
    void SuspendUpload() const;

    MediaBoxPtr m_box;
    ObjectList<EditorMediaPreviewBox>* m_previews = new ObjectList<EditorMediaPreviewBox>(this);
    QPointer<QQuickItem> m_view;
    bool m_overlaysShown = true;
    bool m_isParked = false;
};

/// The items of the switch-animation menu: "Default", then the animations in the order of their values.
QStringList AnimationCaptions();

} // namespace Dravik::VelantoConnect
