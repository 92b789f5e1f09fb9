/*
 * Builds and destroys the screens as `ScreenManager` raises its events, holding at most one in
 * `m_screen`. `OnUnload` has to come before the next `OnLoad`, because `Load` builds the new
 * screen before it lets go of one still held.
 */
#include "app/ScreenHost.h"

#include "core/text/STR.h"
#include "platform/system/Log.h"
#include "platform/system/ScreenManager.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

namespace {

/// A screen is compiled when it is first opened, which keeps the start short.
QUrl SourceOf(const QString& screen)
{
    const QHash<QString, QString> files{
        {STR::SceneLogin(), "Home/LoginScreen"},
        {STR::SceneHome(), "Home/HomeScreen"},
        {STR::SceneEditor(), "Editor/EditorScreen"},
        {STR::ScenePresenter(), "Presenter/PresenterScreen"},
    };
    // Names outside the table, such as "Boot", get the boot screen.
    return QUrl("qrc:/qt/qml/Velanto/" + files.value(screen, "App/BootScreen") + ".qml");
}

} // namespace

ScreenHost::ScreenHost(QQuickItem* parent)
    : QQuickItem(parent)
{
    ScreenManager::OnUnload.Attach(this, &ScreenHost::Unload);
    ScreenManager::OnLoad.Attach(this, &ScreenHost::Load);
}

void ScreenHost::Unload()
{
    m_screen.reset();
    // Objects that the screen passed to `deleteLater` would otherwise live until the event loop
    // runs, beside the next screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScreenHost::Load(const QString& name)
{
    QQmlComponent component(qmlEngine(this), SourceOf(name));
    // Given at creation, so the screen's first bindings already see the real size.
    const QVariantMap placement{
        {"parent", QVariant::fromValue(this)}, {"width", width()}, {"height", height()}};
    if (component.isReady())
        m_screen.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(placement)));
    if (m_screen)
        Log::Info("Screen: " + name);
    else
        qWarning().noquote() << "The screen" << name << "cannot be built:" << component.errorString();
}

void ScreenHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_screen)
        m_screen->setSize(newGeometry.size());
}

} // namespace Dravik::VelantoConnect
