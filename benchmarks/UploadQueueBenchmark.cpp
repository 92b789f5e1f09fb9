#include "Benchmark.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"
#include "platform/system/Files.h"
#include "server/session/ApplicationContainer.h"
#include "storage/uploads/FileWizard.h"
#include "support/app/AppDriver.h"
#include "support/home/HomeSteps.h"
#include "support/server/LocalServerFixture.h"

#include <QDir>
#include <QElapsedTimer>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;

struct Session
{
    double Milliseconds = 0;
    double PeakMegabytes = 0;
};

/// A device whose upload queue lists that many pictures whose files are gone.
QString DeviceWithQueue(int entries)
{
    const QString device = QString("queue-%1").arg(entries);
    const QString data = TempFolder() + '/' + device + "/Data/";
    QByteArray queue = R"({"UploadList": [)";
    for (int index = 1; index <= entries; ++index)
        queue += QString(R"({"Id":0,"CacheId":%1,"Format":2,"Name":"n%1"},)").arg(index).toUtf8();
    if (entries > 0)
        queue.chop(1);
    if (!QDir().mkpath(data) || !WriteFileSafely(data + "u", queue + "]}"))
        throw std::runtime_error("The queue cannot be written.");
    return device;
}

/// From the sign-in to the loaded home screen; the memory until the queue has been gone through.
Session SignInWithQueue(const LocalServerFixture& server, int entries)
{
    Session session;
    const QString device = DeviceWithQueue(entries);
    // As in a new process, where nobody is signed in until the sign-in screen is through.
    ApplicationContainer::IsLoggedIn = false;
    session.PeakMegabytes = PeakMegabytesOf([&] {
        const AppDriver app({.Device = device});
        InitConfig::Get().LicenseWAN = server.Url();
        QElapsedTimer clock;
        clock.start();
        EnterCredentials(app, Ayse);
        app.WaitForScreen(STR::SceneHome());
        WaitForOverlayToEnd();
        session.Milliseconds = clock.nsecsElapsed() / 1e6;
        // Files whose content is gone leave the queue, and one word says how many.
        const QString word = STR::Format(STR::UnsentFilesAreGone(), entries);
        if (!StepUntil([&] { return FileWizard::UploadList.empty() && (entries == 0 || app.Find(word)); },
                       300))
            throw std::runtime_error("The queue was not gone through.");
        if (entries > 0)
            app.Click("OK");
    });
    return session;
}

TEST(UploadQueueBenchmark, SignInToHomeWithALongQueueOfMissingFiles)
{
    const LocalServerFixture server;
    SignInWithQueue(server, 0);
    const Session empty = SignInWithQueue(server, 0);
    for (const int entries : {2000, 20000}) {
        const Session queued = SignInWithQueue(server, entries);
        Report({QString("sign-in-to-home-%1").arg(entries), queued.Milliseconds, empty.Milliseconds, 1.5});
        Report({QString("sign-in-memory-%1").arg(entries), queued.PeakMegabytes, empty.PeakMegabytes, 1.5,
                "MB"});
    }
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
