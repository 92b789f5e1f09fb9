/*
 * Shows one picture with its caption on the general canvas and holds a ray blocker for as long as
 * it is open; closing by key or from QML takes the same path through `kapat`.
 */
#pragma once

#include "ui/canvas/GeneralCanvas.h"
#include "ui/dialogs/RayBlocker.h"

#include <QImage>

namespace Dravik::VelantoConnect {

/// The panel that shows a gallery picture at full size, above the editor.
class ResimOnizlemePaneli : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery owns it.")
    Q_PROPERTY(QImage picture MEMBER m_resimCercevesi NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER m_metin NOTIFY changed)

public:
    explicit ResimOnizlemePaneli(QObject* parent)
        : Visual("PicturePreviewView", "Editor")
    {
        setParent(parent);
    }

    void resimGoster(const QImage& picture, const QString& description)
    {
        Change(m_resimCercevesi, picture);
        Change(m_metin, description);
        // `emplace` replaces a blocker that is still held, so showing a second picture without
        // closing the first leaves one blocker, which a single `kapat` releases.
        m_blocker.emplace();
        GeneralCanvas::Add(this);
    }

    Q_INVOKABLE void kapat()
    {
        GeneralCanvas::Remove(this);
        m_blocker.reset();
        Change(m_resimCercevesi, {});
        Change(m_metin, {});
    }

    void PollInput() override
    {
        if (GeneralCanvas::TakeKey({KeyCode::Escape, KeyCode::Space}))
            kapat();
    }

private:
    QImage m_resimCercevesi;
    QString m_metin;
    std::optional<RayBlocker> m_blocker;
};

} // namespace Dravik::VelantoConnect
