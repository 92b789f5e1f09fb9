#include "Benchmark.h"
#include "core/files/PathOf.h"
#include "platform/loop/FrameLoop.h"
#include "server/data/DataServerController.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "support/FakeHttpServer.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;

constexpr int PinCount = 5000;
constexpr int Owner = 1;

/// A presentation that the server has already, of one scene with the pins on a grid.
PresentPtr PresentationOfPins(int count)
{
    std::vector<MarkerPtr> pins;
    for (int i = 0; i < count; ++i) {
        const auto pin = pins.emplace_back(std::make_shared<MapMarkerData>());
        pin->Name = QString("Pin %1").arg(i);
        pin->Coordinates = {{float(10'000 + i % 100), float(14'000 + i / 100)}};
    }
    const auto present = std::make_shared<PresentData>(PresentData{.Id = 1, .Name = "Pins", .UserId = Owner});
    present->RootGroup->Groups = {ToGroupData(ToSceneData(pins, "Scene", Owner))};
    present->GetScenes()[0]->Id = 1;
    present->RootGroup->LinkChildren();
    return present;
}

/// A data server that takes every save at once, on a thread of its own: on the test's thread it would read
/// the request only between the frames that the test steps.
class QuickServer
{
public:
    QuickServer()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        OnItsThread([this] {
            m_server = std::make_unique<FakeHttpServer>([this](const ReceivedRequest&) {
                ++m_requests;
                return FakeAnswer{.Body = R"({"PresentInfo":{"Id":1,"Date":133000000000000000}})"};
            });
        });
    }
    ~QuickServer()
    {
        OnItsThread([this] { m_server.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    QString Url() const { return m_server->Url(); }
    int Requests() const { return m_requests; }

private:
    void OnItsThread(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context;
    std::unique_ptr<FakeHttpServer> m_server;
    std::atomic<int> m_requests = 0;
};

/// Runs the task as the application does, its frames in real time and the events between them as they come.
template <typename T>
T InRealTime(Task<T> task)
{
    std::optional<T> result;
    QEventLoop loop;
    TaskOwner owner;
    FrameLoop::Start();
    owner.Run(std::move(task), [&](T value) {
        result.emplace(std::move(value));
        loop.quit();
    });
    loop.exec();
    FrameLoop::Stop();
    return std::move(*result);
}

} // namespace

TEST(SaveBenchmark, ASaveToTheServerAgainstOneOnTheDevice)
{
    // What is measured is this device's part.
    const QuickServer server;
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    ApplicationContainer::LicenseLoginData.user_id = Owner;
    ApplicationContainer::IsLoggedIn = true;
    DataServerController::DataServerConfig = DataServerConfig{DataServerAddressType::WAN, {}, server.Url()};

    const PresentPtr present = PresentationOfPins(PinCount);
    const double onTheDevice = BestMilliseconds([&] { EXPECT_TRUE(SaveToCache(*present)); });
    const double toTheServer = BestMilliseconds([&] {
        present->IsChanged = true;
        EXPECT_TRUE(InRealTime(SaveToServerCoroutine(present)));
    });
    EXPECT_EQ(server.Requests(), 5);
    Report({"save-to-server-5000-pins", toTheServer, onTheDevice, 8});
}

} // namespace Dravik::VelantoConnect::Benchmark
