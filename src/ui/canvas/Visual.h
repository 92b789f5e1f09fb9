#pragma once

#include "platform/loop/Event.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace Dravik::VelantoConnect {

/// Something that C++ creates and a QML file draws: a dialog, a toast, an inspector element. The file's
/// root declares `required property <Class> item`; a `VisualView` brings the two together.
class Visual : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QQuickItem* frame READ Frame WRITE SetFrame NOTIFY frameChanged)

public:
    /// Drawn by `<view>.qml` of the module `Velanto.<module>`.
    explicit Visual(const QString& view, const QString& module = "Ui");

    QUrl ViewUrl() const { return m_viewUrl; }

    /// The part of the view that counts as inside. The view sets it; null while nothing draws this.
    QQuickItem* Frame() const { return m_frame; }
    void SetFrame(QQuickItem* frame);
    bool IsPointerInside() const;

    /// Called once per frame while this is on top of the `GeneralCanvas`, to look at keys and clicks.
    virtual void PollInput() {}
    /// Whether a box that only informs, opened while this is on the `GeneralCanvas`, waits beneath it.
    virtual bool HoldsBackInformation() const { return false; }

signals:
    /// Anything that the view shows has changed.
    void changed();
    void frameChanged();

protected:
    /// Stores a value that the view shows.
    template <typename T>
    void Change(T& member, std::type_identity_t<T> value)
    {
        if (member == value)
            return;
        member = std::move(value);
        emit changed();
    }

private:
    QUrl m_viewUrl;
    QPointer<QQuickItem> m_frame;
};

} // namespace Dravik::VelantoConnect
