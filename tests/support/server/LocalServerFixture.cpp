/*
 * Runs the server program as a child process and puts a relay in front of it. The constructor
 * writes the settings file, adds each user with a short run of the program, then starts the
 * serving process on the same database. From then on a request arrives at the relay, where a
 * registered fault may answer it; otherwise it is forwarded to the program over a new connection.
 * Tests steer this through the fault list and by stopping and starting the process, while the
 * relay's address stays the same.
 */
#include "support/server/LocalServerFixture.h"

#include "core/config/InitConfig.h"
#include "platform/system/Files.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServerController.h"
#include "server/session/ApplicationContainer.h"
#include "support/TestEnvironment.h"

#include <QTcpSocket>

#include <QCoreApplication>
#include <QUrl>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace Dravik::VelantoConnect::Testing {

namespace {

// Throws, so a setup that fails ends the test at its cause instead of letting it go on without a
// server or a session.
void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error("Local server: " + failure.toStdString());
}

// Replays a request to the program and waits for the whole answer, blocking the thread. Of the
// answer just the status and the body are passed on; the other fields keep the defaults of
// `FakeAnswer`.
FakeAnswer Forward(const ReceivedRequest& request, const QUrl& server)
{
    QTcpSocket socket;
    socket.connectToHost(server.host(), static_cast<quint16>(server.port()));
    if (!socket.waitForConnected())
        return FakeAnswer::Drop();

    socket.write(request.Method + ' ' + request.Target + " HTTP/1.1\r\n");
    // The request's own connection header is left out, because the head ends with "connection:
    // close". The content length has to go along, as it tells the program where the body ends.
    for (const char* name : {"host", "content-type", "content-length"}) {
        if (request.Headers.contains(name))
            socket.write(name + (": " + request.Headers[name]) + "\r\n");
    }
    socket.write("connection: close\r\n\r\n" + request.Body);

    QByteArray answer;
    // The program closes the connection after its answer, which makes the wait return false and
    // ends the loop; Qt's default timeout of 30 seconds ends it too.
    while (socket.waitForReadyRead())
        answer += socket.readAll();
    const qsizetype endOfHead = answer.indexOf("\r\n\r\n");
    if (endOfHead < 0)
        return FakeAnswer::Drop();
    // A first line "HTTP/1.1 404 Not Found" splits at the spaces, and the second part gives 404.
    // The 4 skips the blank line's "\r\n\r\n".
    return {.Status = answer.first(endOfHead).split(' ').value(1).toInt(),
            .Body = answer.sliced(endOfHead + 4)};
}

} // namespace

FakeAnswer AnswerFor(Failure failure)
{
    switch (failure) {
    case Failure::Status500:
        return {.Status = 500, .Body = R"({"Error":{"Number":1,"Message":"broken"}})"};
    case Failure::ErrorNumber:
        return {.Body = R"({"Error":{"Number":4242,"Message":"refused"}})"};
    case Failure::InvalidSession:
        return {.Body = R"({"Error":{"Number":3003,"Message":"signed in elsewhere"}})"};
    case Failure::Garbage:
        return {.Body = "<html>Maintenance</html>", .ContentType = "text/html"};
    case Failure::DroppedConnection:
        return FakeAnswer::Drop();
    case Failure::Silence:
        break;
    }
    return FakeAnswer::Silence();
}

// `m_relay` is the last member, so the state that its handler reads through `this` is built before
// it and destroyed after it.
LocalServerFixture::LocalServerFixture(const std::vector<TestUser>& users, ServeOptions options)
    : m_options(std::move(options))
    , m_relay([this](const ReceivedRequest& request) { return Relay(request); })
{
    // The test process and the program must agree on the token and the salt, so the same values go
    // into the global configuration and into the file. They enter the JSON as they stand and may
    // hold no quote or backslash.
    InitConfig& config = InitConfig::Get();
    config.LicenseWAN = Url();
    config.RuneToken = "TokenOfTheTests000000000000000000000";
    config.LoginSalt = "salt of the tests";
    const QString settings = R"({"LicenseWAN":"%1","RuneToken":"%2","LoginSalt":"%3"})";
    Require(WriteFileSafely(SettingsFile(), settings.arg(Url(), config.RuneToken, config.LoginSalt).toUtf8()),
            "no settings file");

    // Each run is waited for before the next one starts, so the ids follow the order of the list.
    for (const TestUser& user : users)
        AddUser(user);
    Start();
}

LocalServerFixture::~LocalServerFixture()
{
    Stop();
}

// Throws unless the login succeeds. The session lives in static members, so another call replaces
// the user for the whole process.
int LocalServerFixture::SignIn(const TestUser& user)
{
    const auto login = RunTask(Process(LicenseServer_Login{user.Mail, user.Password}));
    Require(login && login->Result == LoginResult::Success, "cannot sign in " + user.Mail);

    ApplicationContainer::ComputeApplicationId();
    ApplicationContainer::LicenseLoginData = *login;
    ApplicationContainer::IsLoggedIn = true;
    // The data server's address is the relay's as well, so data requests are recorded and can be
    // made to fail like those to the account server.
    DataServerController::DataServerConfig = DataServerConfig{DataServerAddressType::WAN, {}, Url()};
    DataServerController::DataServerAdress = Url();
    return login->user_id;
}

