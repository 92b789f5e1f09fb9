#include "platform/net/Http.h"
#include "platform/system/Preferences.h"
#include "platform/system/QmlSetup.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QNetworkProxyFactory>
#include <QTimer>

#include <gmock/gmock.h>

using namespace Dravik::VelantoConnect;

namespace {

QtMessageHandler s_printMessage = nullptr;

void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isFromQml = message.contains(".qml") || message.contains("QQml") || message.contains("qrc:")
                           || QByteArray(context.file).endsWith(".qml");
    if (type != QtDebugMsg && type != QtInfoMsg && isFromQml)
        ADD_FAILURE() << "QML warning: " << qUtf8Printable(message);
    else
        s_printMessage(type, context, message);
}

/// Qt asks this about a host before it looks the name up, so nothing leaves the machine.
class LoopbackOnly : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        if (host.isEmpty() || host == "localhost" || QHostAddress(host).isLoopback())
            return {QNetworkProxy::NoProxy};
        ADD_FAILURE() << "Tests talk only to loopback, but this one asked for " << qPrintable(host);
        return {QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", ClosedPort)};
    }

private:
    static constexpr quint16 ClosedPort = 1;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // The same language everywhere, and nothing of the person who runs the tests.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    PrepareQtQuick();
    s_printMessage = qInstallMessageHandler(FailOnQmlWarning);

    const QGuiApplication application(argc, argv);
    const Http::Scope network;
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnly);
    Preferences::Open(Testing::TempFolder() + "/preferences.json");
    // Videos play silently, unless a test gives them a sound server of its own.
    qputenv("PULSE_SERVER", ("unix:" + Testing::TempFolder() + "/no-sound-server").toUtf8());
    const int result = RUN_ALL_TESTS();
    // Quits as the program does, so that what ends its work on quitting does so here too, while the
    // application object is whole.
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();
    return result;
}
