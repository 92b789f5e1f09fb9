/*
 * Stands in for the program's switching of screens: the window answers the load and unload events
 * of `ScreenManager` by changing the source of a QML `Loader`. The fixture opens the home screen
 * through those same events, then publishes presentations, closes warnings and reads the list's
 * rows.
 */
#include "support/home/HomeFixture.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/ScreenManager.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentSync.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::Testing {

HomeWindow::HomeWindow()
    : DialogWindow("property alias screen: loader.source\nLoader { id: loader; anchors.fill: parent }")
{
    ScreenManager::OnUnload.Attach(Root(), [this] {
        // An empty source makes the `Loader` drop its screen, which Qt deletes later. Sending the
        // deferred deletions now makes the old screen go before this handler returns, not at some
        // later turn of the event loop.
        Root()->setProperty("screen", QUrl());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    ScreenManager::OnLoad.Attach(Root(), [this](const QString& name) {
        if (name == STR::SceneLogin())
            Root()->setProperty("screen", QUrl("qrc:/qt/qml/Velanto/Home/LoginScreen.qml"));
        else if (name == STR::SceneHome())
            Root()->setProperty("screen", QUrl("qrc:/qt/qml/Velanto/Home/HomeScreen.qml"));
    });
}

HomeWindow::~HomeWindow()
{
    // Raised while the window still exists, because the handler above sets a property of its root.
    ScreenManager::OnUnload.Raise();
}

void HomeWindow::Open(const QString& screen) const
{
    ScreenManager::Load(screen);
    StepFrames(3);
}

HomeFixture::HomeFixture()
{
    Static::IsMobile = false;
}

void HomeFixture::OpenHome() const
{
    m_window.Open(STR::SceneHome());
    WaitForOverlayToEnd();
}

void HomeFixture::ExpectWarning(const QString& text) const
{
    m_window.WaitFor(text);
    m_window.Click("OK");
    EXPECT_FALSE(m_window.Find("OK"));
    EXPECT_FALSE(DProgress::InProgress());
}

PresentPtr HomeFixture::Publish(const QString& name, PresentPtr present)
{
    // The record passed in is changed and returned, not copied, and its name and user are
    // overwritten.
    present->Name = name;
    present->UserId = ApplicationContainer::UserId();
    EXPECT_TRUE(RunTask(SaveToServerCoroutine(present)));
    return present;
}

QStringList HomeFixture::ListedNames()
{
    QStringList names;
    PresentListController* list = PresentListController::Instance();
    // A presentation that is in both models is named twice.
    for (const ObjectListModel* rows : {list->Recent(), list->Rows()}) {
        for (int index = 0; index < rows->Count(); ++index)
            names << static_cast<PresentBox*>(rows->at(index))->Name();
    }
    return names;
}

} // namespace Dravik::VelantoConnect::Testing