// With `nth` 2 the countdown goes to 1 on the first matching request and to 0 on the second, which
// fails; later ones take it below 0 and pass. The entry stays in the list until `StopFailing`.
void LocalServerFixture::FailOnce(const QByteArray& path, Failure failure, int nth)
{
    m_faults.push_back({path, failure, nth});
}

void LocalServerFixture::FailAlways(const QByteArray& path, Failure failure)
{
    m_faults.push_back({path, failure, std::nullopt});
}

// Gives copies. Every path starts with the empty one, so the default argument selects all
// requests.
std::vector<ReceivedRequest> LocalServerFixture::Requests(const QByteArray& path) const
{
    std::vector<ReceivedRequest> requests;
    std::ranges::copy_if(m_relay.Requests(), std::back_inserter(requests),
                         [&](const ReceivedRequest& request) { return request.Path().startsWith(path); });
    return requests;
}

void LocalServerFixture::Stop()
{
    m_process.kill();
    m_process.waitForFinished();
}

// Port 0 lets the system pick a free port, so the direct address can change with each start. The
// test's own arguments come after the fixture's, which lets them override it.
void LocalServerFixture::Start()
{
    Launch(m_process, QStringList{"serve", "--port", "0", "--wfs-timeout", "5"} + m_options.Arguments,
           m_options.AddressSpaceBytes);
    // Waits for a complete line, since output may arrive in pieces. If the program ends or stays
    // quiet until the timeout, this throws.
    while (!m_process.canReadLine())
        Require(m_process.waitForReadyRead(), "it did not start");
    // The address is the last word of that line.
    m_directUrl = QString::fromUtf8(m_process.readLine()).trimmed().section(' ', -1);
}

QString LocalServerFixture::SettingsFile() const
{
    return TempFolder() + "/localserver-settings.json";
}

QString LocalServerFixture::DatabaseFile() const
{
    return TempFolder() + "/localserver.sqlite";
}

// The program's errors go straight to the test's error output, so they can't mix with the line
// that `Start` reads.
void LocalServerFixture::Launch(QProcess& process, const QStringList& arguments,
                                qint64 addressSpaceBytes) const
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child between fork and exec, so the signal and the limit apply to the program
    // and not to the test. Both outlast the exec.
    process.setChildProcessModifier([addressSpaceBytes] {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (addressSpaceBytes > 0) {
            const rlimit bound{.rlim_cur = static_cast<rlim_t>(addressSpaceBytes),
                               .rlim_max = static_cast<rlim_t>(addressSpaceBytes)};
            setrlimit(RLIMIT_AS, &bound);
        }
    });
    process.start(QCoreApplication::applicationDirPath() + "/velanto-localserver",
                  arguments + QStringList{"--config", SettingsFile(), "--database", DatabaseFile()});
}

// The password goes through standard input, ended by a newline. `QProcess` keeps it until the
// child has started, so it can be written at once.
void LocalServerFixture::AddUser(const TestUser& user) const
{
    QProcess process;
    Launch(process, {"add-user", "--mail", user.Mail, "--name", user.Name, "--surname", user.Surname,
                     "--company", user.Company, "--team", QString::number(user.Team)});
    process.write(user.Password.toUtf8() + '\n');
    Require(process.waitForFinished() && process.exitCode() == 0, "cannot add " + user.Mail);
}

// The first fault that applies wins, and the ones behind it don't count that request. Two
// `FailOnce` calls for one path with `nth` 1 therefore fail two requests in a row: the first entry
// takes the first request, then drops to -1 while the second reaches 0.
std::optional<Failure> LocalServerFixture::FailureFor(const QByteArray& path)
{
    for (Fault& fault : m_faults) {
        // Polling runs at its own pace and would use up a countdown set for a wider prefix, so it
        // counts just for a fault that names exactly its path. Faults without a countdown do cover
        // it.
        const bool isStrayPoll = fault.Countdown && path == ConnectionTestEndPoint && fault.Path != path;
        if (path.startsWith(fault.Path) && !isStrayPoll && (!fault.Countdown || --*fault.Countdown == 0))
            return fault.Kind;
    }
    return std::nullopt;
}

// Faults come first: a faulted request never reaches the program or its data, and a fault still
// answers while the program is stopped.
FakeAnswer LocalServerFixture::Relay(const ReceivedRequest& request)
{
    if (const auto failure = FailureFor(request.Path()))
        return AnswerFor(*failure);
    if (m_process.state() != QProcess::Running)
        return FakeAnswer::Drop();
    // The address is read for each request, so the port of a restarted program is picked up.
    return Forward(request, QUrl(m_directUrl));
}

} // namespace Dravik::VelantoConnect::Testing
